#include "transport/agw/agw_receive_log.h"

#include "base/text_bytes.h"

#include <QFileInfo>

QString AgwReceiveLog::lineFor(const QString& description, const QByteArray& frameData) {
    const QByteArray shown = frameData.left(maxDataBytes);
    QByteArray escaped;
    escaped.reserve(shown.size());
    for (char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '"')
            escaped += "<0x" + QByteArray::number(u, 16).rightJustified(2, '0') + '>';
        else
            escaped += c;
    }
    if (frameData.size() > maxDataBytes)
        escaped += "...";
    return QLatin1Char('"') + QStringLiteral("AGW-Winsock error:") + description +
           fromBytes(escaped) + QLatin1Char('"');
}

QString AgwReceiveLog::record(const QString& description, const QByteArray& frameData) {
    const QString& filePath = lines.path();
    if (QFileInfo(filePath).size() >= maxFileBytes) {
        if (fullReported)
            return {};
        fullReported = true;
        return QStringLiteral("%1 holds 1 MiB: further AGW decoding failures are not logged")
            .arg(filePath);
    }
    fullReported = false;
    // A line that cannot be written now is kept and goes out ahead of the next one.
    const QString error = lines.append(lineFor(description, frameData));
    if (error.isEmpty()) {
        errorReported = false;
        return {};
    }
    if (errorReported)
        return {};
    errorReported = true;
    return QStringLiteral("Cannot write %1: %2").arg(filePath, error);
}
