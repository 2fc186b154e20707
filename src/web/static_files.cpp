#include "web/static_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QPair>
#include <array>

namespace {
quint32 crc32Of(const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void appendLittleEndian(QByteArray& out, quint32 value) {
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The tokens of a comma-separated header value, each without its parameters, lower case,
// with whether its q is 0.
QList<QPair<QByteArray, bool>> tokens(QByteArrayView value) {
    QList<QPair<QByteArray, bool>> list;
    for (const QByteArray& part : value.toByteArray().split(',')) {
        const QList<QByteArray> pieces = part.split(';');
        bool refused = false;
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QByteArray parameter = pieces.at(i).trimmed().toLower();
            if (parameter.startsWith("q=")) {
                bool ok = false;
                const double q = parameter.mid(2).toDouble(&ok);
                refused = !ok || q <= 0;
            }
        }
        list.append({pieces.at(0).trimmed().toLower(), refused});
    }
    return list;
}
} // namespace

namespace staticfiles {

QByteArray gzip(const QByteArray& data) {
    // qCompress gives a 4-byte length, then a zlib stream: a 2-byte header, the deflate
    // data and an Adler-32. gzip wants its own header and a CRC-32 and length instead.
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff", 10);
    // Nothing compresses to one empty final block.
    const QByteArray zlib = data.isEmpty() ? QByteArray() : qCompress(data, 9);
    if (zlib.size() >= 4 + 2 + 4)
        out.append(zlib.constData() + 6, zlib.size() - 6 - 4);
    else
        out.append("\x03\x00", 2);
    appendLittleEndian(out, crc32Of(data));
    appendLittleEndian(out, quint32(data.size()));
    return out;
}

bool acceptsGzip(QByteArrayView acceptEncoding) {
    bool gzipSaid = false;
    bool gzipRefused = false;
    bool anyTaken = false;
    for (const auto& [token, refused] : tokens(acceptEncoding)) {
        if (token == "gzip" || token == "x-gzip") {
            gzipSaid = true;
            gzipRefused = refused;
        } else if (token == "*") {
            anyTaken = !refused;
        }
    }
    return gzipSaid ? !gzipRefused : anyTaken;
}

bool matchesEtag(QByteArrayView ifNoneMatch, QByteArrayView etag) {
    for (const QByteArray& part : ifNoneMatch.toByteArray().split(',')) {
        QByteArray tag = part.trimmed();
        if (tag == "*")
            return true;
        if (tag.startsWith("W/"))
            tag = tag.mid(2);
        if (!tag.isEmpty() && tag == etag)
            return true;
    }
    return false;
}

QByteArray contentTypeOf(QByteArrayView path) {
    static const QList<QPair<QByteArray, QByteArray>> types{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".json", "application/json; charset=utf-8"},
        {".webmanifest", "application/manifest+json; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
    };
    for (const auto& [suffix, type] : types)
        if (path.endsWith(suffix))
            return type;
    return "application/octet-stream";
}

} // namespace staticfiles

StaticFiles::StaticFiles(QString root, QByteArray version)
    : root(std::move(root)), version(std::move(version)) {}

const StaticFile* StaticFiles::find(const QByteArray& path) {
    if (const auto known = files.constFind(path); known != files.constEnd())
        return &known.value();
    QFile file(root + QString::fromUtf8(path));
    // A folder of the page's files opens as an empty file: only files are served.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return nullptr;
    StaticFile made;
    made.body = file.readAll();
    // The service worker names its cache after the program's version: a new Tarnby's
    // worker differs from the old one, so browsers take it and drop the old cache.
    if (path == "/sw.js")
        made.body.replace("@TARNBY_VERSION@", version);
    made.type = staticfiles::contentTypeOf(path);
    // Images are compressed already.
    if (!made.type.startsWith("image/png")) {
        const QByteArray small = staticfiles::gzip(made.body);
        if (!small.isEmpty() && small.size() < made.body.size())
            made.gzipped = small;
    }
    made.etag = '"' + version + '-' +
                QCryptographicHash::hash(made.body, QCryptographicHash::Sha256).toHex().left(16) +
                '"';
    return &files.insert(path, made).value();
}
