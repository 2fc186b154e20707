// The setup dialog, opened from the main window's menu against a real settings file.
#include "base/line_file.h"
#include "console/remote_console.h"
#include "console/telnet_server.h"
#include "fake_uiview32.h"
#include "isolated_user_settings.h"
#include "recording_link.h"
#include "transport/uiview32/uiview32_link.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The default settings file. COMMS_TYPE=NONE is not one of the combo's items, yet it is shown as
// stored, and UIVIEW32=true makes start-up try to register.
const QStringList defaultFile{QStringLiteral("COMMS_TYPE=NONE"), QStringLiteral("UNPROTO=WIDE2-2"),
                              QStringLiteral("UIVIEW32=true")};

// The main window on a settings file holding `lines`, its setup dialog open.
struct DialogFixture {
    // Writes the ini file, builds the window, then sets the UI-View32 factory before Form_Load so
    // that start-up already sees it. With otherProgram, FakeUiView32 stands for the other program;
    // without it, the factory returns null as if the program were absent. menuSetup_Click then
    // opens the dialog, or reuses it if start-up already opened it.
    explicit DialogFixture(const QStringList& lines = defaultFile, bool otherProgram = false) {
        QVERIFY(dir.isValid());
        QCOMPARE(linefile::replace(iniPath(), lines), QString());
        window = std::make_unique<WindowWithStation>(DataFolder(dir.path()));
        if (otherProgram)
            window->station().links().setUiView32Factory(
                [] { return std::make_unique<FakeUiView32>(); });
        else
            window->station().links().setUiView32Factory([] { return nullptr; });
        window->Form_Load();
        window->menuSetup_Click();
        // Looked up by object name "setup"; both the start-up note test and the reopen tests rely
        // on there being only one such dialog.
        dialog = window->findChild<QDialog*>(QStringLiteral("setup"));
        QVERIFY(dialog);
    }
    QString iniPath() const { return dir.filePath(QStringLiteral("tarnby.ini")); }
    QStringList fileLines() const { return linefile::read(iniPath()).lines; }
    // Raw bytes, used to prove that a refused save left the file byte-for-byte unchanged; empty if
    // the file is missing.
    QByteArray fileBytes() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // qFatal aborts the whole run when a control is missing, so renaming an object name in the
    // dialog fails loudly instead of causing a null dereference later.
    template <typename W> W* field(const char* name) const {
        auto* widget = dialog->findChild<W*>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* text(const char* name) const { return field<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return field<QCheckBox>(name); }
    // "Combo1" is the Communication Type combo; its line edit is typed into, so the combo is
    // editable and accepts text not in its list.
    QComboBox* combo() const { return field<QComboBox>("Combo1"); }
    void click(const char* button) const { field<QPushButton>(button)->click(); }
    // Types into a field as the user would, replacing what stood there.
    void type(QLineEdit* edit, const QString& typed) const {
        // Clearing first and then sending key events makes the dialog react as to real input;
        // builtInPasswordNote, for example, hides and shows while the password is typed.
        edit->clear();
        QTest::keyClicks(edit, typed);
    }

    // Declared first, so it is destroyed last, after the window that reads and writes the ini file
    // inside it.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    // QPointer clears itself when the dialog object is destroyed, so the tests can wait on
    // !f.dialog to see the dialog closed and gone.
    QPointer<QDialog> dialog;
};

// The caption shown beside a field of a panel.
QString captionOf(QWidget* field) {
    // Walks up from the field, because a field may sit inside a container, such as a secret beside
    // its Show box. At each level it asks the parent's QFormLayout for the label of that row and
    // returns the first label found, or an empty string.
    for (QWidget* w = field; w; w = w->parentWidget()) {
        auto* form =
            qobject_cast<QFormLayout*>(w->parentWidget() ? w->parentWidget()->layout() : nullptr);
        if (form) {
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(w)))
                return label->text();
        }
    }
    return {};
}

// Starts at the parent and returns the title of the nearest enclosing QGroupBox, or an empty
// string when there is none.
QString panelOf(QWidget* field) {
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return box->title();
    return {};
}

} // namespace

class TestSetupDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Isolates per-user settings before any fixture runs Form_Load, which may register the add-on.
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        isolateUserSettings(settingsDir.path());
    }

    // The dialog is shown non-modally, and each field is checked for its default value, its panel
    // and the caption of its form row.
    void showsTheSettings() {
        DialogFixture f;
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Setup"));
        QVERIFY(f.dialog->isVisible());
        QVERIFY(!f.dialog->isModal());

        const struct {
            const char* name;
            const char* panel;
            const char* caption;
            const char* value;
        } fields[] = {
            {"callsign", "General Settings", "Callsign", "NOCALL"},
            {"agw_host", "AGW", "IP/Host Name", "127.0.0.1"},
            {"agw_port", "AGW", "Port", "8000"},
            {"agw_tx_port", "AGW", "Port to TX On", "1"},
            {"net_host", "Internet APRS Server", "IP/Host Name", defaultNetHost},
            {"net_port", "Internet APRS Server", "Port", "23"},
            {"net_val_code", "Internet APRS Server", "Validation Code ", "-1"},
            {"net_filter", "Internet APRS Server", "Filter Param", ""},
            {"telnet_port", "Remote access", "Port", "8026"},
            {"telnet_username", "Remote access", "Username", "SYSMSG"},
            {"telnet_password", "Remote access", "Password", "RESETTHISKEYFIRST"},
            {"web_port", "Remote access", "Browser Port", "8073"},
            {"web_cert", "Remote access", "Certificate", ""},
            {"web_key", "Remote access", "Private Key", ""},
        };
        for (const auto& expected : fields) {
            QLineEdit* edit = f.text(expected.name);
            QCOMPARE(edit->text(), QLatin1String(expected.value));
            QCOMPARE(panelOf(edit), QLatin1String(expected.panel));
            QCOMPARE(captionOf(edit), QLatin1String(expected.caption));
        }
        // The port's hint stands in the same panel and says when to choose 14580.
        auto* portHint = f.field<QLabel>("net_port_hint");
        QCOMPARE(panelOf(portHint), QStringLiteral("Internet APRS Server"));
        QVERIFY2(portHint->text().contains(QLatin1String("choose 14580 with a filter")),
                 qPrintable(portHint->text()));
        // Shows the stored value NONE even though NONE is not among the items listed below.
        QCOMPARE(f.combo()->currentText(), QStringLiteral("NONE"));
        QCOMPARE(captionOf(f.combo()), QStringLiteral("Communication Type"));
        QStringList items;
        for (int i = 0; i < f.combo()->count(); ++i)
            items << f.combo()->itemText(i);
        QCOMPARE(items,
                 (QStringList{"UI-View32", "AGW", "Internet", "AGW and Internet", "KISS over TCP",
                              "KISS over a serial line", "KISS over TCP and Internet",
                              "KISS over a serial line and Internet"}));
        QCOMPARE(captionOf(f.field<QComboBox>("send_path")), QStringLiteral("Send Path"));
        // The send path's stored code is item data, so the text shown can differ from what is
        // saved.
        QCOMPARE(f.field<QComboBox>("send_path")->currentData().toString(),
                 QStringLiteral("RF_FIRST"));
        QCOMPARE(f.box("minimize")->text(), QStringLiteral("Minimize on start-up"));
        QCOMPARE(f.box("telnet_enabled")->text(), QStringLiteral("Telnet Enabled"));
        QVERIFY(!f.box("minimize")->isChecked());
        QVERIFY(!f.box("telnet_enabled")->isChecked());
        QCOMPARE(panelOf(f.box("telnet_enabled")), QStringLiteral("Remote access"));
        QCOMPARE(f.box("web_enabled")->text(), QStringLiteral("Browser Page Enabled"));
        QVERIFY(!f.box("web_enabled")->isChecked());
        QCOMPARE(f.field<QPushButton>("Command1")->text(), QStringLiteral("Auto Setup"));
        // Auto Setup sits in the UI-View32 panel, while Cancel sits in the Action panel.
        QCOMPARE(panelOf(f.field<QPushButton>("Command1")), QStringLiteral("UI-View32"));
        QCOMPARE(f.field<QPushButton>("Command2")->text(), QStringLiteral("Save Settings"));
        QCOMPARE(f.field<QPushButton>("Command3")->text(), QStringLiteral("Cancel"));
        QCOMPARE(panelOf(f.field<QPushButton>("Command3")), QStringLiteral("Action"));
    }

    void secretsAreHiddenUntilShown_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("console password") << QByteArray("telnet_password");
        QTest::newRow("validation code") << QByteArray("net_val_code");
    }
    // Each secret has a checkbox named after it with a "_show" suffix that switches its echo mode.
    void secretsAreHiddenUntilShown() {
        QFETCH(QByteArray, field);
        DialogFixture f;
        QLineEdit* secret = f.text(field.constData());
        QCheckBox* show = f.box((field + "_show").constData());
        QCOMPARE(show->text(), QStringLiteral("Show"));
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        show->click();
        QCOMPARE(secret->echoMode(), QLineEdit::Normal);
        // Opening the dialog again hides it again and drops unsaved edits.
        f.type(secret, QStringLiteral("typed"));
        // Reopening returns the same dialog object rather than a new one, yet it resets the echo
        // mode, unticks Show and reloads the stored value over the typed text.
        f.window->menuSetup_Click();
        QCOMPARE(f.window->findChild<QDialog*>(QStringLiteral("setup")), f.dialog.data());
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        QVERIFY(!show->isChecked());
        QVERIFY(secret->text() != QStringLiteral("typed"));
    }

    // Only the exact text "false" leaves the boxes unticked; "FALSE" and an empty value both tick
    // them. Saving then normalises to lower-case true or false.
    void flagsShowAndSave_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("false") << "false" << false;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("FALSE") << "FALSE" << true;
        QTest::newRow("empty") << "" << true;
    }
    void flagsShowAndSave() {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        DialogFixture f(defaultFile + QStringList{QStringLiteral("MINIMIZE_ON_STARTUP=") + stored,
                                                  QStringLiteral("REMOTE_ENABLED=") + stored});
        QCOMPARE(f.box("minimize")->isChecked(), ticked);
        QCOMPARE(f.box("telnet_enabled")->isChecked(), ticked);
        f.click("Command2");
        const QString saved = ticked ? QStringLiteral("true") : QStringLiteral("false");
        QCOMPARE(f.window->station().settings().MINIMIZE_ON_STARTUP, saved);
        QCOMPARE(f.window->station().settings().REMOTE_ENABLED, saved);
    }

    // Saving keeps the three existing lines first and appends every dialog key with its default in
    // the dialog's order, so even unchanged settings end up spelled out in the file.
    void savingUnchangedWritesEveryKey() {
        DialogFixture f;
        f.click("Command2");
        QCOMPARE(f.fileLines(),
                 defaultFile + QStringList({
                                   "HOME_CALLSIGN=NOCALL",
                                   "AGW_HOST=127.0.0.1",
                                   "AGW_PORT=8000",
                                   "AGW_TX_PORT=1",
                                   "KISS_HOST=localhost",
                                   "KISS_PORT=8001",
                                   "KISS_DEVICE=",
                                   "KISS_SPEED=9600",
                                   "KISS_TX_PORT=0",
                                   "KISS_TXDELAY=",
                                   "KISS_PERSIST=",
                                   "KISS_SLOTTIME=",
                                   "KISS_TXTAIL=",
                                   "KISS_FULLDUPLEX=false",
                                   QStringLiteral("NET_HOST=") + QLatin1String(defaultNetHost),
                                   "NET_PORT=23",
                                   "NET_VALIDATION_CODE=-1",
                                   "NET_FILTER=",
                                   "MINIMIZE_ON_STARTUP=false",
                                   "ACTUAL_PASSWORD=RESETTHISKEYFIRST",
                                   "ACTUAL_USERNAME=SYSMSG",
                                   "REMOTE_PORT=8026",
                                   "REMOTE_ENABLED=false",
                                   "WEB_ENABLED=false",
                                   "WEB_PORT=8073",
                                   "WEB_CERT=",
                                   "WEB_KEY=",
                                   "SEND_PATH=RF_FIRST",
                                   "TACTICAL_CALLS=",
                                   "POSITION=",
                                   "BEACON_SYMBOL=house",
                                   "BEACON_COMMENT=",
                                   "POSITION_AMBIGUITY=0",
                                   "STATUS_TEXT=",
                                   "GPSD=",
                                   "TIME_FORMAT=24h",
                                   "LANGUAGE=",
                               }));
        // The wait gives the event loop time to destroy the dialog after it closes.
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 10000); // closed and gone
    }

    void savingWritesWhatWasTyped() {
        // The file holds a line that is not a key; it must survive in place.
        DialogFixture f({"COMMS_TYPE=NONE", "AGW_PORT=8000", "a line of my own", "UIVIEW32=true"});
        f.type(f.text("callsign"), QStringLiteral("n0call-9"));
        // Typed into the editable combo's line edit, as a user would type a transport name.
        f.type(f.combo()->lineEdit(), QStringLiteral("AGW"));
        f.type(f.text("agw_host"), QStringLiteral("radio.local"));
        f.type(f.text("agw_port"), QStringLiteral("8001"));
        f.type(f.text("agw_tx_port"), QStringLiteral("2"));
        f.type(f.text("net_host"), QStringLiteral("euro.aprs2.net"));
        f.type(f.text("net_port"), QStringLiteral("14580"));
        f.type(f.text("net_val_code"), QStringLiteral("12345"));
        f.type(f.text("net_filter"), QStringLiteral("r/52/0/50,b/k0call"));
        f.box("minimize")->click();
        f.type(f.text("telnet_password"), QStringLiteral("secret"));
        f.type(f.text("telnet_username"), QStringLiteral("sysop"));
        f.type(f.text("telnet_port"), QStringLiteral("8027"));
        f.box("telnet_enabled")->click();
        // The expected file shows the conversions. The call sign and username are upper-cased, the
        // password is kept as typed, and the filter's commas are stored as '|' while the in-memory
        // setting keeps the commas.
        f.click("Command2");

        // Lines that stood keep their place; the others follow in the dialog's order.
        QCOMPARE(f.fileLines(), (QStringList{
                                    "COMMS_TYPE=AGW",
                                    "AGW_PORT=8001",
                                    "a line of my own",
                                    "UIVIEW32=true",
                                    "HOME_CALLSIGN=N0CALL-9",
                                    "AGW_HOST=radio.local",
                                    "AGW_TX_PORT=2",
                                    "KISS_HOST=localhost",
                                    "KISS_PORT=8001",
                                    "KISS_DEVICE=",
                                    "KISS_SPEED=9600",
                                    "KISS_TX_PORT=0",
                                    "KISS_TXDELAY=",
                                    "KISS_PERSIST=",
                                    "KISS_SLOTTIME=",
                                    "KISS_TXTAIL=",
                                    "KISS_FULLDUPLEX=false",
                                    "NET_HOST=euro.aprs2.net",
                                    "NET_PORT=14580",
                                    "NET_VALIDATION_CODE=12345",
                                    "NET_FILTER=r/52/0/50|b/k0call",
                                    "MINIMIZE_ON_STARTUP=true",
                                    "ACTUAL_PASSWORD=secret", // kept as typed
                                    "ACTUAL_USERNAME=SYSOP",
                                    "REMOTE_PORT=8027",
                                    "REMOTE_ENABLED=true",
                                    "WEB_ENABLED=false",
                                    "WEB_PORT=8073",
                                    "WEB_CERT=",
                                    "WEB_KEY=",
                                    "SEND_PATH=RF_FIRST",
                                    "TACTICAL_CALLS=",
                                    "POSITION=",
                                    "BEACON_SYMBOL=house",
                                    "BEACON_COMMENT=",
                                    "POSITION_AMBIGUITY=0",
                                    "STATUS_TEXT=",
                                    "GPSD=",
                                    "TIME_FORMAT=24h",
                                    "LANGUAGE=",
                                }));
        const Settings& settings = f.window->station().settings();
        QCOMPARE(settings.HOME_CALLSIGN, QStringLiteral("N0CALL-9"));
        QCOMPARE(settings.COMMS_TYPE, QStringLiteral("AGW"));
        QCOMPARE(settings.NET_FILTER, QStringLiteral("r/52/0/50,b/k0call"));
    }

    // Save trims and upper-cases the call sign. Spaces, ten characters, a colon or a blank value
    // are refused. A seven-letter base passes only over Internet alone, and an SSID may go up to
    // 15 over AGW. Example: " g4xyz-9 " over Internet is saved as "G4XYZ-9".
    void callsignIsCheckedOnSave_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("saved"); // empty: refused
        QTest::newRow("trimmed, upper-cased") << " g4xyz-9 "
                                              << "Internet"
                                              << "G4XYZ-9";
        QTest::newRow("fields added") << "G4 XYZ pass 12345"
                                      << "Internet"
                                      << "";
        QTest::newRow("ten characters") << "TOOLONGCAL"
                                        << "Internet"
                                        << "";
        QTest::newRow("colon") << "G4XYZ:"
                               << "NONE"
                               << "";
        QTest::newRow("empty") << "  "
                               << "NONE"
                               << "";
        QTest::newRow("seven letters over APRS-IS") << "N0CALLX"
                                                    << "Internet"
                                                    << "N0CALLX";
        QTest::newRow("seven letters over AGW") << "N0CALLX"
                                                << "AGW"
                                                << "";
        QTest::newRow("SSID 15 over AGW") << "N0CALL-15"
                                          << "AGW"
                                          << "N0CALL-15";
        QTest::newRow("SSID 16 over AGW") << "N0CALL-16"
                                          << "AGW"
                                          << "";
        QTest::newRow("seven letters over AGW and Internet") << "N0CALLX"
                                                             << "AGW and Internet"
                                                             << "";
    }
    void callsignIsCheckedOnSave() {
        QFETCH(QString, typed);
        QFETCH(QString, transport);
        QFETCH(QString, saved);
        // Every row starts from defaultFile, so only the typed call sign and transport differ.
        DialogFixture f;
        const QByteArray before = f.fileBytes();
        f.type(f.text("callsign"), typed);
        f.type(f.combo()->lineEdit(), transport);
        f.click("Command2");
        // An accepted row ends here; the refused path below checks the visible problem label
        // instead.
        if (!saved.isEmpty()) {
            QVERIFY(f.fileLines().contains("HOME_CALLSIGN=" + saved));
            QCOMPARE(f.window->station().settings().HOME_CALLSIGN, saved);
            return;
        }
        auto* shown = f.dialog->findChild<QLabel*>(QStringLiteral("problem"));
        QVERIFY(shown && shown->isVisible());
        QVERIFY2(shown->text().contains(QStringLiteral("Callsign")), qPrintable(shown->text()));
        // A refused save writes nothing and keeps the dialog open, with the problem label naming
        // the field.
        QCOMPARE(f.fileBytes(), before); // nothing written, the dialog stays open
        QVERIFY(f.dialog->isVisible());
    }

    // The radio and APRS-IS together are stored as AGW+Internet, with the send path
    // chosen; the dialog shows them again in words.
    void twoLinksAndTheirSendPathAreSaved() {
        // With a single transport there is no path to choose, so send_path is disabled until a
        // two-link transport is typed.
        DialogFixture f;
        QVERIFY(!f.field<QComboBox>("send_path")->isEnabled()); // one link: nothing to choose
        f.type(f.text("callsign"), QStringLiteral("G4XYZ-7"));
        f.type(f.combo()->lineEdit(), QStringLiteral("AGW and Internet"));
        auto* path = f.field<QComboBox>("send_path");
        QVERIFY(path->isEnabled());
        // Selected by its data code, since the code, not the shown text, is what gets saved.
        path->setCurrentIndex(path->findData(QStringLiteral("BOTH")));
        f.click("Command2");
        // The combined transport is stored as AGW+Internet, yet the reopened dialog shows it in
        // words.
        QVERIFY(f.fileLines().contains(QStringLiteral("COMMS_TYPE=AGW+Internet")));
        QVERIFY(f.fileLines().contains(QStringLiteral("SEND_PATH=BOTH")));
        QCOMPARE(f.window->station().settings().SEND_PATH, QStringLiteral("BOTH"));
        f.window->menuSetup_Click();
        auto* again = f.window->findChild<QDialog*>(QStringLiteral("setup"));
        QVERIFY(again);
        QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(),
                 QStringLiteral("AGW and Internet"));
        QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("send_path"))->currentData(),
                 QVariant(QStringLiteral("BOTH")));
    }

    // The dialog offers exactly the keys the schema gives the window, one field each, and
    // refuses a transport the schema does not name.
    void offersTheSchemasKeys() {
        // Every child widget carrying a "settingKey" property counts as a bound field. Both lists
        // are sorted because their orders differ, and a key bound twice would appear as an extra
        // entry and fail the comparison.
        DialogFixture f;
        QStringList bound;
        for (const QWidget* widget : f.dialog->findChildren<QWidget*>())
            if (const QString key = widget->property("settingKey").toString(); !key.isEmpty())
                bound << key;
        QStringList offered;
        for (const Settings::Key& key : Settings::keys())
            if (key.faces & settingschema::Window)
                offered << QString(key.name());
        bound.sort();
        offered.sort();
        QCOMPARE(bound, offered);

        const QByteArray before = f.fileBytes();
        // Lower-case "agw" is refused: the transport text must match a schema name exactly.
        f.type(f.combo()->lineEdit(), QStringLiteral("agw"));
        f.click("Command2");
        auto* shown = f.dialog->findChild<QLabel*>(QStringLiteral("problem"));
        QVERIFY(shown && shown->isVisible());
        QVERIFY2(shown->text().contains(QStringLiteral("Communication Type must be one of")),
                 qPrintable(shown->text()));
        QCOMPARE(f.fileBytes(), before);
    }

    // Both problems, the port out of range and the certificate given without its key, are reported
    // together in one label, and nothing is written.
    void browserPageSettingsAreCheckedAndSaved() {
        DialogFixture f;
        // A certificate without its key is refused, as is a port out of range.
        f.type(f.text("web_cert"), f.dir.filePath(QStringLiteral("tarnby.ini")));
        f.type(f.text("web_port"), QStringLiteral("70000"));
        const QByteArray before = f.fileBytes();
        f.click("Command2");
        auto* shown = f.dialog->findChild<QLabel*>(QStringLiteral("problem"));
        QVERIFY(shown && shown->isVisible());
        QVERIFY2(shown->text().contains(QStringLiteral("Browser Port")), qPrintable(shown->text()));
        QVERIFY2(shown->text().contains(QStringLiteral("certificate and key go together")),
                 qPrintable(shown->text()));
        QCOMPARE(f.fileBytes(), before);

        f.box("web_enabled")->click();
        f.type(f.text("web_port"), QStringLiteral("8443"));
        // Clearing the certificate removes the pairing problem, so this second save succeeds.
        f.text("web_cert")->clear();
        f.click("Command2");
        QVERIFY(f.fileLines().contains(QStringLiteral("WEB_ENABLED=true")));
        QVERIFY(f.fileLines().contains(QStringLiteral("WEB_PORT=8443")));
        QCOMPARE(f.window->station().settings().WEB_ENABLED, QStringLiteral("true"));
    }

    // The note tracks the password as it is typed and shows for the built-in default in any letter
    // case: "resetthiskeyfirst" brings it back.
    void builtInPasswordIsNoted() {
        DialogFixture f;
        auto* note = f.field<QLabel>("builtInPasswordNote");
        QCOMPARE(panelOf(note), QStringLiteral("Remote access"));
        QVERIFY(!note->isHidden()); // the default password
        f.type(f.text("telnet_password"), QStringLiteral("Tr0mb0ne"));
        QVERIFY(note->isHidden());
        f.type(f.text("telnet_password"), QStringLiteral("resetthiskeyfirst"));
        QVERIFY(!note->isHidden());
    }

    void cancelWritesNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    // Uses FakeUiView32, so Auto Setup succeeds: it fills the call sign and transport and raises
    // the status indicator. Closing by Cancel or by the close box must then discard those field
    // changes but leave the link Auto Setup opened.
    void cancelWritesNothing() {
        QFETCH(bool, closeBox);
        DialogFixture f(defaultFile, true);
        const QByteArray before = f.fileBytes();
        f.click("Command1"); // Auto Setup
        QCOMPARE(f.text("callsign")->text(), QStringLiteral("N0CALL-9"));
        QCOMPARE(f.combo()->currentText(), QStringLiteral("UI-View32"));
        QVERIFY(f.window->station().statusBoard().indicator());

        if (closeBox)
            f.dialog->close();
        else
            f.click("Command3");
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 10000);
        QCOMPARE(f.fileBytes(), before);
        QCOMPARE(f.window->station().settings().HOME_CALLSIGN, QStringLiteral("NOCALL"));
        // The link that Auto Setup opened stays up.
        QVERIFY(f.window->station().links().uiView32());
        QVERIFY(f.window->station().statusBoard().indicator());
    }

    // With the null factory, Auto Setup shows a message box owned by the dialog and changes no
    // field. Confirming it closes only the box.
    void autoSetupWithoutTheOtherProgram() {
        DialogFixture f;
        f.click("Command1");
        QMessageBox* box = f.dialog->findChild<QMessageBox*>();
        QVERIFY(box);
        QCOMPARE(box->text(), QLatin1String(uiView32UnavailableText));
        QCOMPARE(box->windowTitle(), QStringLiteral("Tarnby"));
        QVERIFY(box->isVisible());
        QCOMPARE(f.text("callsign")->text(), QStringLiteral("NOCALL"));
        QCOMPARE(f.combo()->currentText(), QStringLiteral("NONE"));
        QVERIFY(!f.window->station().statusBoard().indicator());
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog->findChild<QMessageBox*>(), 10000);
        QVERIFY(f.dialog->isVisible());
    }

    void enterSavesWhereverTheFocusIs_data() {
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("call sign") << QByteArray("callsign");
        QTest::newRow("transport") << QByteArray("Combo1");
        QTest::newRow("Auto Setup button") << QByteArray("Command1");
        QTest::newRow("Cancel button") << QByteArray("Command3");
    }
    // The call sign is typed first, so a successful save is visible as G4XYZ.
    void enterSavesWhereverTheFocusIs() {
        QFETCH(QByteArray, focus);
        DialogFixture f;
        f.type(f.text("callsign"), QStringLiteral("g4xyz"));
        QWidget* at = f.field<QWidget>(focus.constData());
        // The dialog is activated before focusing, so the key press goes to the chosen control.
        // Return must save even when a button such as Cancel has focus.
        f.dialog->activateWindow();
        at->setFocus();
        QTest::keyClick(at, Qt::Key_Return);
        QCOMPARE(f.window->station().settings().HOME_CALLSIGN, QStringLiteral("G4XYZ"));
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 10000);
    }

    // The problem column is a substring of the shown message, and an empty one means the value
    // saves. Ordinary ports run from 1 to 65535, the console port from 1 to 32767 and the radio
    // port from 1 to 256.
    void wrongFieldsAreRefusedWithAClearMessage_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem"); // empty: saved
        QTest::newRow("port 0") << QByteArray("agw_port") << "0"
                                << "AGW Port must be a whole number from 1 to 65535";
        QTest::newRow("port 65536")
            << QByteArray("net_port") << "65536"
            << "Internet APRS Server Port must be a whole number from 1 to 65535";
        QTest::newRow("port 65535") << QByteArray("net_port") << "65535"
                                    << "";
        QTest::newRow("port with letters") << QByteArray("agw_port") << "80a"
                                           << "AGW Port must be";
        QTest::newRow("console port 32768") << QByteArray("telnet_port") << "32768"
                                            << "Telnet Port must be a whole number from 1 to 32767";
        QTest::newRow("console port 32767") << QByteArray("telnet_port") << "32767"
                                            << "";
        QTest::newRow("empty host") << QByteArray("agw_host") << ""
                                    << "AGW IP/Host Name is empty";
        QTest::newRow("host with a blank") << QByteArray("net_host") << "rotate aprs2.net"
                                           << "is not a host name or an IP address";
        QTest::newRow("host with a leading hyphen") << QByteArray("net_host") << "-x.net"
                                                    << "is not a host name";
        QTest::newRow("IPv6 address") << QByteArray("agw_host") << "::1"
                                      << "";
        QTest::newRow("host name") << QByteArray("agw_host") << "radio-1.local"
                                   << "";
        QTest::newRow("empty call sign") << QByteArray("callsign") << ""
                                         << "Callsign is empty";
        // The checks Setup shares with tarnby --set.
        QTest::newRow("radio port 0") << QByteArray("agw_tx_port") << "0"
                                      << "Port to TX On must be a radio port from 1 to 256";
        QTest::newRow("validation code with letters")
            << QByteArray("net_val_code") << "12a45"
            << "Validation Code must be -1 (none) or the pass code";
        QTest::newRow("empty password") << QByteArray("telnet_password") << ""
                                        << "Password cannot be empty";
        QTest::newRow("certificate that is not there")
            << QByteArray("web_cert") << "/nonexistent/cert.pem"
            << "Certificate: the file /nonexistent/cert.pem does not exist";
        QTest::newRow("key that is a folder") << QByteArray("web_key") << "/tmp"
                                              << "Private Key: /tmp is a folder, not a file";
    }
    void wrongFieldsAreRefusedWithAClearMessage() {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        DialogFixture f;
        const QByteArray before = f.fileBytes();
        f.type(f.text(field.constData()), typed);
        f.click("Command2");
        // Looked up before the branch, because a successful save may already have begun destroying
        // the dialog.
        auto* shown = f.dialog ? f.dialog->findChild<QLabel*>(QStringLiteral("problem")) : nullptr;
        if (problem.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 10000);
            return;
        }
        QVERIFY(shown && shown->isVisible());
        QVERIFY2(shown->text().contains(problem), qPrintable(shown->text()));
        QCOMPARE(f.fileBytes(), before); // nothing written
        QVERIFY(f.dialog->isVisible());
        // After a refusal, focus moves to the offending field. The dialog's own focus widget is
        // used when the application reports none, for example when the window is not active.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : f.dialog->focusWidget()->objectName(),
                 QString::fromLatin1(field));
    }

    // A call sign still at NOCALL makes start-up open Setup with the note. Exactly one dialog
    // named "setup" proves that the fixture's menu call reused it rather than opening a second.
    void firstStartOpensSetupWithANote() {
        DialogFixture first; // the call sign is still NOCALL
        auto* note = first.dialog->findChild<QLabel*>(QStringLiteral("firstStartNote"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text().count(QLatin1Char('.')), 2); // two sentences
        // Opened at start, without the menu: the fixture's menu call found it open.
        QCOMPARE(first.window->findChildren<QDialog*>(QStringLiteral("setup")).size(), 1);

        // Once a call sign is set, the dialog still has the note, but hidden.
        DialogFixture later(defaultFile + QStringList{QStringLiteral("HOME_CALLSIGN=G4XYZ")});
        QVERIFY(!later.dialog->findChild<QLabel*>(QStringLiteral("firstStartNote"))->isVisible());
    }

    void notesAreShownWhole() {
        // The first start shows both notes, and a wrong field its problem: each word-wrapped
        // label gets the height its text needs at its width, at once and after a resize.
        DialogFixture f;
        // A port of 0 makes the problem label appear alongside the two notes and the port hint.
        f.type(f.text("agw_port"), QStringLiteral("0"));
        f.click("Command2");
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
        const auto checkWhole = [&f] {
            for (const char* name :
                 {"firstStartNote", "builtInPasswordNote", "net_port_hint", "problem"}) {
                auto* note = f.field<QLabel>(name);
                QVERIFY2(note->isVisible(), name);
                // Retried for up to five seconds, because layouts settle on the event loop after
                // showing or resizing.
                QTRY_VERIFY2_WITH_TIMEOUT(note->height() >= note->heightForWidth(note->width()),
                                          qPrintable(QStringLiteral("%1: %2 < %3")
                                                         .arg(name)
                                                         .arg(note->height())
                                                         .arg(note->heightForWidth(note->width()))),
                                          5000);
            }
        };
        checkWhole();
        // QVERIFY inside the lambda returns only from the lambda, so a failure must be checked
        // here before going on.
        if (QTest::currentTestFailed())
            return;
        // Narrowing to the minimum width makes the word-wrapped labels need more lines, which is
        // the harder case.
        f.dialog->resize(f.dialog->minimumSizeHint().width(), f.dialog->height());
        checkWhole();
    }

    void passwordStaysMaskedAndIsKeptAsTyped() {
        DialogFixture f;
        QCOMPARE(f.text("telnet_password")->echoMode(), QLineEdit::Password);
        QCOMPARE(f.text("net_val_code")->echoMode(), QLineEdit::Password);
        f.type(f.text("telnet_password"), QStringLiteral("MixedCase9"));
        f.click("Command2");
        QCOMPARE(f.window->station().settings().ACTUAL_PASSWORD, QStringLiteral("MixedCase9"));
    }

    // The link factory is installed after Form_Load and counts each link made along with the call
    // sign it was made under.
    void savedSettingsTakeEffectAtOnce() {
        DialogFixture f(defaultFile + QStringList{QStringLiteral("HOME_CALLSIGN=G4XYZ"),
                                                  QStringLiteral("REMOTE_ENABLED=false")});
        int linksMade = 0;
        QStringList callsAtStart;
        f.window->station().links().setLinkFactory(
            [&](LinkKind, const Settings& settings, const DataFolder&) -> std::unique_ptr<Link> {
                ++linksMade;
                callsAtStart << settings.HOME_CALLSIGN;
                return std::make_unique<RecordingLink>();
            });
        // Nothing that a link or the console reads changed: nothing starts again.
        f.click("Command2");
        QCOMPARE(linksMade, 0);

        f.window->menuSetup_Click();
        // The previous dialog was destroyed when it saved, so the reopened one is looked up again.
        f.dialog = f.window->findChild<QDialog*>(QStringLiteral("setup"));
        f.type(f.combo()->lineEdit(), QStringLiteral("AGW"));
        f.click("Command2");
        QCOMPARE(linksMade, 1);
        QCOMPARE(f.window->station().links().linkKind(), LinkKind::AGW);

        // A new call sign: the link starts again under it.
        f.window->menuSetup_Click();
        f.dialog = f.window->findChild<QDialog*>(QStringLiteral("setup"));
        f.type(f.text("callsign"), QStringLiteral("G4XYZ-7"));
        f.click("Command2");
        // One link for the AGW switch and one more for the new call sign, each made under the call
        // sign saved at that moment.
        QCOMPARE(callsAtStart, (QStringList{"G4XYZ", "G4XYZ-7"}));
        QVERIFY(f.window->station().status().contains(QStringLiteral("the link")));
    }

    // Drives Station directly, without the dialog. Port 0 lets the system pick a free port and
    // must be set before start, so the test never clashes with a real console.
    void consoleStartsAgainWithItsSettings() {
        QTemporaryDir dir;
        QCOMPARE(linefile::replace(dir.filePath(QStringLiteral("tarnby.ini")),
                                   {QStringLiteral("REMOTE_ENABLED=true")}),
                 QString());
        Station station{DataFolder(dir.path())};
        RemoteConsole console(station);
        console.server().overrideListenPort(0);
        station.Form_Load();
        console.start();
        QVERIFY(console.server().isListening());
        const TelnetServer* first = &console.server();

        Settings before = station.settings();
        // applySettings compares the current settings against the copy taken before changeConfig,
        // so the copy must be taken first.
        station.changeConfig(QStringLiteral("NET_FILTER="), QStringLiteral("m/50"), false);
        station.applySettings(before);
        // The same server object at the same address shows that an unrelated setting left the
        // console running as it was.
        QCOMPARE(&console.server(), first); // not a console setting: left alone

        before = station.settings();
        station.changeConfig(QStringLiteral("REMOTE_ENABLED="), QStringLiteral("false"), false);
        station.applySettings(before);
        // Turning REMOTE_ENABLED off stops the listener.
        QVERIFY(!console.server().isListening());
    }

    // The dialog belongs to the main window, so closing the window must destroy it too.
    void closingTheWindowClosesIt() {
        DialogFixture f;
        f.window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 10000);
    }

private:
    QTemporaryDir settingsDir;
};

// A full application object is needed, because the dialog and main window are widgets.
QTEST_MAIN(TestSetupDialog)
#include "tst_setup_dialog.moc"
