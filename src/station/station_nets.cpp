/*
 * Tactical calls, joined nets and ignored calls are each kept as a list in the settings. Every
 * change rewrites the list through the settings store and emits netsChanged. The constructor
 * registers this object as the message desk's routing and gives the links a callback that reads
 * the tactical calls. It also receives overheard messages and passes on those addressed to a
 * tactical call. Posts to a net go to the group server as one message through the message desk,
 * which queues them like any other message. A net is joined or left in the settings only after
 * that message has been accepted.
 */
#include "station/station_nets.h"

#include "base/callsign.h"
#include "messaging/compose.h"
#include "messaging/group_calls.h"
#include "station/link_slots.h"
#include "station/settings_checks.h"
#include "station/settings_store.h"
#include "station/status_board.h"

namespace {
// Trimmed and uppercased, so typed calls match the uppercase entries in the stored lists.
QString upper(const QString& call) {
    return call.trimmed().toUpper();
}
} // namespace

StationNets::StationNets(SettingsStore& settings, LinkSlots& links, MessageDesk& messages,
                         StatusBoard& status, QObject* parent)
    : QObject(parent), settingsStore(settings), links(links), messages(messages), status(status) {
    messages.setRouting(this);
    // The callback reads the settings on each call, so a changed list is seen without registering
    // again.
    links.setListenedCalls([this] { return tacticalCalls(); });
    connect(&links, &LinkSlots::messageOverheard, this, &StationNets::messageOverheard);
}

void StationNets::store(const char* key, const QStringList& calls) {
    settingsStore.changeConfig(QLatin1String(key), writeCallList(calls), true);
    // Emitted after every write, whichever list changed.
    Q_EMIT netsChanged();
}

QStringList StationNets::tacticalCalls() const {
    return settingsStore.settings().list(&Settings::TACTICAL_CALLS);
}

Words StationNets::joinTactical(const QString& typed) {
    const QString call = upper(typed);
    QStringList calls = tacticalCalls();
    // A call that is already listened to is accepted silently, without being checked or announced
    // again.
    if (calls.contains(call))
        return {};
    if (const Words problem =
            settingschecks::tacticalCalls(call, settingsStore.settings().HOME_CALLSIGN);
        !problem.isEmpty())
        return problem;
    calls.append(call);
    store("TACTICAL_CALLS=", calls);
    // Called after storing, so the filters read the new list through the callback.
    links.refreshFilters();
    const Words warning = settingschecks::tacticalCallsWarning(call);
    // A warning about the call replaces the confirmation rather than adding to it.
    status.tell(warning.isEmpty()
                    ? Words::say(QT_TRANSLATE_NOOP("Words", "Listening to the tactical call %1"),
                                 {Words::plain(call)})
                    : warning);
    return {};
}

Words StationNets::leaveTactical(const QString& typed) {
    const QString call = upper(typed);
    QStringList calls = tacticalCalls();
    if (!calls.removeOne(call))
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 is not a tactical call you listen to"),
                          {Words::plain(call)});
    store("TACTICAL_CALLS=", calls);
    links.refreshFilters();
    status.tell(
        Words::say(QT_TRANSLATE_NOOP("Words", "No longer listening to the tactical call %1"),
                   {Words::plain(call)}));
    return {};
}

QString StationNets::groupServer() const {
    const QString server = upper(settingsStore.settings().GROUP_SERVER);
    // A configured server that fails the group-call check falls back to defaultGroupServer.
    return groupCallProblem(server).isEmpty() ? server : QLatin1String(defaultGroupServer);
}

QStringList StationNets::joinedNets() const {
    return settingsStore.settings().list(&Settings::JOINED_NETS);
}

Words StationNets::sendToServer(const QString& group, const QString& text, bool showInNet) {
    const QString server = groupServer();
    // One message: the server reads "CQ GROUP" at the start of each, so a post is never cut.
    const QStringList pieces = splitForSending(text);
    // A text that splits into more than one piece is refused rather than cut. When nothing is
    // split out, the text is sent as given.
    if (pieces.size() > 1)
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: a post to %1 must fit in one "
                                                     "message (67 characters with \"CQ %1 \")"),
                          {Words::plain(group)});
    if (const Words refusal = messages.sendRefusal(); !refusal.isEmpty())
        return refusal;
    const QString line = pieces.isEmpty() ? text : pieces.first();
    // Queued like any message to a station: the server acks it, and it waits for a link
    // that is down.
    const quint64 id = messages.sendMessage(server, line);
    // In a net view, the "CQ <group> " prefix is cut off: with group "WX", the line "CQ WX hello"
    // gives mid(4 + 2) = "hello". Otherwise the whole line is shown.
    messages.showSent(server, showInNet ? line.mid(4 + group.size()).trimmed() : line, id,
                      showInNet ? group : QString());
    return {};
}

