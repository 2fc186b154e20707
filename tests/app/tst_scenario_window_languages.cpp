// The window, Setup and the archive viewer in another language on a 1024×600 screen:
// every control shows its whole text, and under a pseudo-translation (every text wrapped
// in [ ], accented and 40 % longer) no text a person reads is left in English. German and
// Japanese load through LANGUAGE as the program does. With TARNBY_SHOTS_DIR set, each
// window is saved there as <language>-<window>.png (scripts/screenshots --languages).
//
//   TARNBY_WINDOW_LANGUAGE=pseudo|de|ja tst_scenario_window_languages
#include "app/window_language.h"
#include "base/line_file.h"
#include "temp_folder.h"
#include "transport/uiview32/uiview32_automation.h"
#include "window_with_station.h"
#include "xvfb_session.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

namespace {

QString language() {
    return qEnvironmentVariable("TARNBY_WINDOW_LANGUAGE", QStringLiteral("pseudo"));
}
bool pseudo() {
    return language() == QLatin1String("pseudo");
}

// What a person reads that needs no translation: names of programs and protocols, call
// signs, the fixture's own data, numbers, device names and the languages' own names.
bool needsNoTranslation(const QString& shown) {
    static const QRegularExpression plain(QStringLiteral(
        R"(^[\s\d\W]*$|^(Tarnby|APRS|APRS-IS|AGW|KISS|UI-View32|iGate|gpsd|Dire Wolf|WIDE\S*|)"
        R"(Deutsch|English|Español|Français|Italiano|Português \(Brasil\)|日本語|)"
        R"([A-Z0-9]{1,6}(-\d{1,2})?|Anna|Pieter|Any luck with the new antenna\?|)"
        R"(Yes - 5 dB better on 2 m|https?://\S+|\S+:\d+|/dev/\S+)$)"));
    QString bare = shown;
    bare.remove(QLatin1Char('&'));
    return plain.match(bare.trimmed()).hasMatch();
}

QString withoutTags(QString text) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return text.remove(tag).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
}

struct Reading {
    QStringList english; // texts left in English (pseudo only)
    QStringList cut;     // controls narrower than their text
    void read(const QString& where, const QString& text) {
        const QString shown = withoutTags(text).trimmed();
        if (pseudo() && !shown.isEmpty() && !shown.contains(QLatin1String("~]")) &&
            !needsNoTranslation(shown))
            english << QStringLiteral("%1: \"%2\"").arg(where, shown);
    }
    void menus(const QString& where, const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            read(where + QStringLiteral(" menu"), action->text());
            read(where + QStringLiteral(" menu tip"),
                 action->toolTip() == action->text().remove(QLatin1Char('&')) ? QString()
                                                                              : action->toolTip());
            if (action->menu())
                menus(where, action->menu()->actions());
        }
    }
    // Every text of `top` and its visible controls; controls too narrow for their text.
    void window(const QString& name, QWidget* top) {
        read(name + QStringLiteral(" title"), top->windowTitle());
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            if (!w->isVisibleTo(top) || w->window() != top)
                continue;
            const QString where =
                name + QLatin1Char('/') +
                (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
            read(where + QStringLiteral(" tip"), w->toolTip());
            read(where + QStringLiteral(" accessible name"), w->accessibleName());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                read(where, label->text());
                if (!label->text().isEmpty() && !label->wordWrap() &&
                    label->width() + 1 < label->sizeHint().width())
                    cut << QStringLiteral("%1 (%2 < %3)")
                               .arg(where)
                               .arg(label->width())
                               .arg(label->sizeHint().width());
                if (label->wordWrap() &&
                    label->height() + 1 < label->heightForWidth(label->width()))
                    cut << QStringLiteral("%1 (height %2 < %3)")
                               .arg(where)
                               .arg(label->height())
                               .arg(label->heightForWidth(label->width()));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                read(where, button->text());
                if (!button->text().isEmpty() &&
                    button->width() + 1 < button->minimumSizeHint().width())
                    cut << QStringLiteral("%1 (%2 < %3)")
                               .arg(where)
                               .arg(button->width())
                               .arg(button->minimumSizeHint().width());
            } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                read(where, box->title());
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                read(where + QStringLiteral(" placeholder"), edit->placeholderText());
            } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
                read(where + QStringLiteral(" placeholder"), text->placeholderText());
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    read(where + QStringLiteral(" choice"), combo->itemText(i));
            } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    read(where + QStringLiteral(" heading"),
                         view->model()->headerData(c, Qt::Horizontal).toString());
            }
        }
        if (auto* bar = top->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            menus(name, bar->actions());
    }
};

