#pragma once
// Monitor frame texts exactly as Dire Wolf sends them in "U" and "T" frames: a leading
// blank, the 1-based radio port, the header with Len= and the time, CR, the info, CR, NUL.
#include <QByteArray>

inline QByteArray monitorText(const QByteArray& from, const QByteArray& to, const QByteArray& via,
                              const QByteArray& info, int port = 1) {
    QByteArray text = " " + QByteArray::number(port) + ":Fm " + from + " To " + to;
    if (!via.isEmpty())
        text += " Via " + via;
    text += " <UI pid=F0 Len=" + QByteArray::number(info.size()) + " PF=0 >[00:19:34]\r";
    if (!info.isEmpty())
        text += info + '\r';
    return text + '\0';
}
