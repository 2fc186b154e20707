#pragma once
#include "base/words.h"

#include <QDateTime>
#include <QString>

// One contact: a station's call sign with the person's name and a picture.
struct Contact {
    QString callsign; // as compared (exactly) and as shown
    QString name;     // shown on the send button
    QString photo;    // file name of a picture in the program folder
    bool inUse = false;
    QDateTime lastHeard; // null: not heard since start-up
};

// The file-name part of a picture name (after the last "/" or "\"), so that it always
// names a file in the program folder; empty for "." and "..".
QString pictureFileName(const QString& photo);

// Why an add of a call sign of blanks only is refused.
inline Words blankCallsignRefusal() {
    return Words::say(QT_TRANSLATE_NOOP("Words", "Unable to add a contact without a callsign"));
}
