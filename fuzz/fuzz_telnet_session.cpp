// A console session on any bytes. Besides crashes it checks that the session answers the
// same however the stream is cut into chunks, that its line buffer stays bounded, and that
// nothing is sent once the session has closed itself, and that no input that lacks a
// letter of the password gets past the logon gate (no message, no bulletin).
#include "base/settings.h"
#include "console/telnet_session.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

class RecordingHost : public TelnetSessionHost {
public:
    RecordingHost() { config.resetToDefaults(); }
    void writeToClient(const QByteArray& bytes) override {
        if (closed)
            std::abort();
        out += bytes;
    }
    void closeFromServer() override {
        closed = true;
        events += "close;";
    }
    const Settings& settings() const override { return config; }
    QDateTime now() const override { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); }
    QString write(const QString& to, const QString& typed) override {
        events += "send " + to.toLatin1() + '|' + typed.toLatin1() + ';';
        return {};
    }
    void displayMessage(const QString& sender, const QString& text,
                        const QString& addressee) override {
        events += "display " + sender.toLatin1() + '|' + text.toLatin1() + '|' +
                  addressee.toLatin1() + ';';
    }
    QString sendBulletin(const QString& id, const QString& text) override {
        events += "bulletin " + id.toLatin1() + '|' + text.toLatin1() + ';';
        return {};
    }

    Settings config;
    QByteArray out;
    QByteArray events;
    bool closed = false;
};

struct Run {
    RecordingHost host;
    TelnetSession session{host, ConsoleTexts{QStringLiteral("\n\r"), QStringLiteral("\n\rcmd> ")}};

    void feed(const QByteArray& bytes, qsizetype piece) {
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            session.receive(bytes.mid(at, piece));
            if (session.lineBuffer().size() > TelnetSession::maxLineLength)
                std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks how finely the rest is cut.
    const qsizetype piece = data[0] % 16 + 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    Run whole;
    whole.feed(bytes, bytes.size() + 1);
    Run cut;
    cut.feed(bytes, piece);
    if (whole.host.out != cut.host.out || whole.host.events != cut.host.events)
        std::abort();

    // The gate: the password must have been typed, however it was edited (backspaces,
    // telnet commands between its letters): with one of its letters missing from the
    // input, no logon and no SEND.
    const QByteArray typed = bytes.toUpper();
    const QByteArray password = whole.host.config.ACTUAL_PASSWORD.toLatin1().toUpper();
    const bool everyLetterTyped =
        std::all_of(password.begin(), password.end(), [&](char c) { return typed.contains(c); });
    if (!everyLetterTyped && (whole.session.isLoggedOn() || whole.host.events.contains("send ") ||
                              whole.host.events.contains("bulletin ")))
        std::abort();
    return 0;
}
