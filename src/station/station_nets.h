#pragma once
// The user's groups and the stations the user ignores: tactical calls listened to
// (TACTICAL_CALLS), nets joined on a group server (GROUP_SERVER, JOINED_NETS) and ignored
// stations (IGNORED_CALLS). Each change is saved at once and told by netsChanged. The
// message desk asks this part how a message is routed (MessageRouting); a message
// overheard for a tactical call comes here from the links and goes to the desk.
#include "base/words.h"
#include "messaging/group_server.h"
#include "station/message_desk.h"

#include <QObject>
#include <QStringList>

class LinkSlots;
class SettingsStore;
class StatusBoard;

class StationNets : public QObject, public MessageRouting {
    Q_OBJECT
public:
    StationNets(SettingsStore& settings, LinkSlots& links, MessageDesk& messages,
                StatusBoard& status, QObject* parent = nullptr);

    // Tactical calls. Join returns why the call cannot be listened to (empty when it is
    // now); the warning for a generic name goes to the status line.
    QStringList tacticalCalls() const;
    Words joinTactical(const QString& call);
    Words leaveTactical(const QString& call);

    // Nets of the group server. Joining posts `text` to the group ("CQ GROUP text"), as
    // the servers register a member by a post; leaving sends "U GROUP". Each returns why
    // nothing was sent, empty when it was (in English; the Words form for a face that
    // translates it).
    QString groupServer() const;
    QStringList joinedNets() const;
    QString joinNet(const QString& group, const QString& text) {
        return joinNetWords(group, text).english();
    }
    Words joinNetWords(const QString& group, const QString& text);
    QString postToNet(const QString& group, const QString& text) {
        return postToNetWords(group, text).english();
    }
    Words postToNetWords(const QString& group, const QString& text);
    Words leaveNet(const QString& group);

    // Ignored stations.
    QStringList ignoredCalls() const;
    Words ignore(const QString& call);
    Words unignore(const QString& call);
    int ignoredCount() const { return ignoredMessages; }

    // MessageRouting
    bool isIgnored(const QString& sender) const override;
    void countIgnored() override;
    bool isTacticalCall(const QString& call) const override;
    GroupTraffic groupTrafficOf(const QString& sender, const QString& text) const override;

Q_SIGNALS:
    // The tactical calls, joined nets or ignored stations changed.
    void netsChanged();
    // How many messages of ignored stations were dropped this run.
    void ignoredCountChanged(int count);

private:
    void messageOverheard(const ReceivedMessage& message);
    void store(const char* key, const QStringList& calls);
    Words sendToServer(const QString& group, const QString& text, bool showInNet);

    SettingsStore& settingsStore;
    LinkSlots& links;
    MessageDesk& messages;
    StatusBoard& status;
    int ignoredMessages = 0;
};
