#pragma once
// What the console asks of the program behind it: the settings a session reads, the
// time, the status line, its texts, and sending and showing a message. The program
// implements it; the console knows nothing else of it.
#include <QDateTime>
#include <QString>

struct Settings;

// The console's line end and prompt.
struct ConsoleTexts {
    QString telnetNewline;
    QString telnetPrompt;
};

class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    virtual const Settings& settings() const = 0;
    virtual QDateTime now() const = 0;
    virtual void setStatus(const QString& text) = 0;
    virtual ConsoleTexts consoleTexts() const = 0;
    // Sends what was typed for `toCall`, cut into messages as the compose box does, and
    // shows it; returns why nothing was sent, empty when it was sent.
    virtual QString sendComposed(const QString& toCall, const QString& typed) = 0;
    virtual void displayMessage(const QString& sender, const QString& text,
                                const QString& addressee) = 0;
    // Sends and repeats a bulletin of the user's ("3", "1WX"); returns why it was refused,
    // empty when it was accepted.
    virtual QString sendBulletin(const QString& id, const QString& text) = 0;
};
