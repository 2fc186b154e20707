// The built-in guide in the window's language: by language and country, else by language
// alone, else English. The test carries guides of its own for languages the program has
// none in, so the real guides never stand in the way.
#include "ui/help_window.h"

#include <QTest>
#include <QTextBrowser>

class TestHelpWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The English guide lives in the window's resources (the main window loads them).
    void initTestCase() { Q_INIT_RESOURCE(ui); }
    void guideOfTheWindowsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("heading"); // the guide's first line
        QTest::newRow("language and country") << "de_CH"
                                              << "Swiss German guide";
        QTest::newRow("language alone") << "ko_KR"
                                        << "Korean guide";
        QTest::newRow("none: English") << "ru_RU"
                                       << "Tarnby";
    }
    void guideOfTheWindowsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, heading);
        QLocale::setDefault(QLocale(locale));
        HelpWindow window;
        auto* text = window.findChild<QTextBrowser*>(QStringLiteral("helpText"));
        QVERIFY(text);
        QVERIFY2(text->toPlainText().startsWith(heading), qPrintable(text->toPlainText().left(80)));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
