#pragma once
// A second window started on the same data folder brings the first one to the front
// instead of starting a second station. The running window listens on a local socket
// named after its data folder; the second program connects to it, which is the whole
// call, and ends.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

class QCoreApplication;

// The local socket's name for `dataFolder` (its canonical path): one per folder and user.
QString windowCallName(const QString& dataFolder);

// In the running window program: calls `showWindow` whenever another start calls.
class WindowCallListener : public QObject {
    Q_OBJECT
public:
    WindowCallListener(const QString& dataFolder, std::function<void()> showWindow,
                       QObject* parent = nullptr);
    bool isListening() const { return server.isListening(); }

private:
    void answer();

    QLocalServer server;
    std::function<void()> showWindow;
};

// In the second program: calls the window of `dataFolder` to the front, through the event
// loop of `app`. Returns true when the running window was reached.
bool callRunningWindow(QCoreApplication& app, const QString& dataFolder);
