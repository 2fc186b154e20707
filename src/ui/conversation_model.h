#pragma once
// The lines of one conversation, or of all of them ("All", the combined pane), as a list
// model over the ConversationStore. A line added to the shown conversation is one row
// inserted at the end; nothing else is touched. Older lines come on demand: the model
// keeps its own copy of the lines shown that left the store's memory, and `fetchEarlier`
// puts a page of older lines from the archive before the first row. Its copies are
// bounded too: beyond `maxHeldLines` the oldest leave it again.
#include "station/conversation_store.h"

#include <QAbstractListModel>
#include <deque>
#include <functional>

struct OutgoingMessage;

class ConversationModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SenderRole = Qt::UserRole + 1,
        AddresseeRole,
        TextRole,
        TimeRole,          // QDateTime
        OwnRole,           // bool
        PeerRole,          // the other station's call sign
        OutgoingIdRole,    // quint64, 0 for received and restored lines
        DeliveryStateRole, // int (OutgoingMessage::State), invalid without a delivery
        DeliveryTextRole,  // the mark shown at the line's end (with the links, when shown)
        TimeTextRole,      // the local time in the locale's short format (and the date
                           // unless it is today's)
        GroupRole,         // the group of the line (tactical call or net), empty for none
        NoticeRole,        // bool: a group server's word, drawn as a status line
    };

    explicit ConversationModel(ConversationStore& store, QObject* parent = nullptr);

    // Whether the marks name the links messages came and left by ("IS", "RF RF IS"):
    // asked at each drawing, so that it follows the settings.
    void setLinksShown(std::function<bool()> shown) { linksShown = std::move(shown); }

    // Lines the model keeps beside the store's at most; lines read from the archive at a
    // time.
    static constexpr int maxHeldLines = 20000;
    static constexpr int earlierPageLines = 200;

    // Shows the conversation with `peer`; an empty peer shows all lines.
    void showConversation(const QString& peer);
    QString shownPeer() const { return peer; }
    bool showsAll() const { return peer.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The store's row behind a row of this model; -1 for a line the model holds itself
    // (read from the archive, or gone from the store's memory).
    qint64 storeRow(int row) const;

    // Whether older lines than the first row may be in the archive.
    bool canFetchEarlier() const;
    // Puts the page of lines before the first row at the top. A page that finds none
    // while more of the archive is left goes on reading at the next turn of the event
    // loop, a bounded stretch at a time.
    void fetchEarlier();

Q_SIGNALS:
    // Older lines were put before the first row, or none are left.
    void earlierFetched(int lines);

private:
    void lineAdded(qint64 row, const QString& linePeer);
    void lineDropping(qint64 row, const QString& linePeer);
    void deliveryChanged(qint64 row);
    bool shows(const QString& linePeer) const { return showsAll() || linePeer == peer; }
    int storeCount() const;
    const ConversationEntry& lineAt(int row) const;
    // Where in the archive the lines before the first row end: -1 its end (no lines yet).
    qint64 firstArchived() const;

    ConversationStore& store;
    QString peer;
    std::function<bool()> linksShown;
    std::deque<ConversationStore::StoredLine> held; // the rows before the store's, in order
    qint64 earlierFrom = -2; // where the next page ends in the archive: -2 not known yet
    bool fetchQueued = false;
};
