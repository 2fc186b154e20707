// The other program's folder where there is no Windows registry: the per-user native
// settings store of its organisation and application (a file under ~/.config on Linux).
#include "transport/uiview32/addon_registration.h"

#include <QSettings>

namespace addon {

QString programFolder() {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(organisation),
                    QLatin1String(application));
    // Only the user's own value counts, never a machine-wide one.
    store.setFallbacksEnabled(false);
    return store.value(QLatin1String(folderValue)).toString();
}

} // namespace addon
