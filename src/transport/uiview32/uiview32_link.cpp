/*
 * Connects the other program's four automation events once, in the constructor, and turns them
 * into the link's signals. Outgoing messages are handed to the automation object with its
 * numbering, and raw payloads are refused with a reason kept in sendProblem. The map object is
 * read once at construction and held through a QPointer, so it reads as null once that object is
 * destroyed.
 */
#include "transport/uiview32/uiview32_link.h"

#include "base/callsign.h"
#include "base/control_characters.h"
#include "messaging/aprs_text.h"
#include "messaging/bulletin_address.h"

UiView32Link::UiView32Link(std::unique_ptr<UiView32Automation> automation, QObject* parent)
    : Link(parent), mUIV(std::move(automation)) {
    connect(mUIV.get(), &UiView32Automation::NotifyAck, this, &UiView32Link::mUIV_NotifyAck);
    connect(mUIV.get(), &UiView32Automation::NotifyBeaconData, this,
            &UiView32Link::mUIV_NotifyBeaconData);
    connect(mUIV.get(), &UiView32Automation::NotifyMessage, this,
            &UiView32Link::mUIV_NotifyMessage);
    connect(mUIV.get(), &UiView32Automation::UIView32IsClosing, this,
            &UiView32Link::mUIV_UIView32IsClosing);
    mUivMap = mUIV->map();
}

UiView32Link::~UiView32Link() = default;

QString UiView32Link::getUIVCallsign() const {
    return mUIV->ownCallsign();
}

QString UiView32Link::sendMessage(const QString& toCall, const QString& message,
                                  const QString& path) {
    // The state text is compared exactly with "[not connected]". Any other text, an empty one
    // included, counts as up and gives 100.
    const bool portDown = mUIV->requestPortInfo().stateText() == QLatin1String("[not connected]");
    const qint16 number = portDown ? 1 : 100;
    // The sender's call sign is read afresh on each send, and the type passed is always "A".
    return mUIV->sendMessage(toCall, mUIV->ownCallsign(), path, number, QStringLiteral("A"),
                             message);
}

bool UiView32Link::sendPayload(const QString& payload) {
    Q_UNUSED(payload);
    // The reason is kept for the caller to report; nothing reaches the other program.
    sendProblem = Words::say(
        QT_TRANSLATE_NOOP("Words", "Not sent: UI-View32 sends only the messages handed to it"));
    return false;
}

void UiView32Link::startupSwitch() {
    // The automation call takes the Boolean by reference, so it needs a variable. Whatever the
    // call leaves in it is not read.
    bool on = true;
    mUIV->startupSwitch(on);
}

void UiView32Link::mUIV_NotifyAck(const QString& strFrom, const QString& strTo,
                                  const QString& strSeqNo, const QString& strType) {
    Q_UNUSED(strTo);
    Q_UNUSED(strType);
    // Only the sender and the ack text are passed on. The ack text is what sendMessage returned
    // for the message being acked.
    Q_EMIT ackForUser(strFrom, strSeqNo);
}

void UiView32Link::mUIV_NotifyBeaconData(const UiView32Station* cStn) {
    // A null station is dropped without a signal.
    if (cStn)
        Q_EMIT stationHeard(cStn->callsign());
}

void UiView32Link::mUIV_NotifyMessage(const QString& strFrom, const QString& strTo,
                                      const QString& strDigi, qint16 intPort,
                                      const QString& strMess, const QString& strSeqNo,
                                      const QString& strType) {
    Q_UNUSED(strDigi);
    Q_UNUSED(intPort);
    Q_UNUSED(strType);
    // The other program acknowledges on its own; only messages to its own call sign
    // (any SSID) are shown, addressed to that call sign as it stands. What it reports
    // came from the air: a sender that is no call sign is ignored, and the text has its
    // control characters replaced.
    if (!isReceivedCallsign(strFrom))
        return;
    const QString text = withControlsReplaced(strMess);
    // Bulletins are checked before the own-call test, so they are shown whatever call sign the
    // other program has. Their address is trimmed and cleaned like the text.
    if (bulletinAddressOf(strTo)) {
        Q_EMIT bulletinReceived(strFrom, withControlsReplaced(strTo.trimmed()), text);
        return;
    }
    const QString own = mUIV->ownCallsign();
    // The call signs are compared without their SSIDs. With own "G4ABC-9", a message to "G4ABC-2"
    // is shown, addressed to "G4ABC-9".
    if (stripSSID(strTo) == stripSSID(own))
        Q_EMIT messageForUser(
            ReceivedMessage{strFrom, own, text, withControlsReplaced(strSeqNo), {}});
}

void UiView32Link::mUIV_UIView32IsClosing() {
    Q_EMIT closing();
}
