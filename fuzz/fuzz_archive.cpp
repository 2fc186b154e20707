// The archive reader on any bytes. Besides crashes it checks that every record can be
// taken apart, that no field runs over a line end, and that a record written the way the
// archive writes it reads back field for field.
#include "base/text_bytes.h"
#include "messaging/archive_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {
// A text as the archive stores it: no comma, bar, double quote or line end.
QString cleaned(QString text) {
    for (const char c : {',', '|', '"', '\r', '\n'})
        text.replace(QLatin1Char(c), QLatin1Char(' '));
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const ArchiveReader archive = ArchiveReader::parse(bytes, 1000);
    if (archive.size() > bytes.count('\n') + 1)
        std::abort();
    for (qsizetype row = 0; row < archive.size(); ++row) {
        const ArchiveRecord record = archive.record(row);
        for (const QString& field : {record.stamp, record.from, record.to, record.text})
            if (field.contains(QLatin1Char('\n')))
                std::abort();
    }

    // The input, cut in three, as the fields of a well-formed record.
    const QString text = fromBytes(bytes);
    const qsizetype third = text.size() / 3;
    const QString from = cleaned(text.left(third));
    const QString to = cleaned(text.mid(third, third));
    const QString message = cleaned(text.mid(2 * third));
    const QString line =
        QStringLiteral("#2004-03-07 21:05:09#,\"%1\",\"%2\",\"%3\"").arg(from, to, message);
    const ArchiveRecord back = ArchiveReader::parseLine(toBytes(line));
    if (back.from != from || back.to != to || back.text != message || !back.when.isValid())
        std::abort();
    return 0;
}
