#include "station/gpsd_feed.h"

#include "base/host_and_port.h"
#include "transport/connection_words.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {
// Asks gpsd to report in JSON from now on.
constexpr char watchCommand[] = "?WATCH={\"enable\":true,\"json\":true};\n";
} // namespace

GpsdFeed::GpsdFeed(const Settings& settings, QObject* parent)
    : QObject(parent), settings(settings), backoff(this) {
    // What one read takes is bounded as well as what waits for a line's end.
    socket.setReadBufferSize(64 * 1024);
    connect(&socket, &QTcpSocket::connected, this, [this] {
        backoff.reset();
        toldLoss = false;
        if (socket.write(watchCommand) != qint64(sizeof(watchCommand) - 1)) {
            lost(socket.errorString());
            return;
        }
        Q_EMIT statusText(
            Words::say(QT_TRANSLATE_NOOP("Words", "%1 connected"), {Words::plain(name())}));
    });
    connect(&socket, &QTcpSocket::readyRead, this, &GpsdFeed::readLines);
    connect(&socket, &QTcpSocket::disconnected, this,
            [this] { lost(QStringLiteral("the connection was closed")); });
    connect(&socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (socket.state() != QAbstractSocket::ConnectedState)
            lost(socket.errorString());
    });
    connect(&backoff, &ReconnectTimer::tryAgain, this, &GpsdFeed::connectToGpsd);
}

QString GpsdFeed::name() const {
    return QStringLiteral("gpsd %1:%2").arg(host).arg(port);
}

void GpsdFeed::restart() {
    const bool wasOn = isOn();
    backoff.cancel();
    socket.abort();
    pending.clear();
    skippingLongLine = false;
    toldLoss = false;
    host.clear();
    const std::optional<HostAndPort> parts = splitHostAndPort(settings.GPSD.trimmed());
    bool ok = false;
    const uint number = parts ? parts->port.toUInt(&ok) : 0;
    if (ok && number >= 1 && number <= 65535) {
        host = parts->host;
        if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
            host = host.mid(1, host.size() - 2);
        port = quint16(number);
    }
    if (wasOn)
        Q_EMIT stopped();
    if (isOn()) {
        backoff.setHost(host);
        connectToGpsd();
    }
}

void GpsdFeed::connectToGpsd() {
    if (!isOn())
        return;
    socket.abort();
    pending.clear();
    skippingLongLine = false;
    socket.connectToHost(host, port);
}

void GpsdFeed::lost(const QString& why) {
    if (!isOn() || backoff.waiting())
        return;
    if (!toldLoss) {
        Q_EMIT statusText(connectionwords::failed(name(), why));
        toldLoss = true;
    }
    backoff.schedule();
}

void GpsdFeed::readLines() {
    pending += socket.readAll();
    qsizetype start = 0;
    while (true) {
        const qsizetype end = pending.indexOf('\n', start);
        if (end < 0)
            break;
        if (!skippingLongLine)
            if (const std::optional<Position> where =
                    readReport(QByteArrayView(pending).sliced(start, end - start)))
                Q_EMIT fixed(*where);
        skippingLongLine = false;
        start = end + 1;
    }
    pending.remove(0, start);
    // A line that never ends costs no more than its limit: the rest of it is passed over.
    if (pending.size() > longestLine) {
        pending.clear();
        skippingLongLine = true;
    }
}

std::optional<Position> GpsdFeed::readReport(QByteArrayView line) {
    if (line.size() > longestLine)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject report = document.object();
    if (report.value(QStringLiteral("class")).toString() != QLatin1String("TPV") ||
        report.value(QStringLiteral("mode")).toInt() < 2)
        return std::nullopt;
    const QJsonValue latitude = report.value(QStringLiteral("lat"));
    const QJsonValue longitude = report.value(QStringLiteral("lon"));
    if (!latitude.isDouble() || !longitude.isDouble())
        return std::nullopt;
    const Position where{latitude.toDouble(), longitude.toDouble()};
    if (!std::isfinite(where.latitude) || !std::isfinite(where.longitude) ||
        std::abs(where.latitude) > 90 || std::abs(where.longitude) > 180)
        return std::nullopt;
    return where;
}
