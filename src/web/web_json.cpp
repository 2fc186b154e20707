/*
 * Builds the JSON values the browser face answers and pushes, reading them from the station's
 * stores. Small builders for a time, a delivery, one message line or one conversation are combined
 * into the whole-state snapshot, the settings object and the paged message lists. Every sentence
 * meant for a person passes through a SayWords callback, so one builder yields each page
 * language's text. An invalid time, a missing delivery, an unknown archive position or an absent
 * heard-by text is sent as JSON null. bytes() and event() turn a finished object into the compact
 * frame that goes out.
 */
#include "web/web_json.h"

#include "messaging/group_server.h"
#include "messaging/service_directory.h"
#include "station/conversation_store.h"
#include "station/setup_needed.h"
#include "station/station.h"
#include "web/self_signed_certificate.h"
#include "web/settings_form.h"

#include <QFile>
#include <QSslCertificate>

#include <QJsonArray>
#include <QJsonDocument>

namespace webjson {

QJsonValue time(const QDateTime& when) {
    if (!when.isValid())
        return QJsonValue::Null;
    // Converting to UTC first keeps the literal 'Z' honest: 17:04:05 at UTC+2 is sent as
    // "…T15:04:05Z". Milliseconds are dropped.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

namespace {
QString stateName(OutgoingMessage::State state) {
    switch (state) {
    case OutgoingMessage::State::Waiting:
        return QStringLiteral("waiting");
    case OutgoingMessage::State::Delivered:
        return QStringLiteral("delivered");
    case OutgoingMessage::State::NotDelivered:
        return QStringLiteral("notDelivered");
    case OutgoingMessage::State::Cancelled:
        return QStringLiteral("cancelled");
    case OutgoingMessage::State::Sent:
        return QStringLiteral("sent");
    case OutgoingMessage::State::Rejected:
        return QStringLiteral("rejected");
    }
    // Only a value outside the listed enumerators gets here, and it reads as "waiting".
    return QStringLiteral("waiting");
}
} // namespace

QJsonValue delivery(const std::optional<OutgoingMessage>& message) {
    if (!message)
        return QJsonValue::Null;
    // The id goes out through double, so it stays exact only up to 2^53.
    return QJsonObject{{QStringLiteral("id"), double(message->id)},
                       {QStringLiteral("state"), stateName(message->state)},
                       {QStringLiteral("tries"), message->tries},
                       {QStringLiteral("when"), time(message->when)},
                       {QStringLiteral("via"), copiesTag(message->copiesVia)}};
}

namespace {
// A line: `row` is null for one read back from the archive, `at` where its record begins
// there (null when not known).
QJsonObject entryLine(const ConversationEntry& entry, const QJsonValue& row, qint64 at,
                      const QJsonValue& delivery) {
    // A negative `at` means the record's position is not known and is sent as null; `row` is
    // passed through as given.
    return QJsonObject{{QStringLiteral("row"), row},
                       {QStringLiteral("at"), at < 0 ? QJsonValue() : QJsonValue(at)},
                       {QStringLiteral("peer"), ConversationStore::peerOf(entry)},
                       {QStringLiteral("sender"), entry.sender},
                       {QStringLiteral("addressee"), entry.addressee},
                       {QStringLiteral("text"), entry.text},
                       {QStringLiteral("time"), time(entry.time)},
                       {QStringLiteral("own"), entry.own},
                       {QStringLiteral("via"), linkTag(entry.via)},
                       {QStringLiteral("group"), entry.group},
                       {QStringLiteral("notice"), entry.notice},
                       {QStringLiteral("replyTo"), Outgoing::replyAddressee(entry)},
                       {QStringLiteral("delivery"), delivery}};
}
} // namespace

QJsonObject line(const ConversationStore& store, qint64 row) {
    // `row` must be one the live store holds; messages() only passes rows from firstRow up to
    // endRow - 1.
    const ConversationStore::StoredLine& stored = store.stored(row);
    return entryLine(stored.entry, QJsonValue(row), stored.at, delivery(store.delivery(row)));
}

QJsonObject conversation(const Station& station, const QString& peer) {
    // A peer the store does not know still gets an object, with unread 0 and last null.
    const ConversationStore::Conversation* talk = station.conversations().conversation(peer);
    return QJsonObject{{QStringLiteral("peer"), peer},
                       {QStringLiteral("unread"), talk ? talk->unread : 0},
                       {QStringLiteral("last"), time(talk ? talk->last : QDateTime())},
                       {QStringLiteral("contact"), station.contacts().findContact(peer) >= 0},
                       {QStringLiteral("path"), station.paths().choice(peer)},
                       {QStringLiteral("once"), station.paths().sendsOnce(peer)}};
}

QJsonValue contacts(const ContactBook& book) {
    QJsonArray list;
    for (const ContactRow& row : book.rows())
        list.append(QJsonObject{{QStringLiteral("callsign"), row.callsign},
                                {QStringLiteral("name"), row.name},
                                {QStringLiteral("present"), row.present}});
    return list;
}

QJsonObject bulletinCounts(const Station& station, int unread) {
    // "count" is the board's total number of entries, while "unread" is whatever the caller keeps
    // and passes in, not a figure taken from the board.
    return QJsonObject{{QStringLiteral("count"), int(station.bulletins().board().entries().size())},
                       {QStringLiteral("unread"), unread}};
}

QJsonObject bulletins(const Station& station, int unread) {
    QJsonArray list;
    // "own" below compares sender and HOME_CALLSIGN exactly, so a difference in case makes an
    // entry not own.
    const QString me = station.settings().HOME_CALLSIGN;
    for (const BulletinEntry& entry : station.bulletins().board().entries())
        list.append(QJsonObject{{QStringLiteral("sender"), entry.sender},
                                {QStringLiteral("id"), entry.address.id()},
                                {QStringLiteral("group"), entry.address.group},
                                {QStringLiteral("text"), entry.text},
                                {QStringLiteral("time"), time(entry.heard)},
                                {QStringLiteral("own"), entry.sender == me}});
    return QJsonObject{{QStringLiteral("bulletins"), list}, {QStringLiteral("unread"), unread}};
}

QJsonValue heardValue(const Words& heard, const SayWords& say) {
    return heard.isEmpty() ? QJsonValue() : QJsonValue(say(heard));
}

QJsonObject links(const LinkSlots& slots, const SayWords& say) {
    QJsonArray list;
    for (const LinkState& link : slots.states()) {
        // Every phase other than Up or Connecting is reported as "down".
        const char* phase = link.phase == LinkState::Phase::Up           ? "up"
                            : link.phase == LinkState::Phase::Connecting ? "connecting"
                                                                         : "down";
        list.append(QJsonObject{{QStringLiteral("name"), say(link.name)},
                                {QStringLiteral("state"), QLatin1String(phase)},
                                {QStringLiteral("detail"), say(link.detail)}});
    }
    return QJsonObject{{QStringLiteral("links"), list},
                       {QStringLiteral("canSend"), slots.canCarry()}};
}

// The station's LANGUAGE setting where the settings hold one; empty otherwise (the page
// then goes by its reader's browser).
template <typename Values> QString languageSetting(const Values& values) {
    // Checked at compile time: a settings type without a LANGUAGE member yields an empty string
    // instead of failing to build.
    if constexpr (requires { values.LANGUAGE; })
        return values.LANGUAGE;
    else
        return {};
}

QJsonObject state(const Station& station, int bulletinsUnread, const SayWords& say) {
    const ConversationStore& store = station.conversations();
    QJsonArray talks;
    for (const QString& peer : store.peers())
        talks.append(conversation(station, peer));
    const Words needed = setupNeededWords(station.settings(), SetupReader::Page);
    QJsonObject answer{
        {QStringLiteral("callsign"), station.settings().HOME_CALLSIGN},
        {QStringLiteral("language"), languageSetting(station.settings())},
        {QStringLiteral("setupNeeded"), needed.isEmpty() ? QJsonValue() : QJsonValue(say(needed))},
        {QStringLiteral("link"),
         QJsonObject{{QStringLiteral("status"), say(station.statusBoard().statusWords())},
                     {QStringLiteral("connected"), station.statusBoard().indicator()}}},
        {QStringLiteral("timeFormat"), station.settings().TIME_FORMAT == QLatin1String("12h")
                                           ? QStringLiteral("12h")
                                           : QStringLiteral("24h")},
        {QStringLiteral("pending"), station.messages().pendingCount()},
        {QStringLiteral("heard"), heardValue(station.heardWatch().words(), say)},
        {QStringLiteral("unreadTotal"), store.unreadTotal()},
        {QStringLiteral("conversations"), talks},
        {QStringLiteral("contacts"), contacts(station.contacts())},
        {QStringLiteral("bulletins"), bulletinCounts(station, bulletinsUnread)}};
    // The "links" and "canSend" keys are merged into the top level of the answer; insert()
    // replaces any key of the same name set above.
    const QJsonObject linkStates = links(station.links(), say);
    for (auto it = linkStates.begin(); it != linkStates.end(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

QJsonObject nets(const Station& station) {
    const StationNets& nets = station.nets();
    const QStringList joined = nets.joinedNets();
    QJsonValue suggestion;
    if (!joined.contains(QLatin1String(checkInNet)))
        suggestion = QJsonObject{{QStringLiteral("group"), QLatin1String(checkInNet)},
                                 {QStringLiteral("text"), checkInSuggestion()}};
    return QJsonObject{
        {QStringLiteral("tactical"), QJsonArray::fromStringList(nets.tacticalCalls())},
        {QStringLiteral("groupServer"), nets.groupServer()},
        {QStringLiteral("nets"), QJsonArray::fromStringList(joined)},
        {QStringLiteral("ignored"), QJsonArray::fromStringList(nets.ignoredCalls())},
        {QStringLiteral("ignoredCount"), nets.ignoredCount()},
        {QStringLiteral("suggestion"), suggestion}};
}

QJsonObject services(const SayWords& say) {
    QJsonArray list;
    for (const ServiceEntry& service : knownServices())
        list.append(QJsonObject{{QStringLiteral("call"), service.call},
                                {QStringLiteral("what"), say(service.whatWords())},
                                {QStringLiteral("how"), service.how}});
    return QJsonObject{{QStringLiteral("services"), list}};
}

QJsonValue certificateFingerprint(const Settings& values) {
    if (values.WEB_CERT.isEmpty())
        return QJsonValue::Null;
    // WEB_CERT is read from disk again on each call, so the page sees the file as it is now, which
    // need not be what the running server loaded; an unreadable file or one with no PEM
    // certificate gives null.
    QFile file(values.WEB_CERT);
    // A PEM file of a few KB; a far larger one is not one.
    const QList<QSslCertificate> chain = file.open(QIODevice::ReadOnly)
                                             ? QSslCertificate::fromData(file.read(1024 * 1024))
                                             : QList<QSslCertificate>();
    return chain.isEmpty() ? QJsonValue::Null : QJsonValue(fingerprintOf(chain.first()));
}

QJsonObject settings(const Station& station, const SayCaption& say) {
    QJsonObject fields;
    const Settings& values = station.settings();
    // Keys typed Secret are left out; whether ACTUAL_PASSWORD is set goes out only as the
    // "passwordSet" boolean.
    for (const Settings::Key& key : Settings::keys())
        if (key.type != settingschema::Type::Secret)
            fields.insert(QString(key.name()), values.*key.field);
    fields.insert(QStringLiteral("passwordSet"), !values.ACTUAL_PASSWORD.isEmpty());
    fields.insert(QStringLiteral("form"), settingsForm(values, say));
    fields.insert(QStringLiteral("certificateFingerprint"), certificateFingerprint(values));
    return fields;
}

QJsonObject messages(const ConversationStore& store, const QString& peer, qint64 before,
                     int limit) {
    QJsonArray lines;
    // `before` is clamped to firstRow..endRow so that a stale or too large row still falls inside
    // the store. Example with no peer: firstRow 100, endRow 150, before 500, limit 20 gives end
    // 150 and rows 130 to 149.
    const qint64 end =
        before < 0 ? store.endRow() : std::clamp(before, store.firstRow(), store.endRow());
    if (peer.isEmpty()) {
        for (qint64 row = std::max(store.firstRow(), end - limit); row < end; ++row)
            lines.append(line(store, row));
    } else if (const ConversationStore::Conversation* talk = store.conversation(peer)) {
        // lower_bound needs `rows` in ascending order. `last` is the first row at or after `end`,
        // and `first` steps back at most `limit` rows: rows {3, 8, 12, 20}, end 15, limit 2 give
        // the lines of rows 8 and 12. An unknown peer gives an empty list.
        const auto last = std::lower_bound(talk->rows.begin(), talk->rows.end(), end);
        const auto first = last - std::min<qint64>(limit, last - talk->rows.begin());
        for (auto it = first; it != last; ++it)
            lines.append(line(store, *it));
    }
    return QJsonObject{{QStringLiteral("messages"), lines}};
}

QJsonObject earlierMessages(const ConversationStore& store, const QString& peer, qint64 before,
                            int limit) {
    const ConversationStore::Page page = store.earlier(peer, before, limit);
    QJsonArray lines;
    for (const ConversationStore::StoredLine& stored : page.lines)
        lines.append(entryLine(stored.entry, QJsonValue(), stored.at, QJsonValue()));
    QJsonObject answer{{QStringLiteral("messages"), lines}, {QStringLiteral("next"), page.next}};
    // "error" is present only when reading the archive reported one; the lines read before it are
    // still sent.
    if (!page.error.isEmpty())
        answer.insert(QStringLiteral("error"), page.error);
    return answer;
}

QByteArray bytes(const QJsonObject& object) {
    // Compact output carries no newlines or indentation, so each frame is a single line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray event(const char* type, QJsonObject fields) {
    // "type" is inserted last, so it replaces any "type" already in `fields`.
    fields.insert(QStringLiteral("type"), QLatin1String(type));
    return bytes(fields);
}

} // namespace webjson
