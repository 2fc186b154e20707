#pragma once
// What every radio link does to the information field of a frame it heard before the
// message reader sees it: the field ends at the first CR or NUL, and a frame relayed from
// the Internet ("}" and a whole inner packet) is read as its inner packet. Pure.
#include <QByteArrayView>

namespace receivedinfo {

// `info` up to its first CR or NUL: engines end the field with CR and NUL, and some radios
// end their acks with a CR of their own.
QByteArrayView cutAtLineEnd(QByteArrayView info);

// The inner packet of a relayed ("third-party") field "}SENDER>DEST,PATH:info".
struct Relayed {
    QByteArrayView from;
    QByteArrayView destination;
    QByteArrayView info;
    const char* failure = nullptr; // why the inner header cannot be read; null when it can
};

// True when `info` is a relayed field ("}" and at least one more byte).
inline bool isRelayed(QByteArrayView info) {
    return info.size() > 1 && info.front() == '}';
}
// Takes the inner header of a relayed field apart (`info` must be relayed).
Relayed readRelayed(QByteArrayView info);

} // namespace receivedinfo
