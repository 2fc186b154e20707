#include "station/conversation_paths.h"

#include "base/line_file.h"
#include "messaging/service_directory.h"
#include "station/status_board.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The choice as stored: upper case, blanks taken out.
QString normalized(const QString& choice) {
    QString text = choice.toUpper();
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

ConversationPaths::ConversationPaths(const DataFolder& folder, StatusBoard& status, QObject* parent)
    : QObject(parent), folder(folder), status(status) {}

Words ConversationPaths::problem(const QString& choice) {
    const QString text = normalized(choice);
    if (text == QLatin1String(unprotoChoice) || text == QLatin1String(directChoice))
        return {};
    static const QRegularExpression address(QStringLiteral("^[A-Z0-9]{1,6}(-([0-9]|1[0-5]))?$"));
    const QStringList parts = text.split(QLatin1Char(','));
    bool ok = !text.isEmpty() && parts.size() <= 8;
    for (const QString& part : parts)
        ok = ok && address.match(part).hasMatch();
    if (ok)
        return {};
    return Words::say(QT_TRANSLATE_NOOP("Words", "A path is UNPROTO, DIRECT or 1 to 8 digipeater "
                                                 "addresses separated by commas, such as "
                                                 "WIDE1-1,WIDE2-1 (it reads \"%1\")."),
                      {Words::plain(choice)});
}

void ConversationPaths::load() {
    const QString path = folder.file(QLatin1String(fileName));
    if (!QFileInfo::exists(path))
        return;
    const linefile::ReadResult read = linefile::read(path);
    if (!read.error.isEmpty()) {
        status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "Cannot read %1: %2"),
                                    {Words::plain(path), Words::plain(read.error)}));
        return;
    }
    for (const QString& line : read.lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2 || words.size() > 3 || entries.size() >= kept)
            continue;
        const QString choice = normalized(words[1]);
        if (!problem(choice).isEmpty())
            continue;
        Entry entry{choice == QLatin1String(unprotoChoice) ? QString() : choice, std::nullopt};
        if (words.size() == 3 &&
            (words[2] == QLatin1String("ONCE") || words[2] == QLatin1String("ACKED")))
            entry.once = words[2] == QLatin1String("ONCE");
        entries.insert(words[0].toUpper(), entry);
    }
}

QString ConversationPaths::choice(const QString& peer) const {
    const QString path = entries.value(peer.toUpper()).path;
    return path.isEmpty() ? QLatin1String(unprotoChoice) : path;
}

std::optional<QString> ConversationPaths::pathFor(const QString& peer) const {
    const QString chosen = choice(peer);
    if (chosen == QLatin1String(unprotoChoice))
        return std::nullopt;
    if (chosen == QLatin1String(directChoice))
        return QString();
    return chosen;
}

Words ConversationPaths::setWords(const QString& peer, const QString& wanted) {
    if (Words refused = problem(wanted); !refused.isEmpty())
        return refused;
    const QString call = peer.trimmed().toUpper();
    if (call.isEmpty())
        return Words::say(QT_TRANSLATE_NOOP("Words", "No conversation to set a path for."));
    const QString choice = normalized(wanted);
    Entry entry = entries.value(call);
    entry.path = choice == QLatin1String(unprotoChoice) ? QString() : choice;
    if (!store(call, entry))
        return Words::say(
            QT_TRANSLATE_NOOP("Words", "Too many conversations have a path of their own."));
    return {};
}

bool ConversationPaths::sendsOnce(const QString& peer) const {
    const QString call = peer.trimmed().toUpper();
    if (const std::optional<bool> chosen = entries.value(call).once)
        return *chosen;
    const ServiceEntry* service = serviceFor(call);
    return service && service->noAck;
}

void ConversationPaths::setSendsOnce(const QString& peer, bool once) {
    const QString call = peer.trimmed().toUpper();
    if (call.isEmpty())
        return;
    Entry entry = entries.value(call);
    const ServiceEntry* service = serviceFor(call);
    // The default needs no line.
    entry.once = once == (service && service->noAck) ? std::nullopt : std::optional<bool>(once);
    store(call, entry);
}

bool ConversationPaths::store(const QString& call, const Entry& entry) {
    if (entry.path.isEmpty() && !entry.once)
        entries.remove(call);
    else if (entries.contains(call) || entries.size() < kept)
        entries.insert(call, entry);
    else
        return false;
    save();
    Q_EMIT changed(call);
    return true;
}

bool ConversationPaths::save() {
    QStringList lines;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QString line = it.key() + QLatin1Char(' ') +
                       (it->path.isEmpty() ? QLatin1String(unprotoChoice) : it->path);
        if (it->once)
            line += *it->once ? QLatin1String(" ONCE") : QLatin1String(" ACKED");
        lines << line;
    }
    lines.sort();
    const QString path = folder.file(QLatin1String(fileName));
    const QString error = linefile::replace(path, lines);
    if (!error.isEmpty())
        status.setStatus(Words::say(QT_TRANSLATE_NOOP("Words", "Cannot write %1: %2"),
                                    {Words::plain(path), Words::plain(error)}));
    return error.isEmpty();
}
