/*
 * Each event drops its line breaks, is stamped with the time in the chosen style and is put first
 * in a history of at most 15 lines, which is joined into the tooltip.
 */
#include "ui/status_line.h"

#include "ui/time_style.h"

#include <QLocale>
#include <QTime>

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("status"));
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void StatusLine::showEvent(const QString& text) {
    // One line, whatever the text held.
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString stamped =
        timestyle::shortTime(QTime::currentTime()) + QStringLiteral("  ") + line;
    // The new event leads the tooltip too, so the sixteenth event drops the oldest line.
    history.prepend(stamped);
    if (history.size() > remembered)
        history.removeLast();
    setText(line);
    setToolTip(history.join(QLatin1Char('\n')));
}
