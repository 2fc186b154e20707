#include "transport/agw/agw_send_checks.h"

#include "base/callsign.h"
#include "base/settings.h"

namespace agw {

TxPort txPortFor(const QString& setting) {
    const settingschema::SettingKey& key = settingschema::of(&Settings::AGW_TX_PORT);
    if (const std::optional<int> number = wholeNumber(setting, key.lowest, key.highest))
        return {quint8(*number - 1), {}};
    return {0, Words::say(QT_TRANSLATE_NOOP("Words", "AGW_TX_PORT \"%1\" is not a radio port "
                                                     "from 1 to 256: sending on radio port 1"),
                          {Words::plain(setting)})};
}

Words homeCallProblem(const QString& call) {
    const Words problem = callsignProblem(call, CallsignRule::Ax25);
    return problem.isEmpty()
               ? Words()
               : Words::say(QT_TRANSLATE_NOOP("Words", "Not sent: HOME_CALLSIGN: %1"), {problem});
}

} // namespace agw
