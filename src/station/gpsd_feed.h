#pragma once
// The station's position from a running gpsd (GPSD = host:port). It asks gpsd for its
// reports in JSON, reads the time-position reports ("TPV") and tells every 2D or 3D fix.
// gpsd lost or not there is tried again on the links' reconnect schedule; what it sends is
// read line by line within a bounded buffer, and a line that is no fix is passed over.
#include "base/settings.h"
#include "base/words.h"
#include "messaging/position_report.h"
#include "transport/reconnect_timer.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <optional>

class GpsdFeed : public QObject {
    Q_OBJECT
public:
    explicit GpsdFeed(const Settings& settings, QObject* parent = nullptr);

    // Connects to the gpsd GPSD names, or stops when it is empty.
    void restart();
    bool isOn() const { return !host.isEmpty(); }

    // The fix in one line of gpsd's JSON: a TPV report with mode 2 or 3 and a latitude and
    // longitude on the globe; nothing for any other line.
    static std::optional<Position> readReport(QByteArrayView line);
    // A line longer than this is no report: it is dropped up to its end.
    static constexpr qsizetype longestLine = 16 * 1024;

    // The waits between connection attempts (tests shorten them).
    ReconnectTimer& reconnection() { return backoff; }

Q_SIGNALS:
    // A fix from gpsd.
    void fixed(const Position& where);
    // The feed stopped (GPSD emptied): the position it gave no longer holds.
    void stopped();
    // Something worth telling the user in the status line.
    void statusText(const Words& text);

private:
    void connectToGpsd();
    void readLines();
    void lost(const QString& why);
    QString name() const;

    const Settings& settings;
    QString host;
    quint16 port = 0;
    QByteArray pending;
    bool skippingLongLine = false;
    bool toldLoss = false;
    ReconnectTimer backoff;
    // Last, so that it goes first: a socket closing as it goes still finds the rest here.
    QTcpSocket socket;
};
