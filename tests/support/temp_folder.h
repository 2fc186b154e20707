#pragma once
// A data folder in a fresh temporary directory, with small helpers to write and read its
// files as raw bytes.
#include "base/data_folder.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TempFolder {
public:
    TempFolder() { QVERIFY2(dir.isValid(), "cannot create a temporary folder"); }

    QString path() const { return dir.path(); }
    DataFolder folder() const { return DataFolder(dir.path()); }
    QString file(const QString& name) const { return dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }

private:
    QTemporaryDir dir;
};
