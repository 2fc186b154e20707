// The main window at the sizes of real screens, from the keyboard, and with the fonts it
// names replaced by close substitutes.
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>

class TestWindowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }
    void everyControlFitsAtScreenSizes_data();
    void everyControlFitsAtScreenSizes();
    void conversationTakesTheExtraSpace();
    void tabWalksTheControlsInReadingOrder();
    void sizePlaceAndSplittersAreRemembered();
    void statusLineKeepsOneLine();
    void contactKeysAddAndDelete();
    void namedFontsFallBackToCloseSubstitutes_data();
    void namedFontsFallBackToCloseSubstitutes();
};

namespace {
const char* const controlNames[] = {"Label1", "List1",    "Command1",     "Command3",     "Image1",
                                    "Label2", "Command2", "RichTextBox2", "RichTextBox1", "Label3",
                                    "Label5", "Label4",   "Text1",        "status"};

struct Window {
    TempFolder tmp;
    WindowWithStation form{tmp.folder()};
    Window() {
        // A call sign of its own: at the first start Setup would open over the window.
        tmp.write(QStringLiteral("tarnby.ini"), "HOME_CALLSIGN=G4XYZ\r\n");
        tmp.write(QStringLiteral("contacts.lst"),
                  "\"DL1ABC\",\"Anna\",\"\"\r\n\"PA3QRS\",\"Pieter\",\"\"\r\n");
        form.Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    template <typename W> W* find(const char* name) {
        return form.findChild<W*>(QLatin1String(name));
    }
    QRect placeOf(const char* name) {
        QWidget* control = find<QWidget>(name);
        return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
    }
};
} // namespace

void TestWindowLayout::everyControlFitsAtScreenSizes_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(0, 0); // the window keeps its minimum
    QTest::newRow("1024x600 less a panel and title") << QSize(1024, 540);
    QTest::newRow("1280x720 less a panel") << QSize(1280, 680);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestWindowLayout::everyControlFitsAtScreenSizes() {
    QFETCH(QSize, size);
    Window w;
    w.form.resize(size);
    if (!size.isNull())
        QTRY_COMPARE(w.form.size(), size); // the window's minimum lets it be this small
    QTRY_VERIFY(w.form.centralWidget()->geometry().isValid());
    const QRect inside = w.form.centralWidget()->geometry();
    for (const char* name : controlNames) {
        const QRect place = w.placeOf(name);
        QVERIFY2(place.width() > 0 && place.height() > 0, name);
        QVERIFY2(inside.contains(place), name);
        for (const char* other : controlNames)
            if (qstrcmp(name, other) < 0)
                QVERIFY2(!place.intersects(w.placeOf(other)),
                         qPrintable(QStringLiteral("%1 overlaps %2").arg(name, other)));
    }
    // The labels show their whole captions.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        auto* label = w.find<QLabel>(name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
}

void TestWindowLayout::conversationTakesTheExtraSpace() {
    Window w;
    w.form.resize(1024, 600);
    QTRY_COMPARE(w.form.size(), QSize(1024, 600));
    const QSize small = w.find<QWidget>("RichTextBox1")->size();
    w.form.resize(1600, 1000);
    QTRY_COMPARE(w.form.size(), QSize(1600, 1000));
    const QSize large = w.find<QWidget>("RichTextBox1")->size();
    QCOMPARE(large.width() - small.width(), 576);
    QCOMPARE(large.height() - small.height(), 400);
    QCOMPARE(w.find<QWidget>("Image1")->size(), QSize(120, 120));
}

void TestWindowLayout::sizePlaceAndSplittersAreRemembered() {
    QSettings(QStringLiteral("tarnby"), QStringLiteral("window")).clear();
    QList<int> sizes;
    {
        Window first;
        QVERIFY(first.form.width() <= 1024 && first.form.height() <= 560); // the first run
        first.form.resize(900, 520);
        QTRY_COMPARE(first.form.size(), QSize(900, 520));
        auto* split = first.find<QSplitter>("mainSplitter");
        split->setSizes({300, 580});
        sizes = split->sizes();
        first.form.close();
    }
    Window second;
    QTRY_COMPARE(second.form.size(), QSize(900, 520));
    QCOMPARE(second.find<QSplitter>("mainSplitter")->sizes(), sizes);
    QSettings(QStringLiteral("tarnby"), QStringLiteral("window")).clear();
}

void TestWindowLayout::statusLineKeepsOneLine() {
    Window w;
    const int width = w.form.width();
    auto* status = w.find<QLabel>("status");
    const int height = status->height();
    w.form.station().statusBoard().setStatus(QStringLiteral("First event"));
    w.form.station().statusBoard().setStatus(QStringLiteral("A long event\nover two lines ") +
                                             QString(400, 'x'));
    QVERIFY(!status->text().contains(QLatin1Char('\n')));
    QVERIFY(status->text().startsWith(QStringLiteral("A long event over two lines")));
    // The earlier event stands in the tooltip, under the latest.
    const QStringList tip = status->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(tip.size(), 2);
    QVERIFY(tip[1].endsWith(QStringLiteral("First event")));
    // The layout does not move.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(w.form.width(), width);
    QCOMPARE(status->height(), height);
}

void TestWindowLayout::tabWalksTheControlsInReadingOrder() {
    Window w;
    QStringList chain;
    QWidget* at = w.find<QWidget>("List1");
    do {
        if (at->focusPolicy() & Qt::TabFocus && at->isVisible())
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != w.find<QWidget>("List1"));
    // The menu bar is reached with Alt; the indicator and the labels take no focus.
    QCOMPARE(chain, (QStringList{"List1", "Command1", "Command3", "RichTextBox2", "Command2",
                                 "RichTextBox1", "otherConversations", "addStation"}));
}

void TestWindowLayout::contactKeysAddAndDelete() {
    Window w;
    ScriptedPrompter prompter;
    w.form.setPrompter(&prompter);
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    auto* list = w.find<QListWidget>("List1");
    list->setFocus();

    // Ctrl+N asks for a call sign (an empty answer adds nothing).
    QTest::keyClick(list, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY(prompter.asked.first().startsWith(QStringLiteral("Add Contact|Enter Callsign")));

    // Delete in the list asks about the chosen contact; in the compose box it edits text.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(prompter.asked.size(), 2);
    QVERIFY2(prompter.asked.last().contains(QStringLiteral("PA3QRS")),
             qPrintable(prompter.asked.last()));
    auto* compose = w.find<QTextEdit>("RichTextBox2");
    compose->setFocus();
    compose->setPlainText(QStringLiteral("ab"));
    compose->moveCursor(QTextCursor::Start);
    QTest::keyClick(compose, Qt::Key_Delete);
    QCOMPARE(compose->toPlainText(), QStringLiteral("b"));
    QCOMPARE(prompter.asked.size(), 2);
}

void TestWindowLayout::namedFontsFallBackToCloseSubstitutes_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("substitute");
    QTest::newRow("Comic Sans MS") << fonts::comicSans << "Comic Neue";
    QTest::newRow("MS Sans Serif") << fonts::msSansSerif << "Liberation Sans";
    QTest::newRow("Arial") << fonts::arial << "Liberation Sans";
    QTest::newRow("Verdana") << fonts::verdana << "DejaVu Sans";
}

void TestWindowLayout::namedFontsFallBackToCloseSubstitutes() {
    QFETCH(QString, named);
    QFETCH(QString, substitute);
    if (QFontDatabase::families().contains(named))
        QSKIP("the named font itself is installed");
    if (!QFontDatabase::families().contains(substitute))
        QSKIP(qPrintable(substitute + QStringLiteral(" is not installed (scripts/install-deps)")));
    QCOMPARE(QFontInfo(QFont(named)).family(), substitute);
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
