#pragma once
// The lines shown in the conversation since start-up, kept as a set of whole lines so
// that telling a repeat from a new message costs the same after 100,000 messages as
// after ten.
#include <QSet>
#include <QString>

class ShownMessages {
public:
    // The line a message makes in the conversation pane (without its line end).
    static QString line(const QString& sender, const QString& text) {
        return sender + QStringLiteral(": ") + text;
    }
    // True when exactly this sender has already been shown with exactly this text.
    bool contains(const QString& sender, const QString& text) const {
        return lines.contains(line(sender, text));
    }
    void remember(const QString& sender, const QString& text) { lines.insert(line(sender, text)); }
    qsizetype size() const { return lines.size(); }

private:
    QSet<QString> lines;
};
