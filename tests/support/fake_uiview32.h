#pragma once
// Plays the other APRS program behind its automation interface: its own call sign, its
// port, the messages handed to it (each answered with the text its ack will carry), and
// the events it raises: messages, acks, heard beacons and its closing.
#include "transport/uiview32/uiview32_automation.h"

#include <QList>

class FakeUiView32Station : public UiView32Station {
public:
    explicit FakeUiView32Station(QString callsign) : call(std::move(callsign)) {}
    QString callsign() const override { return call; }

private:
    QString call;
};

class FakeUiView32PortInfo : public UiView32PortInfo {
public:
    QString state = QStringLiteral("[connected]");
    QString stateText() const override { return state; }
};

class FakeUiView32 : public UiView32Automation {
public:
    struct Sent {
        QString addressee;
        QString sender;
        QString path;
        qint16 number;
        QString type;
        QString text;
        QString ackId;
    };

    QString callsign = QStringLiteral("N0CALL-9");
    FakeUiView32PortInfo port;
    QObject mapObject;
    QList<Sent> sent;
    QList<bool> startupSwitches;

    QObject* map() override { return &mapObject; }
    void startupSwitch(bool& on) override { startupSwitches.append(on); }
    QString ownCallsign() const override { return callsign; }
    const UiView32PortInfo& requestPortInfo() override { return port; }
    QString sendMessage(const QString& addressee, const QString& senderCallsign,
                        const QString& path, qint16 number, const QString& type,
                        const QString& text) override {
        const QString ackId = QStringLiteral("UIV%1").arg(sent.size() + 1, 4, 10, QLatin1Char('0'));
        sent.append({addressee, senderCallsign, path, number, type, text, ackId});
        return ackId;
    }

    // Events, as the other program raises them.
    void hearBeacon(const QString& call) {
        const FakeUiView32Station station(call);
        Q_EMIT NotifyBeaconData(&station);
    }
    void receiveMessage(const QString& from, const QString& to, const QString& text) {
        Q_EMIT NotifyMessage(from, to, QStringLiteral("WIDE2-2"), 1, text, QStringLiteral("007"),
                             QStringLiteral("M"));
    }
    void acknowledge(const QString& from, const QString& seqNo) {
        Q_EMIT NotifyAck(from, callsign, seqNo, QStringLiteral("A"));
    }
    void closeProgram() { Q_EMIT UIView32IsClosing(); }
};
