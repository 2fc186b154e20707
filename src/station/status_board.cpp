#include "station/status_board.h"

void StatusBoard::setStatus(const QString& text) {
    statusText = text;
    Q_EMIT statusChanged(text);
}

void StatusBoard::tell(const QString& notice) {
    setStatus(notice);
    Q_EMIT this->notice(notice);
}

void StatusBoard::withdraw(const QString& notice) {
    Q_EMIT noticeWithdrawn(notice);
}

void StatusBoard::setIndicator(bool green) {
    indicatorGreen = green;
    Q_EMIT indicatorChanged(green);
}
