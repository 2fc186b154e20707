#include "ui/window_call.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

QString windowCallName(const QString& dataFolder) {
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    const QString folder = canonical.isEmpty() ? QDir::cleanPath(dataFolder) : canonical;
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("tarnby-window-") + QString::fromLatin1(hash);
}

WindowCallListener::WindowCallListener(const QString& dataFolder, std::function<void()> showWindow,
                                       QObject* parent)
    : QObject(parent), showWindow(std::move(showWindow)) {
    const QString name = windowCallName(dataFolder);
    // The caller holds the data folder's lock: a socket of that name is a leftover of a
    // window that ended without closing it.
    QLocalServer::removeServer(name);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &WindowCallListener::answer);
    server.listen(name);
}

void WindowCallListener::answer() {
    bool called = false;
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        // Nothing is read: the connection is the call.
        socket->abort();
        socket->deleteLater();
        called = true;
    }
    if (called && showWindow)
        showWindow();
}

bool callRunningWindow(QCoreApplication& app, const QString& dataFolder) {
    QLocalSocket socket;
    bool reached = false;
    QObject::connect(&socket, &QLocalSocket::connected, &app, [&] {
        reached = true;
        app.exit(0);
    });
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &app, [&] { app.exit(1); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &app, [&] { app.exit(1); });
    giveUp.start(5000);
    socket.connectToServer(windowCallName(dataFolder));
    if (socket.state() == QLocalSocket::ConnectedState)
        return true;
    if (socket.state() == QLocalSocket::UnconnectedState)
        return false;
    app.exec();
    return reached;
}
