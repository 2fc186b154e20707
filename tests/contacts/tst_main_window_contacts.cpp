// The main window's contact controls on the offscreen platform, with a prompter that
// answers from a script: adding through the three prompts, deleting after the question,
// choosing a contact (send button caption and picture), the list's presence marks, and
// Ctrl+Enter in the compose box.
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "ui/main_window.h"
#include "window_with_station.h"

#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <deque>

namespace {

// Recorded prompts read "title|prompt|default". The photo prompt offers noimage.jpg.
const QString photoPrompt =
    "Add Contact|Enter Photo FileName (without the path just the filename)|noimage.jpg";

// dir is declared before form, which needs its folder, and the widget lookups come after form is
// built.
struct Window {
    TempFolder dir;
    ScriptedPrompter prompter;
    WindowWithStation form{dir.folder()};
    QListWidget* contactList = form.findChild<QListWidget*>("List1");
    QPushButton* addContactButton = form.findChild<QPushButton*>("Command1");
    QPushButton* sendButton = form.findChild<QPushButton*>("Command2");
    QPushButton* deleteContactButton = form.findChild<QPushButton*>("Command3");
    QLabel* contactPhoto = form.findChild<QLabel*>("Image1");
    QLabel* status = form.findChild<QLabel*>("status");
    QTextEdit* composeBox = form.findChild<QTextEdit*>("RichTextBox2");

    // The scripted prompter must be set before Form_Load, so that every later prompt comes from
    // the script.
    Window() {
        form.setPrompter(&prompter);
        form.Form_Load();
    }
    void add(const QString& callsign, const QString& name, const QString& photo) {
        // The prompter answers the three questions in order from this list.
        prompter.texts = {callsign, name, photo};
        addContactButton->click();
    }
    QStringList entries() const {
        QStringList all;
        for (int i = 0; i < contactList->count(); ++i)
            all.append(contactList->item(i)->text());
        return all;
    }
    // Selecting an item is enough to choose the contact: the send caption and picture follow.
    void choose(int row) { contactList->item(row)->setSelected(true); }
    // Each picture is one solid colour, so its centre pixel tells which file is shown.
    void writeImage(const QString& name, Qt::GlobalColor colour) const {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(dir.file(name)));
    }
};

} // namespace

class MainWindowContacts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addingAsksThreeQuestions() {
        Window w;
        QVERIFY(!w.deleteContactButton->isEnabled()); // nothing to delete
        // The trailing blank is dropped and the callsign is listed in upper case, marked "-" as
        // not heard.
        w.add("n0call ", "Bob", "noimage.jpg");
        QCOMPARE(w.prompter.asked, QStringList({"Add Contact|Enter Callsign|",
                                                "Add Contact|Enter Name|", photoPrompt}));
        QCOMPARE(w.entries(), QStringList{"- N0CALL"});
        QVERIFY(w.deleteContactButton->isEnabled());
        QVERIFY(w.dir.exists("contacts.lst"));

