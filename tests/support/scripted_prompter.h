#pragma once
// A prompter that answers the window's questions from a script and records what it was
// asked, so tests drive the window's dialogs without showing any.
#include "ui/prompter.h"

#include <QStringList>
#include <deque>

class ScriptedPrompter : public Prompter {
public:
    std::deque<QString> texts;
    std::deque<bool> yesNo;
    QStringList asked;    // "title|prompt|default" for input boxes, "title|text" for the rest
    QStringList messages; // "title|text"

    void inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                  TextAnswer answer) override {
        asked.append(title + '|' + prompt + '|' + defaultText);
        QString text;
        if (!texts.empty()) {
            text = texts.front();
            texts.pop_front();
        }
        answer(text);
    }
    void askYesNo(const QString& text, const QString& title, YesNoAnswer answer) override {
        asked.append(title + '|' + text);
        const bool yes = !yesNo.empty() && yesNo.front();
        if (!yesNo.empty())
            yesNo.pop_front();
        answer(yes);
    }
    void messageBox(const QString& text, const QString& title) override {
        messages.append(title + '|' + text);
    }
};
