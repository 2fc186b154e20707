// The other program's folder on Windows. That program keeps its settings with the
// Visual Basic runtime's SaveSetting, which stores application, section and value under
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings; only the user's own hive
// counts. HKEY_CURRENT_USER\Software is shared by 32- and 64-bit programs, so this
// 64-bit program reads what the 32-bit one wrote.
#include "transport/uiview32/addon_registration.h"

#include <QSettings>

namespace addon {

QString programFolder() {
    const QString key =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") +
        QLatin1String(organisation) + QLatin1Char('\\') + QLatin1String(application);
    QSettings store(key, QSettings::NativeFormat);
    const QVariant value = store.value(QLatin1String(folderValue));
    // A value of another type (a number, binary data) names no folder.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace addon
