#pragma once
// The page's files as the server sends them: each read once from the built-in resources
// and kept with a gzip copy and an entity tag, so that a browser that accepts gzip gets
// the small copy and one that has the file already gets "304 Not Modified".
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

struct StaticFile {
    QByteArray body;
    QByteArray gzipped; // empty when gzip would not make it smaller
    QByteArray etag;    // quoted, as the ETag header carries it
    QByteArray type;    // the Content-Type
};

namespace staticfiles {
// The gzip form (RFC 1952) of `data`, made with Qt's own zlib.
QByteArray gzip(const QByteArray& data);
// True when an Accept-Encoding value takes gzip (a "gzip" or "*" token without q=0).
bool acceptsGzip(QByteArrayView acceptEncoding);
// True when an If-None-Match value names `etag` (or is "*"); weak tags compare too.
bool matchesEtag(QByteArrayView ifNoneMatch, QByteArrayView etag);
QByteArray contentTypeOf(QByteArrayView path);
} // namespace staticfiles

class StaticFiles {
public:
    // `root`: the resource folder of the page (":/web"); `version` goes into every tag so
    // that a new program's files are never taken for the old ones.
    StaticFiles(QString root, QByteArray version);
    // The file at `path` ("/index.html"), or nothing when there is none.
    const StaticFile* find(const QByteArray& path);

private:
    QString root;
    QByteArray version;
    QHash<QByteArray, StaticFile> files;
};