void save(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("TARNBY_SHOTS_DIR");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, language(), name)));
}

} // namespace

class TestWindowLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsReadWhole() {
        TempFolder tmp;
        tmp.write(
            QStringLiteral("tarnby.ini"),
            "HOME_CALLSIGN=G4XYZ\r\nCOMMS_TYPE=Internet\r\nNET_HOST=127.0.0.1\r\nNET_PORT=1\r\n"
            "MINIMIZE_ON_STARTUP=false\r\n");
        tmp.write(QStringLiteral("contacts.lst"),
                  "\"DL1ABC\",\"Anna\",\"\"\r\n\"PA3QRS\",\"Pieter\",\"\"\r\n");
        tmp.write(
            QStringLiteral("message.arc"),
            "#2026-12-10 19:02:11#,\"G4XYZ\",\"EI7MNO\",\"Any luck with the new antenna?\"\r\n"
            "#2026-12-10 19:04:40#,\"EI7MNO\",\"G4XYZ\",\"Yes - 5 dB better on 2 m\"\r\n");
        WindowWithStation window(tmp.folder());
        window.station().links().setUiView32Factory([] { return nullptr; });
        window.Form_Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // 1024×600 less a panel and a title bar: the window's minimum lets it be this small.
        window.resize(1024, 540);
        QTRY_COMPARE(window.size(), QSize(1024, 540));

        Reading reading;
        reading.window(QStringLiteral("main window"), &window);
        save(&window, QStringLiteral("main-window"));

        window.menuSetup_Click();
        auto* setup = window.findChild<QDialog*>(QStringLiteral("setup"));
        QVERIFY(setup);
        QVERIFY(QTest::qWaitForWindowExposed(setup));
        const QSize screen = setup->screen()->availableGeometry().size();
        // Setup fits the screen; what does not fit scrolls.
        QTRY_VERIFY2(
            setup->frameGeometry().width() <= screen.width() &&
                setup->frameGeometry().height() <= screen.height(),
            qPrintable(QStringLiteral("Setup is %1×%2").arg(setup->width()).arg(setup->height())));
        reading.window(QStringLiteral("Setup"), setup);
        save(setup, QStringLiteral("setup"));
        setup->close();

        window.menuArchive_Click();
        auto* archive = window.findChild<QWidget*>(QStringLiteral("MessageArchive"));
        QVERIFY(archive);
        QVERIFY(QTest::qWaitForWindowExposed(archive));
        reading.window(QStringLiteral("archive"), archive);
        save(archive, QStringLiteral("archive"));

        for (const QString& left : reading.english + reading.cut)
            qWarning("%s", qPrintable(left));
        QVERIFY2(reading.english.isEmpty(), qPrintable(QStringLiteral("left in English:\n") +
                                                       reading.english.join(QLatin1Char('\n'))));
        QVERIFY2(reading.cut.isEmpty(),
                 qPrintable(QStringLiteral("cut off:\n") + reading.cut.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv) {
    // A small laptop's screen.
    XvfbSession session;
    const QString whyNot = session.start(QStringLiteral("1024x600x24"));
    if (!whyNot.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempFolder settings;
    if (pseudo()) {
        auto* catalogue = new QTranslator(&app);
        if (!catalogue->load(QStringLiteral(":/i18n/tarnby_pseudo.qm")))
            qFatal("no pseudo-translation built in");
        QCoreApplication::installTranslator(catalogue);
    } else {
        settings.write(QStringLiteral("tarnby.ini"),
                       QStringLiteral("LANGUAGE=%1\r\n").arg(language()).toUtf8());
        if (speakLanguage(app, settings.folder()) != language())
            qFatal("the window does not speak %s", qPrintable(language()));
    }
    TestWindowLanguages test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scenario_window_languages.moc"
