#pragma once
#include <QDialog>

class QFrame;

// The About box: the program's name, version, platform and licence, and where its
// manual is. Any key, a click on the frame or OK
// closes it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    static QString versionText();
    // The system it runs on, as the system names itself.
    static QString platformText();
    static QString licenceText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Command1_Click() { close(); }
    void Frame1_Click() { close(); }
    QFrame* frame = nullptr;
};
