#pragma once
// Bulletin and announcement addressees: "BLN" + a line character ("0"-"9" for bulletins,
// "A"-"Z" for announcements), and for group bulletins a digit followed by a group name of
// up to 5 characters ("BLN1WX"). Pure text work: no sockets, no clock.
#include <QString>
#include <QStringView>
#include <optional>

struct BulletinAddress {
    QChar line;    // the fourth character of the addressee: "0"-"9" or "A"-"Z"
    QString group; // empty for a bulletin or an announcement to everyone

    bool isAnnouncement() const { return line >= u'A' && line <= u'Z'; }
    // "BLN" + line + group, without padding.
    QString addressee() const;
    // The id as the user types it: line + group ("3", "1WX", "Q").
    QString id() const { return QString(line) + group; }
    bool operator==(const BulletinAddress&) const = default;
};

// The longest group name after "BLN" and the digit.
inline constexpr qsizetype maxBulletinGroupLength = 5;

// The bulletin an addressee (as received, blanks around it allowed) names, or nothing when
// it is no bulletin addressee. Group names hold letters, digits and "/" only.
std::optional<BulletinAddress> bulletinAddressOf(QStringView addressee);
// The bulletin an id typed by the user names ("3", "1WX", "a"; letters are upper-cased),
// or nothing when it is not one.
std::optional<BulletinAddress> bulletinAddressFromId(QStringView id);
