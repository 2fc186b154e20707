#include "transport/agw/agw_send_checks.h"

#include "base/callsign.h"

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
    const QString problem = callsignProblem(call, CallsignRule::Ax25);
    return problem.isEmpty() ? QString() : QStringLiteral("Not sent: HOME_CALLSIGN: ") + problem;
}

} // namespace agw
