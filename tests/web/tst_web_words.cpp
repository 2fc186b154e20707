/*
 * Checks how the browser face picks and renders its language. webwords::offered maps a requested
 * language code to one that is offered, with "en" as the fallback. WebWords loads catalogues from
 * a folder and turns a Words sentence or a caption into text for a language. It falls back to the
 * English text whenever the catalogue is missing, does not hold that entry, or the language is
 * another one.
 */
#include "web/web_words.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The fixture catalogue (words/tarnby_de.ts, made a .qm at build time) knows two
// sentences and one caption in German.
class TestWebWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyOfferedLanguagesAreTaken_data() {
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QString>("taken");
        QTest::newRow("German") << QByteArray("de") << QStringLiteral("de");
        QTest::newRow("Brazilian") << QByteArray("pt_BR") << QStringLiteral("pt_BR");
        // Only exact codes are taken. A region variant, different letter case, a path or an
        // oversized value all become "en".
        QTest::newRow("a region the page matches itself")
            << QByteArray("de-AT") << QStringLiteral("en");
        QTest::newRow("letter case") << QByteArray("DE") << QStringLiteral("en");
        QTest::newRow("unknown") << QByteArray("xx") << QStringLiteral("en");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("en");
        QTest::newRow("a path") << QByteArray("../de") << QStringLiteral("en");
        // 4096 bytes, to check that overlong input is rejected rather than looked up.
        QTest::newRow("long") << QByteArray(4096, 'd') << QStringLiteral("en");
    }
    void onlyOfferedLanguagesAreTaken() {
        QFETCH(QByteArray, asked);
        QFETCH(QString, taken);
        QCOMPARE(webwords::offered(asked), taken);
    }

    void missingCatalogueIsEnglish() {
        // Built on a temp folder that holds no catalogues, so every load fails.
        WebWords words(QDir::temp().filePath(QStringLiteral("tarnby-no-catalogues-here")));
        // A sentence nests plain text and another sentence in its placeholders. Its English form
        // is the expected result when no catalogue is available.
        const Words sentence =
            Words::say("Not sent to %1: %2",
                       {Words::plain(QStringLiteral("N0CALL")), Words::say("No link is up")});
        QCOMPARE(words.word(sentence, QStringLiteral("de")), sentence.english());
        QCOMPARE(words.caption("Call sign", QStringLiteral("de")), QStringLiteral("Call sign"));
        // Asked again: the failed load is remembered, still English.
        QCOMPARE(words.word(sentence, QStringLiteral("de")), sentence.english());
    }

    void translatedWhereTheCatalogueHasIt() {
        // TARNBY_TEST_CATALOGUES is a build-defined folder path. The test skips rather than fails
        // when no .qm was produced.
        if (!QFile::exists(QStringLiteral(TARNBY_TEST_CATALOGUES "/tarnby_de.qm")))
            QSKIP("lrelease was not found at configure time: no fixture catalogue");
        WebWords words(QStringLiteral(TARNBY_TEST_CATALOGUES));
        const Words sentence =
            Words::say("Not sent to %1: %2",
                       {Words::plain(QStringLiteral("N0CALL")), Words::say("No link is up")});
        // The inner sentence has no translation: English inside the German one.
        QCOMPARE(words.word(sentence, QStringLiteral("de")),
                 QStringLiteral("Nicht an N0CALL gesendet: No link is up"));
        // Counted text with n = 3 takes the plural form from the catalogue.
        QCOMPARE(words.word(Words::counted("%n message(s) waiting", 3), QStringLiteral("de")),
                 QStringLiteral("3 Nachrichten warten"));
        QCOMPARE(words.caption("Call sign", QStringLiteral("de")), QStringLiteral("Rufzeichen"));
        // A caption the catalogue lacks comes back as its English source.
        QCOMPARE(words.caption("Port", QStringLiteral("de")), QStringLiteral("Port"));
        // Another language, or one not offered, is English even with German loaded.
        QCOMPARE(words.caption("Call sign", QStringLiteral("fr")), QStringLiteral("Call sign"));
        QCOMPARE(words.word(sentence, QStringLiteral("xx")), sentence.english());
        // English is returned as given, with no catalogue involved.
        QCOMPARE(words.caption("Call sign", QStringLiteral("en")), QStringLiteral("Call sign"));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestWebWords)
#include "tst_web_words.moc"
