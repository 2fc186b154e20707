#pragma once
// The JSON the browser face answers and pushes (see docs/web-api.md): the station's
// conversations, deliveries, contacts, bulletins and settings as the page reads them.
#include "base/words.h"
#include "web/settings_form.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <functional>
#include <optional>

class ConversationStore;
class ContactBook;
class LinkSlots;
class Station;
struct OutgoingMessage;

namespace webjson {

// A sentence of the station's (status, notice, link, heard-by, what Setup still needs) as
// one page is sent it: in that page's language (WebWords).
using SayWords = std::function<QString(const Words&)>;

// "2026-12-13T15:04:05Z", or null for an invalid time.
QJsonValue time(const QDateTime& when);
QJsonValue delivery(const std::optional<OutgoingMessage>& message);
QJsonObject line(const ConversationStore& store, qint64 row);
// {"peer", "unread", "last", "contact"} of one conversation.
QJsonObject conversation(const Station& station, const QString& peer);
QJsonValue contacts(const ContactBook& book);
QJsonObject bulletinCounts(const Station& station, int unread);
QJsonObject bulletins(const Station& station, int unread);
// The heard-by text for the page: null while nothing is known.
QJsonValue heardValue(const Words& heard, const SayWords& say);
QJsonObject state(const Station& station, int bulletinsUnread, const SayWords& say);
// {"links": [{"name", "state": "up"|"connecting"|"down", "detail"}], "canSend": bool}
QJsonObject links(const LinkSlots& slots, const SayWords& say);
// The tactical calls, the group server and its joined nets, the ignored stations and how
// many of their messages were dropped, and the check-in suggestion (null once joined).
QJsonObject nets(const Station& station);
// The directory of well-known services: {"services": [{"call", "what", "how"}]}.
QJsonObject services(const SayWords& say);
// The settings by their tarnby.ini keys, the password left out ("passwordSet" instead),
// and the page's Setup form ("form", see settings_form.h) worded by `say`.
QJsonObject settings(const Station& station, const SayCaption& say = {});
// The lines of `peer` (all when empty) before row `before` (-1: the end), at most
// `limit`, oldest first.
QJsonObject messages(const ConversationStore& store, const QString& peer, qint64 before, int limit);
// A page of older lines of a conversation (all when `peer` is empty) read back from the
// archive: those whose records begin before `before` (the end when negative), and `next`,
// the `before` of the page before it (0: the archive's start was reached).
QJsonObject earlierMessages(const ConversationStore& store, const QString& peer, qint64 before,
                            int limit);

// A JSON object as compact UTF-8 bytes.
QByteArray bytes(const QJsonObject& object);
// An event frame: {"type": type, ...fields}.
QByteArray event(const char* type, QJsonObject fields = {});

} // namespace webjson
