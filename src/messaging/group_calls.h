#pragma once
// Lists of calls kept in one setting ("TAC1,EOC-2"): tactical calls the user listens to,
// stations the user ignores, nets joined on a group server. A list is read forgivingly
// (blanks trimmed, upper-cased, empty items and repeats dropped) and written back in one
// spelling, so the setting never grows by a repeat or an odd spelling.
#include "base/words.h"

#include <QString>
#include <QStringList>

// The calls of a comma separated setting, trimmed, upper-cased, without empties or repeats.
QStringList readCallList(const QString& text);
// The setting's text for a list: the calls joined by ",".
QString writeCallList(const QStringList& calls);

// Why `call` cannot be a tactical call or a group's name (1 to 9 letters, digits or "-"),
// or empty when it can.
Words groupCallProblem(const QString& call);
// True for the generic names every net in the world uses (NET, EOC, TAC ...): listening
// to one brings in the traffic of strangers' nets as well.
bool isGenericGroupCall(const QString& call);
