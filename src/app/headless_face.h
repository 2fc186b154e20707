#pragma once
#include <QObject>

class Station;

// Runs the station without a window: every status text and shown message goes to
// standard error with a timestamp.
class HeadlessFace : public QObject {
    Q_OBJECT
public:
    explicit HeadlessFace(Station& station, QObject* parent = nullptr);
    static void writeLine(const QString& text);
};
