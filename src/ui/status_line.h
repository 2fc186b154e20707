#pragma once
// The status line: the latest event on one line, never wrapped and never widening the
// window (a long text is clipped at the label's edge, and is whole in the tooltip); the
// earlier events, newest first and with their times, in its tooltip too.
#include <QLabel>
#include <QStringList>

class StatusLine : public QLabel {
    Q_OBJECT
public:
    static constexpr int remembered = 15;

    explicit StatusLine(QWidget* parent = nullptr);

    // A new event: shown on the line; the one before goes to the tooltip.
    void showEvent(const QString& text);

private:
    QStringList history;
};
