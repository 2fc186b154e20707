#include "transport/agw/agw_send_checks.h"

namespace agw {

TxPort txPortFor(const QString& setting) {
    const QString value = setting.trimmed();
    bool digitsOnly = !value.isEmpty();
    for (QChar c : value)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    const int number = digitsOnly && value.size() <= 3 ? value.toInt() : 0;
    if (number >= 1 && number <= 256)
        return {quint8(number - 1), {}};
    return {0, QStringLiteral("AGW_TX_PORT \"%1\" is not a radio port from 1 to 256: "
                              "sending on radio port 1")
                   .arg(setting)};
}

QString homeCallProblem(const QString& call) {
    if (call.isEmpty())
        return QStringLiteral("Not sent: HOME_CALLSIGN is empty");
    if (call.size() > 9)
        return QStringLiteral("Not sent: HOME_CALLSIGN \"%1\" is longer than 9 characters")
            .arg(call);
    for (QChar c : call) {
        const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
        if (!allowed)
            return QStringLiteral("Not sent: HOME_CALLSIGN \"%1\" must be upper-case letters, "
                                  "digits and \"-\"")
                .arg(call);
    }
    return {};
}

} // namespace agw
