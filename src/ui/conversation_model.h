#pragma once
// The lines of one conversation, or of all of them ("All", the combined pane), as a list
// model over the ConversationStore. A line added to the shown conversation is one row
// inserted at the end; nothing else is touched.
#include <QAbstractListModel>
#include <functional>

class ConversationStore;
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

    // Shows the conversation with `peer`; an empty peer shows all lines.
    void showConversation(const QString& peer);
    QString shownPeer() const { return peer; }
    bool showsAll() const { return peer.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The store's row behind a row of this model.
    int storeRow(int row) const;

private:
    void lineAdded(int row, const QString& linePeer);
    void deliveryChanged(int row);

    ConversationStore& store;
    QString peer;
    std::function<bool()> linksShown;
};
