#pragma once
// Points every per-user and machine-wide QSettings store of the test process into
// `folder`, so that a test never reads or writes the real ones.
#include <QSettings>

inline void isolateUserSettings(const QString& folder) {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, folder + QStringLiteral("/system"));
    }
}
