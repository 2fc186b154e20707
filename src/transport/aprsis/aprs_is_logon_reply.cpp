#include "transport/aprsis/aprs_is_logon_reply.h"

#include "base/text_bytes.h"

#include <QStringList>

namespace {
constexpr QByteArrayView prefix = "# logresp ";

// The reply without its "# ", control bytes made blanks (they would only garble the
// status line).
QString replyText(QByteArrayView commentLine) {
    QString reply = fromBytes(commentLine.data(), commentLine.size()).mid(2);
    for (QChar& c : reply) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return reply.trimmed();
}

bool unverified(const QString& reply) {
    const QStringList words = reply.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() > 2 && words.at(2).startsWith(QLatin1String("unverified"));
}
} // namespace

bool isUnverifiedLogonReply(QByteArrayView commentLine) {
    return commentLine.startsWith(prefix) && unverified(replyText(commentLine));
}

Words logonReplyWords(QByteArrayView commentLine) {
    if (!commentLine.startsWith(prefix))
        return {};
    const QString reply = replyText(commentLine);
    if (unverified(reply))
        return Words::say(QT_TRANSLATE_NOOP("Words", "APRS Server: %1. Messages you send will not "
                                                     "be relayed: set the validation code for "
                                                     "your call sign (NET_VALIDATION_CODE) in the "
                                                     "settings."),
                          {Words::plain(reply)});
    return Words::say(QT_TRANSLATE_NOOP("Words", "APRS Server: %1"), {Words::plain(reply)});
}

QString logonReplyStatus(QByteArrayView commentLine) {
    return logonReplyWords(commentLine).english();
}
