#pragma once
// A headless station with its browser face on a loopback port of its own, linked to an
// APRS-IS stand-in, and the clients a browser would be: HTTP requests through
// QNetworkAccessManager (one cookie jar each, like one browser each) and the event
// socket through QWebSocket.
#include "aprs_is_stand_in.h"
#include "temp_folder.h"

#include "base/line_file.h"
#include "station/station.h"
#include "web/web_face.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslError>
#include <QTest>
#include <QWebSocket>
#include <memory>

// Milliseconds, as QSignalSpy::wait and the QTRY timeouts take them: 15000 is 15 seconds.
inline constexpr int longWait = 15000;

struct Answer {
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    // A body that is not a JSON object gives an empty object, not an error.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // Header names match regardless of case and the first match wins; a missing header gives an
    // empty array.
    QByteArray header(const QByteArray& name) const {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// One browser: its own cookie jar.
class Browser {
public:
    explicit Browser(QString base) : base(std::move(base)) {
        QObject::connect(&network, &QNetworkAccessManager::sslErrors, &network,
                         [](QNetworkReply* reply, const QList<QSslError>&) {
                             reply->ignoreSslErrors(); // the test's own certificate
                         });
    }

    Answer call(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
        QNetworkRequest request(QUrl(base + path));
        // Redirects are not followed, so a 3xx status and its Location header reach the test
        // unchanged.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        // Only a non-null body is labelled as JSON; get() passes none, post() always passes one.
        if (!body.isNull())
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        // HEAD by its own call: a custom verb would wait for a body.
        std::unique_ptr<QNetworkReply> reply(
            method == "HEAD" ? network.head(request)
                             : network.sendCustomRequest(request, method, body));
        // The spy is attached after sending, so a reply that has already finished is caught by
        // isFinished() rather than by waiting.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A timeout returns a default Answer, whose status 0 tells it apart from any HTTP status.
        if (!reply->isFinished() && !finished.wait(longWait))
            return {};
        // The status attribute is empty when no HTTP response came, and converts to 0.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll(), reply->rawHeaderPairs()};
    }
    Answer get(const QString& path) { return call("GET", path); }
    Answer post(const QString& path, const QJsonObject& body,
                const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
        return call("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), headers);
    }
    bool logOn(const QString& user = QStringLiteral("owner"),
               const QString& password = QStringLiteral("Secret-1")) {
        return post(QStringLiteral("/api/logon"),
                    {{QStringLiteral("username"), user}, {QStringLiteral("password"), password}})
                   .status == 200;
    }
    // Each cookie becomes "name=value; ", so one cookie gives "sid=abc; " with a trailing
    // separator, and none gives an empty array.
    QByteArray cookieHeader() const {
        QByteArray header;
        for (const QNetworkCookie& cookie : network.cookieJar()->cookiesForUrl(QUrl(base)))
            header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly) + "; ";
        return header;
    }

    QString base;
    QNetworkAccessManager network;
};

// The event socket of a browser: every frame it heard, as JSON.
class EventSocket {
public:
    // The spies are built after socket because it is declared before them, so they see every
    // signal from open() on.
    EventSocket(const Browser& browser, const QString& origin)
        : socket(origin), messages(&socket, &QWebSocket::textMessageReceived),
          closed(&socket, &QWebSocket::disconnected) {
        QObject::connect(&socket, &QWebSocket::sslErrors, &socket,
                         [this](const QList<QSslError>&) { socket.ignoreSslErrors(); });
        QString url = browser.base;
        url.replace(QStringLiteral("http"), QStringLiteral("ws"));
        QNetworkRequest request(QUrl(url + QStringLiteral("/ws")));
        const QByteArray cookie = browser.cookieHeader();
        if (!cookie.isEmpty())
            request.setRawHeader("Cookie", cookie);
        socket.open(request);
    }
    bool waitOpen() {
        QSignalSpy connected(&socket, &QWebSocket::connected);
        // Checking the state first covers a connection made before this spy existed.
        return socket.state() == QAbstractSocket::ConnectedState || connected.wait(longWait);
    }
    // The events of `type` heard so far.
    QList<QJsonObject> events(const QString& type) const {
        QList<QJsonObject> found;
        for (const QList<QVariant>& frame : messages) {
            const QJsonObject event =
                QJsonDocument::fromJson(frame.at(0).toString().toUtf8()).object();
            if (event.value(QStringLiteral("type")).toString() == type)
                found.append(event);
        }
        return found;
    }

    QWebSocket socket;
    QSignalSpy messages;
    QSignalSpy closed;
};

// The station, its face and the stand-in relay.
struct WebStation {
    explicit WebStation(const QStringList& extraSettings = {}) {
        QStringList ini{QStringLiteral("HOME_CALLSIGN=G4XYZ"),
                        QStringLiteral("COMMS_TYPE=Internet"),
                        QStringLiteral("NET_HOST=127.0.0.1"),
                        QStringLiteral("NET_PORT=") + QString::number(relay.port()),
                        QStringLiteral("NET_VALIDATION_CODE=12345"),
                        QStringLiteral("ACTUAL_USERNAME=OWNER"),
                        QStringLiteral("ACTUAL_PASSWORD=Secret-1")};
        ini += extraSettings;
        // The settings go into tarnby.ini inside the temporary folder, and an empty string back
        // means the write succeeded.
        QCOMPARE(linefile::replace(folder.file(QStringLiteral("tarnby.ini")), ini), QString());
        station = std::make_unique<Station>(folder.folder());
        station->Form_Load();
        face = std::make_unique<WebFace>(*station);
        // Port 0 lets the system choose a free port; port() afterwards reports the one actually
        // bound, and stays 0 if start failed.
        face->overridePort(0);
        face->start();
        QVERIFY2(face->port() != 0, qPrintable(station->status()));
        QTRY_VERIFY_WITH_TIMEOUT(station->statusBoard().indicator(), longWait);
        // The first connection to the relay has sent at least one complete CR LF line.
        QTRY_VERIFY_WITH_TIMEOUT(relay.bytesFrom(0).endsWith("\r\n"), longWait);
    }
    QString base(bool tls = false) const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(tls ? "https" : "http").arg(face->port());
    }
    QString origin(bool tls = false) const { return base(tls); }

    // Declared first so its port exists when the settings are built, and destroyed last, after the
    // face and the station.
    AprsIsStandIn relay;
    TempFolder folder;
    std::unique_ptr<Station> station;
    std::unique_ptr<WebFace> face;
};
