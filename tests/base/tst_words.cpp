/*
 * Checks Words, a sentence with arguments that can be rendered in English, through the installed
 * translators, or through a given lookup. Each argument is itself a Words or plain text, and a
 * nested sentence is translated on its own. A "%2" inside an argument stays literal. TwoSentences
 * stands in for a catalogue and answers only in Words::context and for two source sentences.
 */
#include "base/words.h"

#include <QTest>
#include <QTranslator>

// A translator that knows two sentences, standing in for a loaded catalogue.
class TwoSentences : public QTranslator {
public:
    // The translator reports itself non-empty even though it loaded no file.
    bool isEmpty() const override { return false; }
    // An empty return means no translation, and the sentence falls back to English. "%n" is left
    // in the text for the caller to fill with n.
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (QByteArray(context) != Words::context)
            return {};
        if (QByteArray(source) == "Not sent to %1: %2")
            return QStringLiteral("Nicht an %1 gesendet: %2");
        // Only n == 1 takes the singular.
        if (QByteArray(source) == "%n message(s) waiting")
            return n == 1 ? QStringLiteral("%n Nachricht wartet")
                          : QStringLiteral("%n Nachrichten warten");
        return {};
    }
};

class TestWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void englishFillsArgumentsOnce() {
        // An argument holding "%2" is not filled again.
        const Words words = Words::say("Not sent to %1: %2", {Words::plain(QStringLiteral("N0%2")),
                                                              Words::say("No link is up")});
        // The arguments are filled in one pass, so the "%2" inside "N0%2" stays literal.
        QCOMPARE(words.english(), QStringLiteral("Not sent to N0%2: No link is up"));
    }
    void englishPlural() {
        // In English, "(s)" vanishes for 1 and becomes "s" for any other count, including 0.
        QCOMPARE(Words::counted("%n message(s) waiting", 1).english(),
                 QStringLiteral("1 message waiting"));
        QCOMPARE(Words::counted("%n message(s) waiting", 3).english(),
                 QStringLiteral("3 messages waiting"));
        QCOMPARE(Words::counted("%n message(s) waiting", 0).english(),
                 QStringLiteral("0 messages waiting"));
    }
    void translatedWithFallback() {
        TwoSentences german;
        // The translator is installed for the whole application and removed before the test ends,
        // so translations do not leak into other tests.
        QCoreApplication::installTranslator(&german);
        // The outer sentence is translated, the inner one has no translation and stays English.
        const Words words =
            Words::say("Not sent to %1: %2",
                       {Words::plain(QStringLiteral("N0CALL")), Words::say("No link is up")});
        QCOMPARE(words.translated(), QStringLiteral("Nicht an N0CALL gesendet: No link is up"));
        QCOMPARE(Words::counted("%n message(s) waiting", 1).translated(),
                 QStringLiteral("1 Nachricht wartet"));
        QCOMPARE(Words::counted("%n message(s) waiting", 4).translated(),
                 QStringLiteral("4 Nachrichten warten"));
        // Without a translation a counted sentence keeps the English plural.
        QCOMPARE(Words::counted("%n file(s) kept", 2).translated(), QStringLiteral("2 files kept"));
        QCoreApplication::removeTranslator(&german);
        // With the translator removed, the translated form equals the English one.
        QCOMPARE(words.translated(), words.english());
    }
    void lookupOfOneLanguage() {
        const Words words = Words::say("Not sent to %1: %2", {Words::plain(QStringLiteral("A")),
                                                              Words::plain(QStringLiteral("B"))});
        // The lookup receives the source and count, and its "%2 / %1" reorders the arguments. An
        // empty lookup gives English, a default-constructed Words is empty, and equal sentences
        // built from equal arguments compare equal.
        QCOMPARE(words.in([](const char*, int) { return QStringLiteral("%2 / %1"); }),
                 QStringLiteral("B / A"));
        QCOMPARE(words.in({}), words.english());
        QVERIFY(Words().isEmpty());
        QVERIFY(words == Words::say("Not sent to %1: %2", {Words::plain(QStringLiteral("A")),
                                                           Words::plain(QStringLiteral("B"))}));
    }
};

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
