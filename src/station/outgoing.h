#pragma once
// Everything a person writes, whatever face it was typed in, goes through write(): the
// one place that decides what the text is for its addressee (a numbered message to a
// station or a service, a bulletin, a post to a joined net through the group server, an
// unnumbered message to a tactical call) and checks the addressee. A refusal comes back
// as data; refusalText() gives its words, the same in every face. The faces only hand
// over what was typed and show the answer.
#include "base/words.h"
#include "messaging/conversation_entry.h"

#include <QString>

class MessageDesk;
class SettingsStore;
class StationBulletins;
class StationNets;
class StatusBoard;

// What a text written to an addressee is.
enum class WriteKind {
    Message,  // a numbered message to a station, acked and resent until it is
    Service,  // a numbered message to a well-known service (a message like any other)
    Bulletin, // "BLN…": to everyone, repeated on the bulletin schedule, never acked
    NetPost,  // a post to a joined net, sent to the group server as "CQ GROUP text"
    Tactical, // to a tactical call listened to: one unnumbered copy on every link up
};

// Why nothing was sent.
enum class WriteRefusal {
    None,
    NothingToSend,        // no text left once cleaned
    AddresseeEmpty,       // no addressee
    AddresseeTooLong,     // more than 9 characters: it would be cut to another's call
    AddresseeCharacter,   // a blank, ":" or a character that is not printable ASCII
    AddresseeReserved,    // "|", "~" or "{": the message line reserves them
    OwnCall,              // the user's own call sign
    PlaceholderAddressee, // NOCALL (with any SSID): the default call sign, nobody's
    NoBulletinAddressee,  // "BLN…" in no form the bulletin rules allow
    Sending,              // the station cannot send now (detail: why)
    Bulletin,             // the bulletin was refused (detail: why)
    NetPost,              // the post was refused (detail: why)
};

struct WriteResult {
    QString to; // the addressee as sent: trimmed and upper-cased
    WriteKind kind = WriteKind::Message;
    WriteRefusal refusal = WriteRefusal::None;
    Words detail; // the part's own reason, for Sending, Bulletin and NetPost
    bool sent() const { return refusal == WriteRefusal::None; }
    // A refusal of the addressee itself (not of the text or of the moment).
    bool addresseeRefused() const;
    bool operator==(const WriteResult&) const = default;
};

// The words of a refusal ("Not sent: ..."), empty for a text that was sent.
QString refusalText(const WriteResult& result);
// The same as a sentence, for a face that words it in its reader's language.
Words refusalWords(const WriteResult& result);
// A short fixed name of a refusal for programs ("own-call"), empty for None.
QString refusalCode(WriteRefusal refusal);

class Outgoing {
public:
    Outgoing(SettingsStore& settings, MessageDesk& messages, StationBulletins& bulletins,
             StationNets& nets, StatusBoard& status);

    // What `to` would be written as, or the refusal of the addressee.
    WriteResult classify(const QString& to) const;
    // Sends `typed` to `to` as what it is: cut, queued and shown, or refused with the
    // reason also on the status line.
    WriteResult write(const QString& to, const QString& typed);
    // Whom a reply to a shown line goes to: a member's post in a net to the poster (as
    // the group servers intend: the post came to the user's own call), a line of a
    // tactical chat to the group (it was addressed to the group), otherwise the
    // conversation's station.
    static QString replyAddressee(const ConversationEntry& entry);

private:
    WriteResult refuse(WriteResult result, WriteRefusal why, const Words& detail = {});

    SettingsStore& settingsStore;
    MessageDesk& messages;
    StationBulletins& bulletins;
    StationNets& nets;
    StatusBoard& status;
};
