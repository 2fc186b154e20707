/*
 * Keeps the status line as Words and repeats each change as an English QString signal and a Words
 * signal; a notice first sets the status line, then emits its own pair.
 */
#include "station/status_board.h"

void StatusBoard::setStatus(const Words& words) {
    statusLine = words;
    Q_EMIT statusChanged(statusLine.english());
    Q_EMIT statusWordsChanged(statusLine);
}

void StatusBoard::tell(const Words& notice) {
    setStatus(notice);
    const QString english = notice.english();
    Q_EMIT this->notice(english);
    Q_EMIT noticeWords(notice);
}

void StatusBoard::withdraw(const Words& notice) {
    Q_EMIT noticeWithdrawn(notice.english());
    Q_EMIT noticeWordsWithdrawn(notice);
}

void StatusBoard::setIndicator(bool green) {
    indicatorGreen = green;
    Q_EMIT indicatorChanged(green);
}
