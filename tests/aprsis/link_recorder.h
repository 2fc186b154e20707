#pragma once
// Writes down everything a link tells the station, in order, as short lines:
// "heard CALL", "show FROM|TEXT|ADDRESSEE", "ack FROM|TEXT", "status TEXT", "up", "down".
#include "transport/link.h"

#include <QStringList>

class LinkRecorder {
public:
    explicit LinkRecorder(Link& link) {
        QObject::connect(&link, &Link::stationHeard, &link,
                         [this](const QString& call) { events << "heard " + call; });
        QObject::connect(&link, &Link::messageForUser, &link, [this](const ReceivedMessage& m) {
            events << "show " + m.sender + '|' + m.text + '|' + m.addressee;
        });
        QObject::connect(&link, &Link::ackForUser, &link,
                         [this](const QString& from, const QString& text) {
                             events << "ack " + from + '|' + text;
                         });
        QObject::connect(&link, &Link::statusText, &link, [this](const Words& words) {
            const QString text = words.english();
            events << "status " + text;
            lastStatus = text;
        });
        QObject::connect(&link, &Link::connectedChanged, &link,
                         [this](bool up) { events << (up ? "up" : "down"); });
    }
    // The events after the first `from`.
    QStringList since(qsizetype from) const { return events.mid(from); }

    QStringList events;
    QString lastStatus;
};
