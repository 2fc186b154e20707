// The station after Setup's Save: the link and the remote faces start again with the new
// settings instead of waiting for the next start of the program. What each key's change
// starts again is the schema's (base/setting_schema.h).
#include "station/station.h"

namespace {
// Every Restart of the keys whose value changed.
unsigned restartsOf(const Settings& before, const Settings& after) {
    unsigned restarts = settingschema::Nothing;
    for (const Settings::Key& key : Settings::keys())
        if (before.*key.field != after.*key.field)
            restarts |= key.restarts;
    return restarts;
}
} // namespace

void Station::applySettings(const Settings& before) {
    const unsigned restarts = restartsOf(before, settings());
    const bool linkChanged = restarts & settingschema::Link;
    const bool remoteChanged = restarts & settingschema::RemoteAccess;
    if (linkChanged)
        linkSlots.restartLink();
    else if (restarts & settingschema::Filter)
        linkSlots.refreshFilters(); // asked anew on the open connection
    // A new link starts its beacons afresh, as a new position does.
    if (restarts & (settingschema::Link | settingschema::Beacon))
        stationBeacon.restart();
    if (before.GPSD != settings().GPSD)
        gpsdFeed.restart();
    if (restarts & settingschema::Nets)
        Q_EMIT stationNets.netsChanged();
    if (remoteChanged)
        Q_EMIT remoteAccessChanged();
    if (linkChanged || remoteChanged)
        statusLine.setStatus(Words::say(
            linkChanged && remoteChanged
                ? QT_TRANSLATE_NOOP("Words", "Settings saved: the link and remote access started "
                                             "again with the new settings")
            : linkChanged ? QT_TRANSLATE_NOOP("Words", "Settings saved: the link started again "
                                                       "with the new settings")
                          : QT_TRANSLATE_NOOP("Words", "Settings saved: remote access started "
                                                       "again with the new settings")));
}
