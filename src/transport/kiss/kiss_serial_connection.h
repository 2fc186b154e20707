#pragma once
// KISS over a serial line: a TNC on USB, or on Bluetooth (rfcomm on Linux, a COM port on
// Windows). A device that goes away (unplugged, a Bluetooth link that drops) reports a
// failure; KissLink opens it again on its reconnect waits until it is back.
#include "transport/kiss/kiss_connection.h"

#include <QSerialPort>
#include <QStringList>
#include <optional>

class KissSerialConnection : public KissConnection {
    Q_OBJECT
public:
    // `speed` is the KISS_SPEED setting as written.
    KissSerialConnection(QString device, QString speed, QObject* parent = nullptr);
    ~KissSerialConnection() override;

    void open() override;
    void close() override;
    bool isOpen() const override { return serial.isOpen(); }
    QIODevice& device() override { return serial; }
    QString name() const override;
    Words settingProblem() const override;
    QString hostForWaits() const override { return QStringLiteral("localhost"); }

    // The serial ports this computer has now, for Setup's list: "/dev/ttyUSB0", "COM3".
    static QStringList availableDevices();

private:
    void lose(const Words& words);

    const QString deviceName;
    const QString speedSetting;
    const std::optional<int> speed;
    QSerialPort serial;
};
