#pragma once
// What the program uses of the other APRS program's automation server, by role.
// A platform that has the server puts an adapter behind this interface; elsewhere
// nothing does, and the link says so. Tests use a stand-in that plays the other
// program's part, events included.
#include <QObject>
#include <QString>

// A station the other program heard (the argument of its beacon event).
class UiView32Station {
public:
    virtual ~UiView32Station() = default;
    virtual QString callsign() const = 0; // call-sign property
};

// The port information the other program fills in on request.
class UiView32PortInfo {
public:
    virtual ~UiView32PortInfo() = default;
    virtual QString stateText() const = 0; // "[not connected]" when its port is down
};

// The main object.
class UiView32Automation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UiView32Automation() override = default;

    // Map property: the map object, held for the life of the link.
    virtual QObject* map() = 0;
    // Start-up switch: takes one Boolean by reference; the result is ignored.
    virtual void startupSwitch(bool& on) = 0;
    // Own-call-sign property, with its SSID.
    virtual QString ownCallsign() const = 0;
    // Port-information request: fills `info`; returns the object it filled.
    virtual const UiView32PortInfo& requestPortInfo() = 0;
    // Message send: takes over transmission and retries; returns the text that a later
    // NotifyAck carries in strSeqNo.
    virtual QString sendMessage(const QString& addressee, const QString& senderCallsign,
                                const QString& path, qint16 number, const QString& type,
                                const QString& text) = 0;

Q_SIGNALS:
    void NotifyAck(const QString& strFrom, const QString& strTo, const QString& strSeqNo,
                   const QString& strType);
    void NotifyBeaconData(const UiView32Station* cStn);
    void NotifyMessage(const QString& strFrom, const QString& strTo, const QString& strDigi,
                       qint16 intPort, const QString& strMess, const QString& strSeqNo,
                       const QString& strType);
    void UIView32IsClosing();
};
