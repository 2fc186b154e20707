#pragma once
// The station's status line and connection light. Every part of the station tells its
// events here; the faces draw them. A notice is an event the user should hear about
// wherever they are (a message given up, a send that could not leave, a file that could
// not be written): it goes on the status line and to the remote faces.
//
// A line is kept as Words, so each face words it in its reader's language: the QString
// signals and status() give the English text (the console, the logs, the page for now),
// the Words signals the sentence itself (the window translates it).
#include "base/words.h"

#include <QObject>
#include <QString>

class StatusBoard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString status() const { return statusLine.english(); }
    const Words& statusWords() const { return statusLine; }
    void setStatus(const Words& words);
    // A text that is never translated (a face's own line, already in its language).
    void setStatus(const QString& text) { setStatus(Words::plain(text)); }
    // The status line and the remote faces.
    void tell(const Words& notice);
    void tell(const QString& notice) { tell(Words::plain(notice)); }
    // A notice told before no longer holds (the link it spoke of is back): a face that
    // still shows it takes it away.
    void withdraw(const Words& notice);
    void withdraw(const QString& notice) { withdraw(Words::plain(notice)); }

    bool indicator() const { return indicatorGreen; }
    void setIndicator(bool green);

Q_SIGNALS:
    void statusChanged(const QString& text);
    void statusWordsChanged(const Words& words);
    void indicatorChanged(bool green);
    void notice(const QString& text);
    void noticeWords(const Words& words);
    void noticeWithdrawn(const QString& text);
    void noticeWordsWithdrawn(const Words& words);

private:
    Words statusLine;
    bool indicatorGreen = false;
};
