/*
 * Turns what a person typed into a sent message, bulletin or net post, or into a refusal that is
 * returned as data. classify() normalizes the addressee and runs the ordered checks in
 * addresseeRefusal(). If those pass, it picks the kind of text from the bulletin rules, the nets
 * and the service directory. write() calls classify() and then hands the cleaned text to the part
 * that matches the kind: StationBulletins, StationNets or MessageDesk. Every refusal, whether of
 * the addressee or from one of those parts, goes through refuse(), so it also appears on the
 * status line. refusalWords() and refusalCode() then give it words and a fixed code.
 */
#include "station/outgoing.h"

#include "base/blanks.h"
#include "base/callsign.h"
#include "messaging/aprs_text.h"
#include "messaging/bulletin_address.h"
#include "messaging/compose.h"
#include "messaging/service_directory.h"
#include "station/conversation_store.h"
#include "station/message_desk.h"
#include "station/settings_store.h"
#include "station/station_bulletins.h"
#include "station/station_nets.h"
#include "station/status_board.h"

namespace {

// The check of an addressee, in the order a person would want to hear of it.
WriteRefusal addresseeRefusal(const QString& to, const QString& homeCall) {
    // Emptiness is checked first, so addresseeProblem() below never sees an empty addressee and
    // AddresseeEmpty always wins over the other refusals.
    if (to.isEmpty())
        return WriteRefusal::AddresseeEmpty;
    // The reserved characters are looked for before the general character check, so an addressee
    // holding one of them gets its own refusal rather than AddresseeCharacter.
    for (const QChar c : to)
        if (c == u'|' || c == u'~' || c == u'{')
            return WriteRefusal::AddresseeReserved;
    // Any problem addresseeProblem() reports is split by length alone. An addressee longer than
    // longestAddressee counts as too long, and a shorter one counts as a bad character.
    if (!addresseeProblem(to).isEmpty())
        return to.size() > longestAddressee ? WriteRefusal::AddresseeTooLong
                                            : WriteRefusal::AddresseeCharacter;
    // The SSID is stripped before the comparison, so NOCALL with any SSID (for example NOCALL-5)
    // is refused as well.
    if (stripSSID(to) == QLatin1String("NOCALL"))
        return WriteRefusal::PlaceholderAddressee;
    // The home call is normalized the same way as the addressee, so a home call set in another
    // case or with blanks still matches.
    if (to == normalizedCallsign(homeCall))
        return WriteRefusal::OwnCall;
    // Only addressees that start with BLN reach this check. Any other addressee that passed the
    // earlier checks is accepted here.
    if (to.startsWith(QLatin1String("BLN")) && !bulletinAddressOf(to))
        return WriteRefusal::NoBulletinAddressee;
    return WriteRefusal::None;
}

} // namespace

// Each enumerator is listed without a default, so a compiler that checks switch coverage flags any
// new refusal until it is placed in one group or the other.
bool WriteResult::addresseeRefused() const {
    switch (refusal) {
    case WriteRefusal::AddresseeEmpty:
    case WriteRefusal::AddresseeTooLong:
    case WriteRefusal::AddresseeCharacter:
    case WriteRefusal::AddresseeReserved:
    case WriteRefusal::OwnCall:
    case WriteRefusal::PlaceholderAddressee:
    case WriteRefusal::NoBulletinAddressee:
        return true;
    case WriteRefusal::None:
    case WriteRefusal::NothingToSend:
    case WriteRefusal::Sending:
    case WriteRefusal::Bulletin:
    case WriteRefusal::NetPost:
        break;
    }
    return false;
}

Words refusalWords(const WriteResult& result) {
    // The addressee is wrapped as plain words, which keeps it untranslated inside the translated
    // sentences below.
    const std::vector<Words> to{Words::plain(result.to)};
    switch (result.refusal) {
    case WriteRefusal::None:
        return {};
    case WriteRefusal::NothingToSend:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Nothing to send"));
    // These three refusals reuse the wording addresseeProblem() gives, so they read the same as
    // the check that caused them.
    case WriteRefusal::AddresseeEmpty:
    case WriteRefusal::AddresseeTooLong:
    case WriteRefusal::AddresseeCharacter:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: %1"),
                          {addresseeProblem(result.to)});
    case WriteRefusal::AddresseeReserved:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: the addressee \"%1\" holds "
                                                     "\"|\", \"~\" or \"{\", which the message "
                                                     "line reserves"),
                          to);
    case WriteRefusal::OwnCall:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: %1 is your own call sign"), to);
    case WriteRefusal::PlaceholderAddressee:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: %1 is nobody's call sign"), to);
    case WriteRefusal::NoBulletinAddressee:
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: %1 is no bulletin addressee "
                                                     "(BLN0-BLN9, BLNA-BLNZ, or a digit and a "
                                                     "group of letters and digits: BLN1WX)"),
                          to);
    // These refusals come from the sending parts, and their words are whatever detail refuse()
    // stored for them.
    case WriteRefusal::Sending:
    case WriteRefusal::Bulletin:
    case WriteRefusal::NetPost:
        return result.detail;
    }
    // This is reached only for a value outside the enum.
    return {};
}

