#include "messaging/bulletin_address.h"

#include "base/blanks.h"

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isUpperLetter(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// The characters a group name may hold: letters and digits, and the "/" real groups use
// ("BLN1/GC"). Nothing that could read as markup or a field's end.
bool isGroupCharacter(QChar c) {
    return isDigit(c) || isUpperLetter(c) || (c >= u'a' && c <= u'z') || c == u'/';
}

// "N" + optional group, after "BLN": the line character, then a group only after a digit.
std::optional<BulletinAddress> lineAndGroup(QStringView rest) {
    if (rest.isEmpty() || rest.size() > 1 + maxBulletinGroupLength)
        return std::nullopt;
    const QChar line = rest.front();
    const QStringView group = rest.sliced(1);
    if (isUpperLetter(line) && !group.isEmpty())
        return std::nullopt; // announcements have no groups
    if (!isDigit(line) && !isUpperLetter(line))
        return std::nullopt;
    for (const QChar c : group) {
        if (!isGroupCharacter(c))
            return std::nullopt;
    }
    return BulletinAddress{line, group.toString()};
}

} // namespace

QString BulletinAddress::addressee() const {
    return QStringLiteral("BLN") + line + group;
}

std::optional<BulletinAddress> bulletinAddressOf(QStringView addressee) {
    const QStringView trimmed = trimBlanks(addressee);
    if (!trimmed.startsWith(u"BLN"))
        return std::nullopt;
    return lineAndGroup(trimmed.sliced(3));
}

std::optional<BulletinAddress> bulletinAddressFromId(QStringView id) {
    return lineAndGroup(trimBlanks(id).toString().toUpper());
}
