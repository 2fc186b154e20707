#pragma once
// How each conversation's messages leave: the digipeater path on the radio (the station's
// UNPROTO by default, direct with no digipeaters, or a path of its own) and whether they
// go out once without a number, no ack expected (by default for services that answer
// without acking). Chosen in the window's conversation menu or on the page and kept in
// `paths.lst` across restarts: one line a conversation, the call, a blank, "UNPROTO",
// "DIRECT" or the path, and " ONCE" or " ACKED" where the user chose. APRS-IS ignores
// the path.
#include "base/data_folder.h"

#include "base/words.h"

#include <QHash>
#include <QObject>
#include <optional>

class StatusBoard;

class ConversationPaths : public QObject {
    Q_OBJECT
public:
    static constexpr const char* fileName = "paths.lst";
    // The words of the two fixed choices, as faces and the file name them.
    static constexpr const char* unprotoChoice = "UNPROTO";
    static constexpr const char* directChoice = "DIRECT";
    // Conversations with a choice of their own that are kept.
    static constexpr qsizetype kept = 5000;

    ConversationPaths(const DataFolder& folder, StatusBoard& status, QObject* parent = nullptr);

    // Reads paths.lst (a missing file: every conversation takes the defaults).
    void load();
    // "UNPROTO", "DIRECT" or the conversation's own path.
    QString choice(const QString& peer) const;
    // The path a radio copy to `peer` goes by: nothing for UNPROTO, empty for direct.
    std::optional<QString> pathFor(const QString& peer) const;
    // Sets the choice for `peer` ("UNPROTO", "DIRECT" or a path of 1 to 8 addresses such as
    // "WIDE1-1,WIDE2-1", any case) and saves. Returns why it was refused, empty when set.
    // (setWords: the refusal as a sentence for a face that translates it.)
    QString set(const QString& peer, const QString& choice) {
        return setWords(peer, choice).english();
    }
    Words setWords(const QString& peer, const QString& choice);
    // Why `choice` is no path, empty when it is one of the three.
    static Words problem(const QString& choice);

    // True when messages to `peer` go out once, unnumbered: the user's choice, else
    // whether the services directory marks it as answering without acks.
    bool sendsOnce(const QString& peer) const;
    void setSendsOnce(const QString& peer, bool once);

Q_SIGNALS:
    void changed(const QString& peer);

private:
    struct Entry {
        QString path;             // "DIRECT" or a path; empty: UNPROTO
        std::optional<bool> once; // the user's choice; nothing: the default
    };
    // Stores `entry` for `call` (dropped when it holds only defaults) and saves; false
    // when the table is full.
    bool store(const QString& call, const Entry& entry);
    bool save();

    const DataFolder& folder;
    StatusBoard& status;
    QHash<QString, Entry> entries;
};
