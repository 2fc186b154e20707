#pragma once
// The byte stream to a KISS TNC, over TCP or a serial line: KissLink reads and writes it
// the same way whichever it is, and asks it to open again after it is lost.
#include "base/words.h"

#include <QIODevice>
#include <QObject>
#include <QString>

class KissConnection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~KissConnection() override = default;

    // Starts opening; `opened` or `failed` follows (perhaps before this returns).
    virtual void open() = 0;
    // Closes at once, without a signal.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QIODevice& device() = 0;
    // What the status line calls the TNC: "KISS TNC 192.168.1.30:8001",
    // "KISS TNC /dev/ttyUSB0".
    virtual QString name() const = 0;
    // Why it cannot be opened at all with these settings (then it is not tried); empty
    // when it can.
    virtual Words settingProblem() const { return {}; }
    // The host the reconnect waits are for (a serial line counts as this computer).
    virtual QString hostForWaits() const = 0;

Q_SIGNALS:
    void opened();
    // Opening failed, or an open connection ended: the status line's words.
    void failed(const Words& words);
    void readyRead();
};
