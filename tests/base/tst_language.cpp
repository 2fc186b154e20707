// Which language a LANGUAGE value speaks on a system with given UI languages, and where
// its catalogue is.
#include "base/language.h"

#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the LANGUAGE setting, a system locale name and the code resolvedLanguage must
    // return. A setting that is among the offered codes is used as given. An empty setting is
    // resolved from the system locale, first by language and country and then by language alone. A
    // setting that is not offered is treated like an empty one.
    void resolves_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("system"); // a locale name for QLocale
        QTest::addColumn<QString>("spoken");
        QTest::newRow("set, whatever the system") << "ja"
                                                  << "de_DE"
                                                  << "ja";
        QTest::newRow("set to Brazilian Portuguese") << "pt_BR"
                                                     << "en_US"
                                                     << "pt_BR";
        QTest::newRow("empty: the system's language") << ""
                                                      << "fr_FR"
                                                      << "fr";
        QTest::newRow("empty: language and country") << ""
                                                     << "pt_BR"
                                                     << "pt_BR";
        QTest::newRow("empty: by language alone") << ""
                                                  << "de_AT"
                                                  << "de";
        // pt_BR is the only Portuguese among the offered codes checked below, and this row expects
        // a Portugal locale to resolve to it.
        QTest::newRow("empty: Portuguese of Portugal") << ""
                                                       << "pt_PT"
                                                       << "pt_BR";
        QTest::newRow("empty: Japanese") << ""
                                         << "ja_JP"
                                         << "ja";
        // Russian is not offered, so the row expects the fallback en.
        QTest::newRow("empty: not offered") << ""
                                            << "ru_RU"
                                            << "en";
        // The C locale names no offered language, so it falls back to en as well.
        QTest::newRow("empty: C locale") << ""
                                         << "C"
                                         << "en";
        QTest::newRow("not offered: as empty") << "xx"
                                               << "es_MX"
                                               << "es";
        // "DE" differs only in case from the offered "de", and the row expects it to count as not
        // offered. The Italian system locale then decides.
        QTest::newRow("spelled otherwise: as empty") << "DE"
                                                     << "it_IT"
                                                     << "it";
    }
    void resolves() {
        QFETCH(QString, setting);
        QFETCH(QString, system);
        QFETCH(QString, spoken);
        // The locale name is turned into a QLocale, so "C" yields the C locale rather than a named
        // one.
        QCOMPARE(language::resolvedLanguage(setting, QLocale(system)), spoken);
    }

    void offersEachLanguageByItsOwnName() {
        QStringList codes;
        for (const settingschema::Choice& entry : language::offered())
            codes.append(QLatin1String(entry.value));
        // This comparison fixes the order of the offered codes, which is why index 2 on the next
        // line is the Japanese entry. That label is compared as UTF-8 in its own script.
        QCOMPARE(codes, (QStringList{"en", "de", "ja", "es", "it", "pt_BR", "fr"}));
        QCOMPARE(QString::fromUtf8(language::offered()[2].label), QStringLiteral("日本語"));
        // An empty code is never offered, which sends an empty setting to the system's language.
        QVERIFY(!language::isOffered(u""));
        // The catalogue path is the ":/i18n/tarnby_" prefix, then the code, then ".qm".
        QCOMPARE(language::catalogueResource(QStringLiteral("pt_BR")),
                 QStringLiteral(":/i18n/tarnby_pt_BR.qm"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
