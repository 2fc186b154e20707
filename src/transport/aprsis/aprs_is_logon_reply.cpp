#include "transport/aprsis/aprs_is_logon_reply.h"

#include "base/text_bytes.h"

#include <QStringList>

QString logonReplyStatus(QByteArrayView commentLine) {
    static constexpr QByteArrayView prefix = "# logresp ";
    if (!commentLine.startsWith(prefix))
        return {};
    // The reply is the server's text: control bytes would only garble the status line.
    QString reply = fromBytes(commentLine.data(), commentLine.size()).mid(2);
    for (QChar& c : reply) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    reply = reply.trimmed();
    const QStringList words = reply.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verdict = words.size() > 2 ? words.at(2) : QString();
    const QString status = QStringLiteral("APRS Server: ") + reply;
    if (verdict.startsWith(QLatin1String("unverified")))
        return status + QStringLiteral(". Messages you send will not be relayed: set the "
                                       "validation code for your call sign in Setup.");
    return status;
}
