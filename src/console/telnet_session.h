#pragma once
// One console session without its socket: turns the bytes a client sends into echo,
// lines and commands, and answers through its host. Nothing here touches a socket or a
// window, so tests and fuzzers can drive a session with plain bytes.
//
// Bytes are taken one at a time, so the result does not depend on how the network cuts
// the stream: every complete line is handled, a backspace (or DEL, which many terminals
// send for the backspace key) erases one character wherever it stands, and the LF or NUL
// that follows a CR (a CR LF or CR NUL line end) is dropped at the start of the next line.
#include "console/console_texts.h"
#include "console/telnet_input_filter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct Settings;

// What a session asks of its connection and of the program behind it.
class TelnetSessionHost {
public:
    virtual ~TelnetSessionHost() = default;
    // Bytes for this session's client, in order.
    virtual void writeToClient(const QByteArray& bytes) = 0;
    // Closes this session's connection from the server's side.
    virtual void closeFromServer() = 0;
    virtual const Settings& settings() const = 0;
    virtual QDateTime now() const = 0;
    // Sends and shows what was typed for `to` as the station decides (a message, a
    // bulletin, a net's post, a tactical call's); returns why nothing was sent, empty when
    // it was.
    virtual QString write(const QString& to, const QString& typed) = 0;
    virtual void displayMessage(const QString& sender, const QString& text,
                                const QString& addressee) = 0;
    // Sends and repeats a bulletin of the user's ("3", "1WX"); returns why it was refused,
    // empty when it was accepted.
    virtual QString sendBulletin(const QString& id, const QString& text) {
        Q_UNUSED(id);
        Q_UNUSED(text);
        return QStringLiteral("Bulletins cannot be sent from here");
    }
    // Runs a command for groups and ignored stations (TACTICAL, NET, IGNORE, UNIGNORE, see
    // console/net_commands) and gives the answer.
    virtual QString netCommand(const QString& word, const QString& rest) {
        Q_UNUSED(word);
        Q_UNUSED(rest);
        return QStringLiteral("Not available here");
    }
    // The well-known services, one a line (HELP SERVICES).
    virtual QString servicesText(const QString& nl) {
        Q_UNUSED(nl);
        return QStringLiteral("Not available here");
    }
    // True while a session that has not logged on must wait before it takes more input
    // (its address failed a logon a short while ago); the host then calls
    // TelnetSession::resume() when the wait is over.
    virtual bool logonMustWait() { return false; }
    // The browser page's addresses on this network, told to the owner at log-on.
    virtual QStringList pageAddresses() const { return {}; }
    // A LOGON of this session has failed; called before the answer is sent, which the
    // host may hold back.
    virtual void logonFailed() {}
};

class TelnetSession {
public:
    // The longest line a session keeps; a longer one is discarded up to its CR.
    static constexpr qsizetype maxLineLength = 1024;
    // Input kept at most while the session waits.
    static constexpr qsizetype maxUntakenInput = 64 * 1024;
    // Failed LOGONs after which the server closes the session.
    static constexpr int maxFailedLogons = 3;

    TelnetSession(TelnetSessionHost& host, ConsoleTexts texts);

    // Handles one chunk of bytes as it arrived from the client. Input that arrives while
    // the session waits (see TelnetSessionHost::logonMustWait) is kept for resume().
    void receive(const QByteArray& chunk);
    // Goes on with the input kept while the session waited.
    void resume();
    bool isWaiting() const { return waiting; }
    // The option offer for a new connection (see TelnetInputFilter::offerOptions).
    QByteArray offerOptions() { return input.offerOptions(); }
    // The connection has ended: nothing more is handled or sent.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    bool isLoggedOn() const { return logon; }
    // The characters received since the last complete line.
    const QString& lineBuffer() const { return TelnetTxtData; }

private:
    void takeInput();
    void takeCharacter(QChar c);
    void echo(QChar c);
    void handleLine(const QString& line);
    void telnetLogon(const QString& line);
    void telnetSendCommand(const QString& commandLine);
    void telnetBulletinCommand(const QString& commandLine);
    void rescanPassword();
    void send(const QString& text);
    void flushEcho();

    TelnetSessionHost& host;
    const ConsoleTexts texts;
    TelnetInputFilter input;
    // The start of a UTF-8 character whose other bytes are still on their way.
    QByteArray partialCharacter;
    QString TelnetTxtData;
    bool logon = false;
    QString pendingEcho;
    // Where the line stands in the form "LOGON user password": the password is echoed
    // as "*". Follows each character; a backspace scans the line again.
    enum class LogonForm {
        LeadingBlanks,
        Word,
        BlanksAfterWord,
        User,
        BlanksAfterUser,
        Password,
        Other
    };
    LogonForm logonForm = LogonForm::LeadingBlanks;
    int logonLettersMatched = 0;
    void followLogonForm(QChar c);
    bool discardingLongLine = false;
    // Input received but not yet taken, while the session waits.
    QString untaken;
    bool waiting = false;
    bool echoing = true;
    int failedLogons = 0;
    bool ended = false;
};
