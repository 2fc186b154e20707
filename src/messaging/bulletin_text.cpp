/*
 * Checks a bulletin's text in a fixed order and returns only the first problem it finds, then
 * builds the information field with no message number.
 */
#include "messaging/bulletin_text.h"

#include "messaging/aprs_text.h"

Words bulletinTextProblem(const QString& text) {
    if (text.trimmed().isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "The bulletin has no text"));
    // The limit counts UTF-8 bytes, not characters: 34 two-byte letters make 68 bytes and are
    // refused.
    const qsizetype bytes = utf8Length(text);
    if (bytes > maxBulletinTextBytes)
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "The bulletin is %1 bytes long; at most %2 fit"),
            {Words::plain(QString::number(bytes)),
             Words::plain(QString::number(maxBulletinTextBytes))});
    if (text.contains(u'{'))
        return Words::say(QT_TRANSLATE_NOOP("Words", "A bulletin cannot hold \"{\""));
    if (text.contains(u'|') || text.contains(u'~'))
        return Words::say(QT_TRANSLATE_NOOP("Words", "A bulletin cannot hold \"|\" or \"~\""));
    for (const QChar c : text) {
        // Tabs and line ends fall under Other_Control too, so such text is refused here rather
        // than cleaned as cleanTypedText does.
        if (c.category() == QChar::Other_Control) // C0, DEL and C1
            return Words::say(
                QT_TRANSLATE_NOOP("Words", "A bulletin cannot hold control characters"));
    }
    return {};
}

QString bulletinPayload(const BulletinAddress& address, const QString& text) {
    return QLatin1Char(':') + padr(address.addressee(), 9) + QLatin1Char(':') + text;
}
