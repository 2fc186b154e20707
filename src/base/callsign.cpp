/*
 * Checks call signs and addressees, and each check returns Words that say what is wrong or an
 * empty Words when nothing is. callsignProblem expects a call that has already passed through
 * normalizedCallsign, because its letter test accepts upper case only. isReceivedCallsign shares
 * one template between its string and byte forms through the unitOf overloads.
 */
#include "base/callsign.h"

namespace {

bool isLetterOrDigit(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool allLettersOrDigits(const QString& text) {
    for (const QChar c : text) {
        if (!isLetterOrDigit(c))
            return false;
    }
    return true;
}

} // namespace

QString normalizedCallsign(const QString& text) {
    return text.trimmed().toUpper();
}

Words callsignProblem(const QString& call, CallsignRule rule) {
    if (call.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "the call sign is empty"));
    const qsizetype dash = call.indexOf(QLatin1Char('-'));
    const QString base = dash < 0 ? call : call.left(dash);
    // The split is at the first dash, so "A-B-C" gets the SSID "B-C", which the letter-and-digit
    // test below refuses. "A-" gets an empty SSID, which passes that test because an empty text
    // holds no bad character, and the next test catches it.
    const QString ssid = dash < 0 ? QString() : call.mid(dash + 1);
    if (base.isEmpty() || !allLettersOrDigits(base) || (dash >= 0 && !allLettersOrDigits(ssid)))
        return Words::say(QT_TRANSLATE_NOOP("Words", "the call sign \"%1\" must be letters and "
                                                     "digits, with an optional \"-\" and SSID"),
                          {Words::plain(call)});
    if (dash >= 0 && ssid.isEmpty())
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "the call sign \"%1\" has a \"-\" but no SSID"),
            {Words::plain(call)});
    // APRS counts the whole call with its dash, so "N0CALL-10" has 9 characters and passes.
    if (rule == CallsignRule::Aprs) {
        if (call.size() > 9)
            return Words::say(
                QT_TRANSLATE_NOOP("Words", "the call sign \"%1\" is longer than 9 characters"),
                {Words::plain(call)});
        if (ssid.size() > 2)
            return Words::say(
                QT_TRANSLATE_NOOP("Words", "the SSID of \"%1\" is longer than 2 characters"),
                {Words::plain(call)});
        return {};
    }
    if (base.size() > 6)
        return Words::say(QT_TRANSLATE_NOOP("Words", "the call sign \"%1\" is longer than the 6 "
                                                     "characters an AX.25 address holds before "
                                                     "its SSID"),
                          {Words::plain(call)});
    bool isNumber = false;
    // By now the SSID holds only letters and digits: toInt fails on any letter, and the size test
    // refuses a padded "007". "07" passes as 7 and "16" fails.
    const int number = ssid.toInt(&isNumber);
    if (dash >= 0 && (!isNumber || number > 15 || ssid.size() > 2))
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "the SSID of \"%1\" is not a number from 0 to 15 (AX.25)"),
            {Words::plain(call)});
    return {};
}

namespace {

char16_t unitOf(QChar c) {
    return c.unicode();
}
char16_t unitOf(char c) {
    // The byte goes through uchar, so a byte of 0x80 or above becomes a unit above 0x7F, outside
    // every accepted range, and never a negative value.
    return char16_t(uchar(c));
}

template <typename Text> bool keepsReceivedCallRules(Text call) {
    if (call.isEmpty() || call.size() > longestAddressee || unitOf(call.front()) == u'-' ||
        unitOf(call.back()) == u'-')
        return false;
    for (const auto c : call) {
        const char16_t u = unitOf(c);
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                        (u >= u'0' && u <= u'9') || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool isReceivedCallsign(QStringView call) {
    return keepsReceivedCallRules(call);
}

bool isReceivedCallsign(QByteArrayView call) {
    return keepsReceivedCallRules(call);
}

Words addresseeProblem(const QString& addressee) {
    if (addressee.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "the addressee is empty"));
    for (const QChar c : addressee) {
        // Characters are checked before the length, so a long addressee with a blank reports the
        // blank. Once every character is ASCII, size() counts characters.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || c == u':')
            return Words::say(QT_TRANSLATE_NOOP("Words", "the addressee holds a blank, \":\" or a "
                                                         "character that is not printable ASCII"));
    }
    if (addressee.size() > longestAddressee)
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "the addressee \"%1\" is longer than %2 characters"),
            {Words::plain(addressee), Words::plain(QString::number(longestAddressee))});
    return {};
}