Words StationNets::joinNetWords(const QString& typed, const QString& text) {
    const QString group = upper(typed);
    if (const Words problem = groupCallProblem(group); !problem.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not joined: %1"), {problem});
    // The greeting goes on the air to the group server: the same word in every language.
    const QString greeting = text.trimmed().isEmpty() ? QStringLiteral("joining") : text;
    if (const Words refusal = sendToServer(group, groupPostText(group, greeting), true);
        !refusal.isEmpty())
        return refusal;
    QStringList nets = joinedNets();
    // Joining again sends the greeting again but does not add the net to the list twice.
    if (!nets.contains(group)) {
        nets.append(group);
        store("JOINED_NETS=", nets);
    }
    return {};
}

Words StationNets::postToNetWords(const QString& typed, const QString& text) {
    const QString group = upper(typed);
    if (!joinedNets().contains(group))
        return joinNetWords(group, text); // a post registers the poster: it joins
    if (text.trimmed().isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "Nothing to send"));
    return sendToServer(group, groupPostText(group, text), true);
}

Words StationNets::leaveNet(const QString& typed) {
    const QString group = upper(typed);
    QStringList nets = joinedNets();
    if (!nets.contains(group))
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 is not a net you joined"),
                          {Words::plain(group)});
    // Sent with showInNet false, so the whole leave line is shown. The net stays listed if the
    // send is refused.
    if (const Words refusal = sendToServer(group, groupLeaveText(group), false); !refusal.isEmpty())
        return refusal;
    nets.removeOne(group);
    store("JOINED_NETS=", nets);
    return {};
}

QStringList StationNets::ignoredCalls() const {
    return settingsStore.settings().list(&Settings::IGNORED_CALLS);
}

Words StationNets::ignore(const QString& typed) {
    const QString call = upper(typed);
    // The ignored call must pass the same check as a group call.
    if (const Words problem = groupCallProblem(call); !problem.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "Not ignored: %1"), {problem});
    QStringList calls = ignoredCalls();
    // An entry that is already listed is a silent no-op.
    if (calls.contains(call))
        return {};
    calls.append(call);
    store("IGNORED_CALLS=", calls);
    status.tell(Words::say(QT_TRANSLATE_NOOP("Words", "Ignoring %1: its messages are acked but "
                                                      "not shown"),
                           {Words::plain(call)}));
    return {};
}

Words StationNets::unignore(const QString& typed) {
    const QString call = upper(typed);
    QStringList calls = ignoredCalls();
    if (!calls.removeOne(call))
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 is not ignored"), {Words::plain(call)});
    store("IGNORED_CALLS=", calls);
    status.tell(
        Words::say(QT_TRANSLATE_NOOP("Words", "No longer ignoring %1"), {Words::plain(call)}));
    return {};
}

bool StationNets::isIgnored(const QString& sender) const {
    // The sender is uppercased but not trimmed before it is looked up.
    return ignoredCalls().contains(sender.toUpper());
}

void StationNets::countIgnored() {
    ++ignoredMessages;
    status.setStatus(
        Words::counted(QT_TRANSLATE_N_NOOP("Words", "Ignored: %n messages"), ignoredMessages));
    // The count goes both to the status line and to the listeners.
    Q_EMIT ignoredCountChanged(ignoredMessages);
}

bool StationNets::isTacticalCall(const QString& call) const {
    return tacticalCalls().contains(call.toUpper());
}

GroupTraffic StationNets::groupTrafficOf(const QString& sender, const QString& text) const {
    return readGroupTraffic(sender, text, groupServer(), joinedNets());
}

void StationNets::messageOverheard(const ReceivedMessage& message) {
    // Only an exact match with the home call is skipped as the user's own post.
    if (message.sender == settingsStore.settings().HOME_CALLSIGN)
        return; // the user's own post heard back
    const QString call = message.addressee.toUpper();
    // Only messages to a listened tactical call go on, tagged with the uppercased call.
    if (isTacticalCall(call))
        messages.groupMessageReceived(message, call);
}
