/*
 * Reads and writes call lists through the setting list format and checks the calls a group may
 * use: groupCallProblem() checks the spelling, and isGenericGroupCall() flags names that many nets
 * share.
 */
#include "messaging/group_calls.h"

#include "base/setting_schema.h"
#include "messaging/aprs_text.h"

#include <QSet>

QStringList readCallList(const QString& text) {
    return settingschema::readList(text);
}

QString writeCallList(const QStringList& calls) {
    return settingschema::writeList(calls);
}

Words groupCallProblem(const QString& call) {
    if (call.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "the call is empty"));
    // Length is checked before the characters, so a call of 10 characters that also holds a bad
    // character reports its length.
    if (call.size() > 9)
        return Words::say(QT_TRANSLATE_NOOP("Words", "%1 is longer than 9 characters"),
                          {Words::plain(call)});
    for (const QChar c : call) {
        // Only ASCII letters, digits and "-" pass; lower case is accepted here, while a letter
        // such as "Ä" is refused.
        const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                             (c >= u'0' && c <= u'9') || c == u'-';
        if (!allowed)
            return Words::say(QT_TRANSLATE_NOOP("Words", "%1 holds \"%2\": only letters, digits "
                                                         "and \"-\" may be used"),
                              {Words::plain(call), Words::plain(QString(c))});
    }
    return {};
}

bool isGenericGroupCall(const QString& call) {
    static const QSet<QString> generic{
        QStringLiteral("NET"),    QStringLiteral("EOC"),   QStringLiteral("TAC"),
        QStringLiteral("ARES"),   QStringLiteral("RACES"), QStringLiteral("CQ"),
        QStringLiteral("ALL"),    QStringLiteral("QST"),   QStringLiteral("SKYWARN"),
        QStringLiteral("EMCOMM"), QStringLiteral("BASE"),  QStringLiteral("CMD"),
        QStringLiteral("TEST"),   QStringLiteral("GROUP"), QStringLiteral("HQ"),
    };
    // The call is upper-cased and passed through stripSSID before the lookup, so letter case does
    // not matter.
    const QString bare = stripSSID(call.toUpper());
    // "TAC1", "NET2": a generic word with a number is just as common.
    QString word = bare;
    // Trailing digits are cut off: "TAC12" is looked up both as "TAC12" and as "TAC"; a call made
    // only of digits leaves an empty word, which is not in the set.
    while (!word.isEmpty() && word.back().isDigit())
        word.chop(1);
    return generic.contains(bare) || generic.contains(word);
}
