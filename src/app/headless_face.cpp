#include "app/headless_face.h"

#include "core/station.h"

#include <QDateTime>
#include <cstdio>

HeadlessFace::HeadlessFace(Station& station, QObject* parent) : QObject(parent) {
    connect(&station, &Station::statusChanged, this, &HeadlessFace::writeLine);
}

void HeadlessFace::writeLine(const QString& text) {
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') +
                         text + QLatin1Char('\n');
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
