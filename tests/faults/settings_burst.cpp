// Changes SEQUENCE_NUMBER in <folder>/tarnby.ini over and over, counting up from the value
// the file holds, until the process is killed. Prints "ready" once the first change is
// written. The rest of the file is left to the caller.
#include "base/data_folder.h"
#include "base/settings.h"
#include "base/settings_file.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_burst FOLDER\n");
        return 2;
    }
    SettingsFile file{DataFolder(QString::fromLocal8Bit(argv[1]))};
    Settings settings;
    file.loadConfig(settings);
    bool told = false;
    for (int n = settings.SEQUENCE_NUMBER.toInt() + 1;; ++n) {
        const QString error = file.changeConfig(settings, QStringLiteral("SEQUENCE_NUMBER="),
                                                QString::number(n), false);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "settings_burst: %s\n", qPrintable(error));
            return 1;
        }
        if (!told) {
            std::puts("ready");
            std::fflush(stdout);
            told = true;
        }
    }
}
