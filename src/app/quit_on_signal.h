#pragma once
#include <QObject>

// Ends the event loop cleanly on SIGINT or SIGTERM (on platforms that have them).
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    void readSignal();
};
