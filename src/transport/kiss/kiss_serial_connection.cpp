/*
 * Opens a QSerialPort on the configured device at the parsed speed, 8N1 with no flow control, and
 * forwards its readyRead. A failed opening and a later error both surface as failed; KissLink then
 * decides when to call open() again. The speed is parsed once, within KISS_SPEED's schema bounds.
 * An empty device or an unreadable speed makes settingProblem() non-empty and open() a no-op.
 */
#include "transport/kiss/kiss_serial_connection.h"

#include "base/settings.h"
#include "transport/connection_words.h"

#include <QSerialPortInfo>

namespace {
// What Qt buffers of what the TNC sends.
constexpr qint64 serialBufferBytes = 256 * 1024;
} // namespace

KissSerialConnection::KissSerialConnection(QString device, QString speedText, QObject* parent)
    : KissConnection(parent), deviceName(std::move(device)), speedSetting(std::move(speedText)),
      speed(wholeNumber(speedSetting, settingschema::of(&Settings::KISS_SPEED).lowest,
                        settingschema::of(&Settings::KISS_SPEED).highest)) {
    serial.setReadBufferSize(serialBufferBytes);
    connect(&serial, &QSerialPort::readyRead, this, &KissConnection::readyRead);
    connect(&serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Opening reports its own failure; afterwards an error is the device gone
        // (unplugged, a Bluetooth link dropped: the system words it in many ways).
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !serial.isOpen())
            return;
        // lose() closes the port before emitting failed, so isOpen() is already false when the
        // link reacts.
        lose(connectionwords::lost(name()));
    });
}

KissSerialConnection::~KissSerialConnection() {
    // Cuts the port's signals before the members go, so an error raised while the port closes does
    // not reach this object.
    serial.disconnect(this);
}

QString KissSerialConnection::name() const {
    return QStringLiteral("KISS TNC ") + deviceName;
}

Words KissSerialConnection::settingProblem() const {
    if (deviceName.trimmed().isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "KISS_DEVICE is empty: choose the TNC's "
                                                     "serial device in the settings"));
    if (!speed)
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "KISS_SPEED \"%1\" is not a speed from 300 to 921600"),
            {Words::plain(speedSetting)});
    return {};
}

void KissSerialConnection::open() {
    // Ignored while already open, so a stray retry does not reopen a working port.
    if (serial.isOpen() || !settingProblem().isEmpty())
        return;
    serial.setPortName(deviceName);
    serial.setBaudRate(*speed);
    serial.setDataBits(QSerialPort::Data8);
    serial.setParity(QSerialPort::NoParity);
    serial.setStopBits(QSerialPort::OneStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial.open(QIODevice::ReadWrite)) {
        // The message is taken before clearError(), which leaves no stale error standing for the
        // next attempt.
        const QString why = serial.errorString();
        serial.clearError();
        Q_EMIT failed(Words::say(QT_TRANSLATE_NOOP("Words", "%1 cannot be opened: %2"),
                                 {Words::plain(name()), Words::plain(why)}));
        return;
    }
    // Discards anything the port had buffered, so the deframer starts on fresh input.
    serial.clear();
    Q_EMIT opened();
}

void KissSerialConnection::close() {
    if (serial.isOpen())
        serial.close();
    serial.clearError();
}

void KissSerialConnection::lose(const Words& words) {
    close();
    Q_EMIT failed(words);
}

// systemLocation() gives the full path that setPortName() accepts, such as "/dev/ttyUSB0".
QStringList KissSerialConnection::availableDevices() {
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        names << port.systemLocation();
    return names;
}
