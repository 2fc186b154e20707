#pragma once
// The questions the main window asks the user: input boxes, Yes/No questions and message
// boxes. The answers arrive through callbacks, so no question holds up the event loop,
// and tests put in a prompter of their own that answers from a script.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class Prompter {
public:
    using TextAnswer = std::function<void(const QString& answer)>;
    using YesNoAnswer = std::function<void(bool yes)>;

    virtual ~Prompter() = default;

    // An input box with a prompt and a default answer. The answer is empty when the user
    // cancels.
    virtual void inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                          TextAnswer answer) = 0;
    // A question with Yes and No buttons, the stop icon and No as the default.
    virtual void askYesNo(const QString& text, const QString& title, YesNoAnswer answer) = 0;
    // A message with an OK button.
    virtual void messageBox(const QString& text, const QString& title) = 0;
};

// The prompter of the running program: window-modal dialogs over `parent`.
class DialogPrompter final : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent) : parent(parent) {}

    void inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                  TextAnswer answer) override;
    void askYesNo(const QString& text, const QString& title, YesNoAnswer answer) override;
    void messageBox(const QString& text, const QString& title) override;

private:
    QPointer<QWidget> parent;
};
