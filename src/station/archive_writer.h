#pragma once
// Appends every shown message and bulletin to message.arc. A record a full disk refuses
// waits in memory and goes out, in order, ahead of the next one or at the next retry.
#include "base/clock.h"
#include "base/data_folder.h"
#include "base/line_appender.h"

class StatusBoard;

class ArchiveWriter {
public:
    ArchiveWriter(const DataFolder& folder, const Clock& clock, StatusBoard& status);

    void archiveMessage(const QString& sender, const QString& addressee, const QString& text);
    // Writes the records still waiting, if any.
    void writeWaiting();
    // Where the next record will begin in the file: its size now, or -1 while records
    // wait for a full disk (their place is not known until they are written).
    qint64 nextRecordAt() const;
    QString path() const;

private:
    void reportError(const QString& error);

    const DataFolder& folder;
    const Clock& clock;
    StatusBoard& status;
    LineAppender lines;
};
