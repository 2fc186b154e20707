#pragma once
// The link to the other APRS program through its automation object. That program does
// the radio or network work: it numbers, sends and retries messages, acknowledges what
// it receives and reports messages, acks and heard beacons as events. The link turns
// those events into what the station acts on, and hands the user's messages over.
#include "transport/link.h"
#include "transport/uiview32/uiview32_automation.h"

#include <QPointer>
#include <memory>

// Said when no automation object can be created on this system.
inline constexpr const char* uiView32UnavailableText =
    QT_TRANSLATE_NOOP("Words", "UI-View32 automation is not available on this system");

class UiView32Link : public Link {
    Q_OBJECT
public:
    // Attaches to `automation` (never null): holds it with its events connected, keeps
    // the map object it hands out, and reads port information from it when sending.
    explicit UiView32Link(std::unique_ptr<UiView32Automation> automation,
                          QObject* parent = nullptr);
    ~UiView32Link() override;

    // The other program's own call sign, case and SSID kept.
    QString getUIVCallsign() const;
    // Hands one message to the other program and returns the text its later ack carries.
    // The number given with it is 1 while the program's port is down, else 100.
    QString sendMessage(const QString& toCall, const QString& message, const QString& path);
    // The start-up switch, set to true.
    void startupSwitch();

    // The other program keeps its own connection: there is nothing to start, and the
    // link is up while its automation object is attached.
    void start() override {}
    bool isConnected() const override { return true; }
    // Messages go through sendMessage, which numbers them the other program's way; a raw
    // information field cannot be handed over.
    bool sendPayload(const QString& payload) override;

    UiView32Automation& automation() const { return *mUIV; }
    QObject* map() const { return mUivMap; }

    void mUIV_NotifyAck(const QString& strFrom, const QString& strTo, const QString& strSeqNo,
                        const QString& strType);
    void mUIV_NotifyBeaconData(const UiView32Station* cStn);
    void mUIV_NotifyMessage(const QString& strFrom, const QString& strTo, const QString& strDigi,
                            qint16 intPort, const QString& strMess, const QString& strSeqNo,
                            const QString& strType);
    void mUIV_UIView32IsClosing();

Q_SIGNALS:
    // The other program is closing: this program ends with it.
    void closing();

private:
    std::unique_ptr<UiView32Automation> mUIV;
    QPointer<QObject> mUivMap;
};
