/*
 * Turns the station's events into a log on standard error. The constructor connects the status
 * board, the message desk and the bulletins to lambdas that format each payload with the textlines
 * helpers and pass it to writeLine. writeLine prints one timestamped line per record. The face is
 * the connections' context, so they end with it. A delivery change that yields no text prints
 * nothing.
 */
#include "app/headless_face.h"

#include "station/station.h"
#include "station/text_lines.h"

#include <QDateTime>
#include <cstdio>

HeadlessFace::HeadlessFace(Station& station, QObject* parent) : QObject(parent) {
    connect(&station.statusBoard(), &StatusBoard::statusChanged, this,
            [](const QString& status) { writeLine(textlines::noticeLine(status)); });
    connect(&station.messages(), &MessageDesk::conversationMessage, this,
            [&station](const ConversationEntry& entry) {
                writeLine(textlines::shownLine(entry, station.links().twoLinks()));
            });
    connect(&station.messages(), &MessageDesk::outgoingChanged, this,
            [](const OutgoingMessage& message) {
                if (const QString line = textlines::deliveryEvent(message); !line.isEmpty())
                    writeLine(line);
            });
    connect(&station.bulletins(), &StationBulletins::bulletinArrived, this,
            [](const BulletinEntry& entry) { writeLine(textlines::bulletinLine(entry)); });
}

void HeadlessFace::writeLine(const QString& text) {
    // One record a line: line ends and other control characters from the network (which
    // could also steer a terminal) become blanks.
    QString printable = text;
    for (QChar& c : printable) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') +
                         printable + QLatin1Char('\n');
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
