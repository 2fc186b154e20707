// Messages waiting for their ack survive a restart: pending.lst holds them with their
// numbers and tries so far, rewritten whenever the queue changes.
#include "base/line_file.h"
#include "messaging/aprs_text.h"
#include "messaging/waiting_file.h"
#include "station/station.h"

#include <QFileInfo>

void Station::loadWaitingMessages() {
    const QString path = dataFolder.file(QLatin1String(waitingfile::fileName));
    if (!QFileInfo::exists(path)) {
        waitingLoaded = true;
        return;
    }
    const linefile::ReadResult read = linefile::read(path);
    if (!read.error.isEmpty()) {
        // Left as it is: what it holds is not lost by a rewrite.
        setStatus(QStringLiteral("Cannot read %1: %2").arg(path, read.error));
        return;
    }
    int skipped = 0;
    const QList<waitingfile::Entry> entries =
        waitingfile::parseLines(read.lines, PendingQueue::slotCount, &skipped);
    waitingLoaded = true;
    for (const waitingfile::Entry& entry : entries)
        pending.queuePendingMessage(entry.toCall, entry.message, ackKeyFor(entry.seqNum),
                                    entry.seqNum, entry.tries);
    if (skipped > 0)
        setStatus(QStringLiteral("%1: %2 damaged lines left out").arg(path).arg(skipped));
}

void Station::saveWaitingMessages() {
    if (!waitingLoaded)
        return;
    QList<waitingfile::Entry> entries;
    const PendingQueue& table = pending.pendingMessages();
    for (int i = 0; i < PendingQueue::slotCount; ++i) {
        const PendingMessage& m = table.slot(i);
        // A message of the other program's is keyed by that program's run: not resumed.
        if (m.inUse && m.seqNum >= 0)
            entries.append({m.seqNum, m.tries, m.toCall, m.message});
    }
    const QString path = dataFolder.file(QLatin1String(waitingfile::fileName));
    const QString error = linefile::replace(path, waitingfile::formatLines(entries));
    if (!error.isEmpty())
        setStatus(QStringLiteral("Cannot write %1: %2").arg(path, error));
}
