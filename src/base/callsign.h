#pragma once
// Call signs are data: what the user types or a file holds is trimmed and upper-cased,
// then checked before it goes into a log-on line, a frame or a message, so that a blank,
// a lower-case letter or a stray character can neither add fields to a line nor send a
// message to another station's call.
#include "base/words.h"
#include <QByteArrayView>

#include <QString>

// The limits a call sign must keep: those of APRS (APRS-IS log-on and packet source: at
// most 9 characters, letters and digits with an optional "-" and 1 or 2 letters or digits
// of SSID) or the stricter ones of an AX.25 address (at most 6 letters and digits, SSID a
// number from 0 to 15).
enum class CallsignRule { Aprs, Ax25 };

// `text` without surrounding white space, in upper case.
QString normalizedCallsign(const QString& text);

// Why `call` (already normalized) breaks `rule`, or empty when it keeps it.
Words callsignProblem(const QString& call, CallsignRule rule);

// True when `call`, the sender of a received packet, may be believed and answered: 1 to 9
// ASCII letters (either case), digits and "-", beginning and ending with a letter or
// digit. Looser than callsignProblem because real traffic carries senders such as
// "EL-IW4ENE" (an EchoLink node) or "F1ILA-Wx"; strict enough that a sender can hold no
// blank, control character or ":" and never overflows an addressee.
bool isReceivedCallsign(QStringView call);
bool isReceivedCallsign(QByteArrayView call);

// The longest addressee of an APRS message.
inline constexpr int longestAddressee = 9;

// Why `addressee` cannot be the addressee of a message, or empty when it can: 1 to 9
// printable characters, none of them a blank, ':' or a control character. Addressees
// are not only call signs (bulletins, services), so this is looser than callsignProblem.
Words addresseeProblem(const QString& addressee);
