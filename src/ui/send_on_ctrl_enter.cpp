#include "ui/send_on_ctrl_enter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QTextEdit>

namespace {

class CtrlEnterFilter : public QObject {
public:
    CtrlEnterFilter(QObject* parent, QAbstractButton* button) : QObject(parent), button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && isCtrlEnter(static_cast<QKeyEvent*>(event))) {
            if (button)
                button->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isCtrlEnter(const QKeyEvent* key) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        return enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    }

    QPointer<QAbstractButton> button;
};

} // namespace

void sendOnCtrlEnter(QTextEdit* editor, QAbstractButton* button) {
    editor->installEventFilter(new CtrlEnterFilter(editor, button));
}
