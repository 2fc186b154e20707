#include "transport/kiss/ax25_frame.h"

#include "base/callsign.h"

namespace ax25 {

namespace {

constexpr quint8 ssidTopBit = 0x80;   // C or H
constexpr quint8 reservedBits = 0x60; // sent set
constexpr quint8 endOfField = 0x01;

bool isCallCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Reads the address at `at`; false when a character is not a letter, a digit or a blank
// after the call.
bool readAddress(const unsigned char* at, Address& address) {
    quint8 size = 0;
    bool padding = false;
    for (int i = 0; i < longestCall; ++i) {
        const char c = char(at[i] >> 1);
        if ((at[i] & 1) != 0)
            return false;
        if (c == ' ') {
            padding = true;
            continue;
        }
        if (padding || !isCallCharacter(c))
            return false;
        address.text[size++] = c;
    }
    if (size == 0)
        return false;
    const quint8 ssidByte = at[longestCall];
    address.ssid = (ssidByte >> 1) & 0x0F;
    address.flag = (ssidByte & ssidTopBit) != 0;
    if (address.ssid > 0) {
        address.text[size++] = '-';
        if (address.ssid >= 10)
            address.text[size++] = '1';
        address.text[size++] = char('0' + address.ssid % 10);
    }
    address.size = size;
    return true;
}

// The call and SSID of `call` ("CALL" or "CALL-N"), or a problem.
QString splitCall(const QString& call, QString& base, int& ssid) {
    if (const Words problem = callsignProblem(call, CallsignRule::Ax25); !problem.isEmpty())
        return problem.english();
    const qsizetype dash = call.indexOf(QLatin1Char('-'));
    base = dash < 0 ? call : call.left(dash);
    ssid = dash < 0 ? 0 : call.mid(dash + 1).toInt();
    return {};
}

void appendAddress(QByteArray& out, const QString& base, int ssid, bool topBit, bool last) {
    for (int i = 0; i < longestCall; ++i) {
        const char c = i < base.size() ? base.at(i).toLatin1() : ' ';
        out.append(char(quint8(c) << 1));
    }
    out.append(char(reservedBits | quint8(ssid << 1) | (topBit ? ssidTopBit : 0) |
                    (last ? endOfField : 0)));
}

QStringList pathCalls(const QString& path) {
    return path.isEmpty() ? QStringList() : path.split(QLatin1Char(','));
}

} // namespace

const char* faultText(Fault fault) {
    switch (fault) {
    case Fault::None:
        return "";
    case Fault::ShortAddress:
        return "the frame ends inside its address field";
    case Fault::BadCall:
        return "an address is not a call sign";
    case Fault::TooManyDigipeaters:
        return "more than 8 digipeaters";
    case Fault::NoControl:
        return "no control byte";
    case Fault::NotUi:
        return "not a UI frame";
    case Fault::OtherPid:
        return "not an APRS frame (PID)";
    }
    return "";
}

QByteArray Frame::path() const {
    QByteArray text;
    for (int i = 0; i < viaCount; ++i) {
        if (i > 0)
            text += ',';
        text += via[i].call();
        if (via[i].flag)
            text += '*';
    }
    return text;
}

Fault decode(QByteArrayView bytes, Frame& frame) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    int index = 0;
    for (;; ++index) {
        if (at + addressBytes > size)
            return Fault::ShortAddress;
        if (index >= 2 + maxDigipeaters)
            return Fault::TooManyDigipeaters;
        Address& address = index == 0   ? frame.destination
                           : index == 1 ? frame.source
                                        : frame.via[index - 2];
        if (!readAddress(data + at, address))
            return Fault::BadCall;
        const bool last = (data[at + longestCall] & endOfField) != 0;
        at += addressBytes;
        if (last) {
            if (index == 0)
                return Fault::ShortAddress; // no source
            break;
        }
    }
    frame.viaCount = index - 1;
    if (at >= size)
        return Fault::NoControl;
    frame.control = data[at++];
    if ((frame.control & ~pollFinal) != controlUi)
        return Fault::NotUi;
    if (at >= size)
        return Fault::OtherPid;
    frame.pid = data[at++];
    if (frame.pid != pidNoLayer3)
        return Fault::OtherPid;
    frame.info = bytes.sliced(at);
    return Fault::None;
}

QString addressProblem(const QString& call) {
    QString base;
    int ssid = 0;
    return splitCall(call, base, ssid);
}

QString pathProblem(const QString& path) {
    const QStringList calls = pathCalls(path);
    if (calls.size() > maxDigipeaters)
        return QStringLiteral("the path has %1 calls, more than %2")
            .arg(calls.size())
            .arg(maxDigipeaters);
    for (const QString& call : calls)
        if (const QString problem = addressProblem(call); !problem.isEmpty())
            return QStringLiteral("\"%1\": %2").arg(call, problem);
    return {};
}

Built buildUiFrame(const QString& source, const QString& destination, const QString& path,
                   QByteArrayView info) {
    if (info.size() > maxInfoBytes)
        return {{},
                QStringLiteral("the information field is %1 bytes, more than %2")
                    .arg(info.size())
                    .arg(maxInfoBytes)};
    QString sourceBase, destinationBase;
    int sourceSsid = 0, destinationSsid = 0;
    if (const QString problem = splitCall(source, sourceBase, sourceSsid); !problem.isEmpty())
        return {{}, QStringLiteral("source call \"%1\": %2").arg(source, problem)};
    if (const QString problem = splitCall(destination, destinationBase, destinationSsid);
        !problem.isEmpty())
        return {{}, QStringLiteral("destination call \"%1\": %2").arg(destination, problem)};
    if (const QString problem = pathProblem(path); !problem.isEmpty())
        return {{}, QStringLiteral("UNPROTO path: ") + problem};

    const QStringList calls = pathCalls(path);
    QByteArray frame;
    frame.reserve(addressBytes * (2 + calls.size()) + 2 + info.size());
    // A command frame: C set in the destination, clear in the source.
    appendAddress(frame, destinationBase, destinationSsid, true, false);
    appendAddress(frame, sourceBase, sourceSsid, false, calls.isEmpty());
    for (qsizetype i = 0; i < calls.size(); ++i) {
        QString base;
        int ssid = 0;
        splitCall(calls.at(i), base, ssid);
        appendAddress(frame, base, ssid, false, i + 1 == calls.size());
    }
    frame.append(char(controlUi));
    frame.append(char(pidNoLayer3));
    frame.append(info.data(), info.size());
    return {frame, {}};
}

} // namespace ax25
