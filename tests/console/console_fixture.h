#pragma once
// A station with its console on a free loopback port, in a data folder of its own, and
// a plain TCP client that keeps every byte it receives.
#include "base/clock.h"
#include "base/data_folder.h"
#include "console/remote_console.h"
#include "console/telnet_server.h"
#include "station/station.h"
#include "temp_folder.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <functional>
#include <memory>

// IAC WILL ECHO, IAC WILL SGA: the option offer ahead of the greeting's text.
inline const QByteArray optionOffer = "\xff\xfb\x01\xff\xfb\x03";
inline const QByteArray greetingText = "Tarnby V1.1.0\n\r\n\rType 'Help' for Help\n\r\n\rcmd> ";
inline const QByteArray greeting = optionOffer + greetingText;
inline const QByteArray commonEnd = "\n\r\n\rcmd> ";
// The answers to LOGON, each on a line of its own.
inline const QByteArray loggedOnAnswer = "\n\rLogged On";
inline const QByteArray logonFailedAnswer = "\n\rLogon Failed";

// 127.0.0.1 + n: a loopback address that a test client connects from.
inline QHostAddress loopback(quint32 n) {
    return QHostAddress(0x7f000001u + n);
}

class ConsoleStation {
public:
    // `iniLines` become the settings file; `port` 0 listens on any free port, and no
    // port keeps REMOTE_PORT.
    // `beforeLoad` runs on the station before its start-up (to put a link factory in).
    explicit ConsoleStation(const QByteArrayList& iniLines = {"REMOTE_ENABLED=true"},
                            std::optional<quint16> port = quint16(0),
                            const std::function<void(Station&)>& beforeLoad = {}) {
        dir.write(QStringLiteral("tarnby.ini"), iniLines.join("\r\n") + "\r\n");
        station = std::make_unique<Station>(dir.folder(), &clock);
        remote = std::make_unique<RemoteConsole>(*station);
        QObject::connect(&station->statusBoard(), &StatusBoard::statusChanged,
                         [this](const QString& text) { statuses << text; });
        if (port)
            console().overrideListenPort(*port);
        if (beforeLoad)
            beforeLoad(*station);
        station->Form_Load();
        remote->start();
    }
    TelnetServer& console() const { return remote->server(); }
    quint16 port() const { return console().serverPort(); }

    TempFolder dir;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(1, 33, 16))};
    std::unique_ptr<Station> station;
    std::unique_ptr<RemoteConsole> remote;
    QStringList statuses;
};

// A port from 1 to 32767 (the range REMOTE_PORT takes) that `holder` now listens on; 0
// when none is free. Close `holder` to hand the port over.
inline quint16 freeLowPort(QTcpServer& holder) {
    for (quint16 port = 20000 + quint16(QCoreApplication::applicationPid() % 5000); port < 32767;
         ++port) {
        if (holder.listen(QHostAddress::Any, port))
            return port;
    }
    return 0;
}

class ConsoleClient {
public:
    // `from`: the loopback address the client connects from (loopback answers all of
    // 127/8), so that a test can play several sources.
    explicit ConsoleClient(quint16 port,
                           const QHostAddress& from = QHostAddress(QHostAddress::LocalHost)) {
        reading = QObject::connect(&socket, &QTcpSocket::readyRead,
                                   [this] { received += socket.readAll(); });
        if (!socket.bind(from))
            qWarning("cannot bind to %s", qPrintable(from.toString()));
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // Leaves what arrives unread, as a client that hangs would.
    void stopReading() {
        QObject::disconnect(reading);
        socket.setReadBufferSize(1);
    }
    void type(const QByteArray& bytes) { socket.write(bytes); }
    // Everything received since the last call.
    QByteArray take() { return std::exchange(received, QByteArray()); }
    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    QByteArray received;
    QMetaObject::Connection reading;
};

// Waits (10 s at most) until `client` has received at least `bytes`, then compares.
#define EXPECT_RECEIVED(client, bytes)                                                             \
    do {                                                                                           \
        const QByteArray expected_ = (bytes);                                                      \
        QTRY_VERIFY_WITH_TIMEOUT((client).received.size() >= expected_.size(), 10000);             \
        QCOMPARE((client).take(), expected_);                                                      \
    } while (false)

// Connects, waits for the greeting and logs on with the default user name and password.
#define LOG_ON(client)                                                                             \
    do {                                                                                           \
        EXPECT_RECEIVED(client, greeting);                                                         \
        (client).type("LOGON SYSMSG RESETTHISKEYFIRST\r\n");                                       \
        EXPECT_RECEIVED(client, "LOGON SYSMSG *****************\r" + loggedOnAnswer + commonEnd);  \
    } while (false)
