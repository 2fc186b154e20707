// Windows: Ctrl+C, Ctrl+Break and closing the console window end the event loop cleanly.
// The system calls the handler on a thread of its own; it asks the main thread to quit.
// For the close, log-off and shut-down events the process is ended as soon as the
// handler returns, so the handler waits (at most a few seconds, the system's own limit
// is five) until the event loop has finished and the station has written its files.
#include "app/quit_on_signal.h"

#include <QCoreApplication>
#include <windows.h>

namespace {
HANDLE finished = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return FALSE;
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(finished, 4000);
    return TRUE;
}
} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
    finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

QuitOnSignal::~QuitOnSignal() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    if (finished)
        SetEvent(finished);
}

void QuitOnSignal::readSignal() {}