        // A duplicate is refused with a message, and the list is unchanged.
        w.add("N0CALL", "Again", "");
        QCOMPARE(w.prompter.messages, QStringList{"Tarnby|N0CALL has already been added"});
        QCOMPARE(w.entries(), QStringList{"- N0CALL"});
    }

    void cancelledOrBlankCallsignAsksNoMore() {
        Window w;
        // An empty answer ends the add after the first prompt.
        w.add("", "never asked", "never asked");
        QCOMPARE(w.prompter.asked, QStringList{"Add Contact|Enter Callsign|"});
        w.prompter.asked.clear();
        w.add("   ", "never asked", "never asked");
        QCOMPARE(w.prompter.asked, QStringList{"Add Contact|Enter Callsign|"});
        // A callsign of blanks ends it too, with the refusal message. The empty answer before gave
        // no message.
        QCOMPARE(w.prompter.messages, QStringList{"Tarnby|" + blankCallsignRefusal().english()});
        QVERIFY(w.entries().isEmpty());
    }

    void deletingAsksFirst() {
        Window w;
        w.add("N0CALL", "Bob", "");
        w.add("N1CALL", "Ann", "");
        // Called directly, since the button is the only way in and no contact is selected.
        w.form.Command3_Click();
        QCOMPARE(w.status->text(), QString("No Contact Selected"));

        w.choose(0);
        w.prompter.asked.clear();
        // The answer "no" leaves both contacts and notes the abort in the status line.
        w.prompter.yesNo = {false};
        w.deleteContactButton->click();
        QCOMPARE(w.prompter.asked, QStringList{"Delete Contact|Delete Contact N0CALL ?"});
        QCOMPARE(w.status->text(), QString("Aborted Delete Contact N0CALL"));
        QCOMPARE(w.entries(), QStringList({"- N0CALL", "- N1CALL"}));

        w.choose(0);
        w.prompter.yesNo = {true};
        w.deleteContactButton->click();
        QCOMPARE(w.entries(), QStringList{"- N1CALL"});
        // The deleted contact stays the addressee until another is chosen.
        QCOMPARE(w.sendButton->text(), QString("Send to N0CALL (Bob)"));
        QCOMPARE(w.form.addressee(), QString("N0CALL"));

        w.choose(0);
        w.prompter.yesNo = {true};
        w.deleteContactButton->click();
        QVERIFY(w.entries().isEmpty());
        // Deleting the last contact disables the delete button again.
        QVERIFY(!w.deleteContactButton->isEnabled());
    }

    void choosingNamesTheAddresseeAndShowsThePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown"); // picture file shown, "" for the placeholder
        const QString caption = "Send to N0CALL (Bob)";
        QTest::newRow("own picture")
            << "Bob"
            << "me.png" << QStringList{"me.png", "noimage.jpg"} << caption << "me.png";
        // Only the file name is kept and looked up in the data folder.
        QTest::newRow("path typed")
            << "Bob"
            << "/tmp/x/me.png" << QStringList{"me.png"} << caption << "me.png";
        // A missing picture falls back to noimage.jpg.
        QTest::newRow("picture missing")
            << "Bob"
            << "me.png" << QStringList{"noimage.jpg"} << caption << "noimage.jpg";
        // Cancelled prompts leave the name empty in the caption and use the placeholder picture.
        QTest::newRow("cancelled prompts")
            << ""
            << "" << QStringList{"noimage.jpg"} << "Send to N0CALL ()"
            << "noimage.jpg";
        // With no files at all, the label still gets a non-null pixmap, with the tooltip "No
        // picture".
        QTest::newRow("no pictures at all") << "Bob"
                                            << "me.png" << QStringList() << caption << "";
    }
    void choosingNamesTheAddresseeAndShowsThePicture() {
        QFETCH(QString, name);
        QFETCH(QString, photo);
        QFETCH(QStringList, files);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        Window w;
        for (const QString& file : files)
            w.writeImage(file, file == "me.png" ? Qt::red : Qt::blue);
        QCOMPARE(w.sendButton->text(), QString("Send to ?"));
        w.add("N0CALL", name, photo);
        w.choose(0);
        QCOMPARE(w.sendButton->text(), caption);
        QCOMPARE(w.form.addressee(), QString("N0CALL"));
        QCOMPARE(w.contactPhoto->toolTip(), shown.isEmpty() ? QString("No picture") : shown);
        const QImage picture = w.contactPhoto->pixmap().toImage();
        QVERIFY(!picture.isNull());
        if (!shown.isEmpty()) {
            const QColor pixel = picture.pixelColor(picture.rect().center());
            // Red only for me.png, blue for every other file.
            QCOMPARE(pixel.red() > pixel.blue(), shown == "me.png");
        }
    }

    void heardContactsAreMarkedAndRebuildsClearTheHighlight() {
        Window w;
        w.add("N0CALL", "Bob", "");
        w.add("N1CALL", "Ann", "");
        w.choose(1);
        // Marking a contact heard rebuilds the list: the mark turns to "Y" and the selection is
        // cleared, but the addressee stays.
        w.form.station().contacts().stationHeard("N1CALL");
        QCOMPARE(w.entries(), QStringList({"- N0CALL", "Y N1CALL"}));
        QVERIFY(w.contactList->selectedItems().isEmpty());
        QCOMPARE(w.sendButton->text(), QString("Send to N1CALL (Ann)"));
    }

    // The program's own prompter: window-modal dialogs whose answers arrive later.
    void dialogPrompterAnswersThroughCallbacks() {
        QWidget parent;
        DialogPrompter prompter(&parent);
        QStringList answers;
        const auto record = [&](const QString& answer) { answers.append(answer); };
        const auto dialog = [&] {
            auto* found = parent.findChild<QInputDialog*>();
            return found && found->isVisible() ? found : nullptr;
        };

        prompter.inputBox("Enter Photo", "Add Contact", "noimage.jpg", record);
        // The dialog may become visible only once events are processed, so the check polls.
        QTRY_VERIFY_WITH_TIMEOUT(dialog(), 10000);
        QCOMPARE(dialog()->windowTitle(), QString("Add Contact"));
        QCOMPARE(dialog()->labelText(), QString("Enter Photo"));
        QCOMPARE(dialog()->textValue(), QString("noimage.jpg"));
        dialog()->accept();
        // The callback has run by the time accept returns.
        QCOMPARE(answers, QStringList{"noimage.jpg"});
        QTRY_VERIFY_WITH_TIMEOUT(!parent.findChild<QInputDialog*>(), 10000);

        prompter.inputBox("Enter Name", "Add Contact", "", record);
        QTRY_VERIFY_WITH_TIMEOUT(dialog(), 10000);
        dialog()->setTextValue("typed, then cancelled");
        dialog()->reject();
        // A cancelled input answers "" even when text was typed.
        QCOMPARE(answers, QStringList({"noimage.jpg", ""}));

        QList<bool> yesNo;
        const auto question = [&] {
            auto* found = parent.findChild<QMessageBox*>();
            return found && found->isVisible() ? found : nullptr;
        };
        prompter.askYesNo("Delete Contact N0CALL ?", "Delete Contact",
                          [&](bool yes) { yesNo.append(yes); });
        QTRY_VERIFY_WITH_TIMEOUT(question(), 10000);
        QCOMPARE(question()->icon(), QMessageBox::Critical);
        // The question uses the critical icon and has No as its default button.
        QCOMPARE(question()->defaultButton(), question()->button(QMessageBox::No));
        question()->button(QMessageBox::Yes)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!parent.findChild<QMessageBox*>(), 10000);
        prompter.askYesNo("Delete Contact N0CALL ?", "Delete Contact",
                          [&](bool yes) { yesNo.append(yes); });
        QTRY_VERIFY_WITH_TIMEOUT(question(), 10000);
        QTest::keyClick(question(), Qt::Key_Escape);
        // Escape answers no.
        QCOMPARE(yesNo, QList<bool>({true, false}));
    }

    void ctrlEnterSendsAndEnterBreaksTheLine() {
        Window w;
        QSignalSpy sends(w.sendButton, &QPushButton::clicked);
        w.composeBox->setFocus();
        QTest::keyClicks(w.composeBox, "hello");
        // Plain Return breaks the line and sends nothing.
        QTest::keyClick(w.composeBox, Qt::Key_Return);
        QTest::keyClicks(w.composeBox, "there");
        QCOMPARE(sends.count(), 0);
        QCOMPARE(w.composeBox->toPlainText(), QString("hello\nthere"));

        // Ctrl with Return or with keypad Enter clicks the send button each time.
        QTest::keyClick(w.composeBox, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(sends.count(), 1);
        QTest::keyClick(w.composeBox, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(sends.count(), 2);
        // The clicks leave the compose text in place.
        QCOMPARE(w.composeBox->toPlainText(), QString("hello\nthere"));
    }
};

// Needs a QApplication for the widgets, unlike the GUI-less tests.
QTEST_MAIN(MainWindowContacts)
#include "tst_main_window_contacts.moc"
