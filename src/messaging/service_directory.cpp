#include "messaging/service_directory.h"

#include "base/callsign.h"
#include "base/text_bytes.h"

#include <QFile>
#include <QRegularExpression>

static void loadServiceResource() {
    Q_INIT_RESOURCE(services);
}

QList<ServiceEntry> readServiceLines(const QStringList& lines) {
    QList<ServiceEntry> entries;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // The third field is the rest of the line: it may hold "|" of its own.
        const qsizetype first = trimmed.indexOf(QLatin1Char('|'));
        const qsizetype second = first < 0 ? -1 : trimmed.indexOf(QLatin1Char('|'), first + 1);
        if (second < 0)
            continue;
        ServiceEntry entry{trimmed.left(first).trimmed().toUpper(),
                           trimmed.mid(first + 1, second - first - 1).trimmed(),
                           trimmed.mid(second + 1).trimmed()};
        static const QRegularExpression noAck(QStringLiteral("\\s*\\|\\s*no ack$"));
        if (const QRegularExpressionMatch mark = noAck.match(entry.how); mark.hasMatch()) {
            entry.how.chop(mark.capturedLength());
            entry.noAck = true;
        }
        if (!addresseeProblem(entry.call).isEmpty() || entry.what.isEmpty() || entry.how.isEmpty())
            continue;
        entries.append(entry);
    }
    return entries;
}

const QList<ServiceEntry>& knownServices() {
    static const QList<ServiceEntry> services = [] {
        loadServiceResource();
        QFile file(QStringLiteral(":/messaging/services.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QList<ServiceEntry>();
        return readServiceLines(fromBytes(file.readAll()).split(QLatin1Char('\n')));
    }();
    return services;
}

const ServiceEntry* serviceFor(const QString& call) {
    const QString wanted = call.trimmed().toUpper();
    for (const ServiceEntry& entry : knownServices())
        if (entry.call == wanted)
            return &entry;
    return nullptr;
}