QString refusalText(const WriteResult& result) {
    return refusalWords(result).english();
}

// The codes are fixed strings for programs. Sending is reported as "cannot-send", not by its
// enumerator name.
QString refusalCode(WriteRefusal refusal) {
    switch (refusal) {
    case WriteRefusal::None:
        return {};
    case WriteRefusal::NothingToSend:
        return QStringLiteral("nothing-to-send");
    case WriteRefusal::AddresseeEmpty:
        return QStringLiteral("addressee-empty");
    case WriteRefusal::AddresseeTooLong:
        return QStringLiteral("addressee-too-long");
    case WriteRefusal::AddresseeCharacter:
        return QStringLiteral("addressee-character");
    case WriteRefusal::AddresseeReserved:
        return QStringLiteral("addressee-reserved");
    case WriteRefusal::OwnCall:
        return QStringLiteral("own-call");
    case WriteRefusal::PlaceholderAddressee:
        return QStringLiteral("placeholder-addressee");
    case WriteRefusal::NoBulletinAddressee:
        return QStringLiteral("no-bulletin-addressee");
    case WriteRefusal::Sending:
        return QStringLiteral("cannot-send");
    case WriteRefusal::Bulletin:
        return QStringLiteral("bulletin-refused");
    case WriteRefusal::NetPost:
        return QStringLiteral("post-refused");
    }
    return {};
}

Outgoing::Outgoing(SettingsStore& settings, MessageDesk& messages, StationBulletins& bulletins,
                   StationNets& nets, StatusBoard& status)
    : settingsStore(settings), messages(messages), bulletins(bulletins), nets(nets),
      status(status) {}

// Nothing is sent here and no state changes, so a face can call this while the user types.
WriteResult Outgoing::classify(const QString& typedTo) const {
    WriteResult result;
    result.to = normalizedCallsign(typedTo);
    result.refusal = addresseeRefusal(result.to, settingsStore.settings().HOME_CALLSIGN);
    if (!result.sent())
        return result;
    // The order decides overlaps. A bulletin address wins over everything else. A call that is
    // both a tactical call and a joined net goes as Tactical. Anything that matches none of these
    // stays the default kind, Message.
    if (bulletinAddressOf(result.to))
        result.kind = WriteKind::Bulletin;
    else if (nets.isTacticalCall(result.to))
        result.kind = WriteKind::Tactical;
    else if (nets.joinedNets().contains(result.to))
        result.kind = WriteKind::NetPost;
    else if (serviceFor(result.to))
        result.kind = WriteKind::Service;
    return result;
}

// The result is taken by value and returned with the refusal and detail set. The same words go to
// the status line before the caller sees them.
WriteResult Outgoing::refuse(WriteResult result, WriteRefusal why, const Words& detail) {
    result.refusal = why;
    result.detail = detail;
    status.setStatus(refusalWords(result));
    return result;
}

WriteResult Outgoing::write(const QString& to, const QString& typed) {
    WriteResult result = classify(to);
    if (!result.sent())
        return refuse(result, result.refusal);
    // Every face hands over what was typed: cleaned and trimmed here alike, so a line
    // break at the end from one face sends what another face sends.
    const QString text = trimBlanks(cleanTypedText(typed));
    if (text.isEmpty())
        return refuse(result, WriteRefusal::NothingToSend);
    switch (result.kind) {
    case WriteKind::Bulletin: {
        // The dereference relies on classify() having chosen Bulletin only when
        // bulletinAddressOf() gave an address for this same addressee.
        const QString id = bulletinAddressOf(result.to)->id();
        if (const Words why = bulletins.sendBulletinWords(id, text); !why.isEmpty())
            return refuse(result, WriteRefusal::Bulletin, why);
        return result;
    }
    case WriteKind::NetPost:
        // A net post goes to StationNets as it is. An empty Words means the post was taken.
        if (const Words why = nets.postToNetWords(result.to, text); !why.isEmpty())
            return refuse(result, WriteRefusal::NetPost, why);
        return result;
    case WriteKind::Message:
    case WriteKind::Service:
    case WriteKind::Tactical:
        break;
    }
    // Messages, service messages and tactical lines share this path. The desk is first asked
    // whether it can send at all, and only then handed the text. Each answer counts as a refusal
    // only when its words are not empty.
    if (const Words why = messages.sendRefusal(); !why.isEmpty())
        return refuse(result, WriteRefusal::Sending, why);
    if (const Words why = messages.sendComposedWords(result.to, text); !why.isEmpty())
        return refuse(result, WriteRefusal::Sending, why);
    return result;
}

// A line counts as a member's post in a net when it has a group, is not the user's own, is not a
// notice, and was addressed to something other than the group. For example, group MYNET, addressee
// G4XYZ and sender N0ABC give N0ABC. When the addressee equals the group, the line is answered
// through peerOf() instead.
QString Outgoing::replyAddressee(const ConversationEntry& entry) {
    if (!entry.group.isEmpty() && !entry.own && !entry.notice &&
        entry.addressee.compare(entry.group, Qt::CaseInsensitive) != 0)
        return entry.sender;
    return ConversationStore::peerOf(entry);
}
