#include "console/telnet_session.h"

#include "base/blanks.h"
#include "base/settings.h"
#include "base/text_bytes.h"
#include "console/net_commands.h"
#include "console/regional_time.h"
#include "station/remote_access.h"

#include <utility>

namespace {

constexpr QChar NUL{0};
constexpr QChar BS{8};
constexpr QChar LF{10};
constexpr QChar CR{13};
constexpr QChar Blank{32};
constexpr QChar DEL{127};

// The line upper-cased, trimmed of blanks and cut before its first blank.
QString commandWord(const QString& line) {
    const QString word = trimBlanks(line.toUpper());
    const qsizetype blank = word.indexOf(Blank);
    return blank < 0 ? word : word.left(blank);
}

QString helpText(const QString& nl) {
    return nl + QStringLiteral("-Tarnby Help") + nl + nl +
           QStringLiteral(">SEND   - Send Message Usage: SEND callsign message") + nl +
           QStringLiteral("         SEND BLN3 text (BLN0-BLN9, BLNA-BLNZ, BLN1WX): a bulletin, "
                          "as BULLETIN sends it") +
           nl + QStringLiteral(">BULLETIN - Send Bulletin Usage: BULLETIN id text") + nl +
           QStringLiteral(">TACTICAL - Tactical calls Usage: TACTICAL [JOIN call | LEAVE call]") +
           nl +
           QStringLiteral(">NET    - Nets of the group server Usage: NET [JOIN group [text] | "
                          "POST group text | LEAVE group]") +
           nl + QStringLiteral(">IGNORE - Ignore a station Usage: IGNORE [call], UNIGNORE call") +
           nl + QStringLiteral(">HELP SERVICES - Well-known services and how to write to them") +
           nl + QStringLiteral(">LOGON  - Logon Usage: LOGON username password") + nl +
           QStringLiteral(">TIME   - Current Time") + nl + QStringLiteral(">Help   - This File") +
           nl + QStringLiteral(">Quit   - Ends Telnet Session");
}

} // namespace

TelnetSession::TelnetSession(TelnetSessionHost& host, ConsoleTexts texts)
    : host(host), texts(std::move(texts)) {}

void TelnetSession::receive(const QByteArray& chunk) {
    // Answers to the client's negotiation go out in their place among the echoes. What
    // waits untaken is bounded: a client that goes on sending while it must wait loses
    // what comes beyond.
    for (const TelnetInputFilter::Piece& piece : input.split(chunk)) {
        if (ended)
            return;
        if (piece.isReply) {
            host.writeToClient(piece.bytes);
            continue;
        }
        // A character the network cut in two is put together before it is read.
        partialCharacter += piece.bytes;
        untaken += takeStreamText(partialCharacter).left(maxUntakenInput - untaken.size());
        echoing = piece.echoed;
        takeInput();
    }
}

void TelnetSession::resume() {
    waiting = false;
    takeInput();
}

void TelnetSession::takeInput() {
    qsizetype taken = 0;
    while (taken < untaken.size() && !ended) {
        // A session that has not logged on takes nothing while its address must wait.
        if (!logon && host.logonMustWait()) {
            waiting = true;
            break;
        }
        takeCharacter(untaken.at(taken++));
    }
    untaken.remove(0, taken);
    flushEcho();
}

void TelnetSession::echo(QChar c) {
    // A client that echoes by itself (it refused the server's echo) gets nothing back.
    if (echoing)
        pendingEcho += c;
}

void TelnetSession::takeCharacter(QChar c) {
    if (discardingLongLine) {
        if (c == CR) {
            discardingLongLine = false;
            send(texts.telnetNewline + QStringLiteral("Line too long") + texts.telnetNewline +
                 texts.telnetPrompt);
        }
        return;
    }
    if (TelnetTxtData.isEmpty() && (c == LF || c == NUL))
        return; // the tail of the previous line's CR LF or CR NUL
    if (c == BS || c == DEL) {
        if (!TelnetTxtData.isEmpty()) {
            TelnetTxtData.chop(1);
            rescanPassword();
            // Back, blank, back: erases the character on the client's screen.
            for (const QChar erase : {BS, Blank, BS})
                echo(erase);
        }
        return;
    }
    if (c == CR) {
        echo(c);
        flushEcho();
        const QString line = std::exchange(TelnetTxtData, QString());
        logonForm = LogonForm::LeadingBlanks;
        handleLine(line);
        return;
    }
    if (TelnetTxtData.size() >= maxLineLength) {
        TelnetTxtData.clear();
        logonForm = LogonForm::LeadingBlanks;
        discardingLongLine = true;
        return;
    }
    followLogonForm(c);
    // The password of a LOGON line never goes back in the clear.
    echo(logonForm == LogonForm::Password ? QChar(u'*') : c);
    TelnetTxtData += c;
}

void TelnetSession::followLogonForm(QChar c) {
    static constexpr char word[] = "LOGON";
    switch (logonForm) {
    case LogonForm::LeadingBlanks:
        if (c == Blank)
            return;
        logonForm = LogonForm::Word;
        logonLettersMatched = 0;
        [[fallthrough]];
    case LogonForm::Word:
        if (logonLettersMatched < 5 && c.toUpper() == QLatin1Char(word[logonLettersMatched]))
            ++logonLettersMatched;
        else if (logonLettersMatched == 5 && c == Blank)
            logonForm = LogonForm::BlanksAfterWord;
        else
            logonForm = LogonForm::Other;
        return;
    case LogonForm::BlanksAfterWord:
        if (c != Blank)
            logonForm = LogonForm::User;
        return;
    case LogonForm::User:
        if (c == Blank)
            logonForm = LogonForm::BlanksAfterUser;
        return;
    case LogonForm::BlanksAfterUser:
        if (c != Blank)
            logonForm = LogonForm::Password;
        return;
    case LogonForm::Password:
    case LogonForm::Other:
        return;
    }
}

void TelnetSession::rescanPassword() {
    logonForm = LogonForm::LeadingBlanks;
    for (const QChar c : std::as_const(TelnetTxtData))
        followLogonForm(c);
}

void TelnetSession::handleLine(const QString& line) {
    const QString word = commandWord(line);
    const QString& nl = texts.telnetNewline;
    if (!logon) {
        if (word == QLatin1String("LOGON"))
            telnetLogon(line);
        else
            send(nl + QStringLiteral("Not Logged On") + nl +
                 QStringLiteral(">LOGON  - Logon usage: LOGON username password"));
    } else if (word == QLatin1String("TIME")) {
        const QDateTime now = host.now();
        send(nl + QStringLiteral("Date: ") + shortDateText(now.date()) + QStringLiteral(" Time: ") +
             timeOfDayText(now.time()));
    } else if (word == QLatin1String("SEND")) {
        telnetSendCommand(trimBlanks(line));
    } else if (word == QLatin1String("BULLETIN")) {
        telnetBulletinCommand(trimBlanks(line));
    } else if ((word == QLatin1String("HELP") || word == QLatin1String("?")) &&
               trimBlanks(line).mid(word.size()).trimmed().toUpper() == QLatin1String("SERVICES")) {
        send(nl + host.servicesText(nl));
    } else if (word == QLatin1String("HELP") || word == QLatin1String("?")) {
        send(helpText(nl));
    } else if (isNetCommand(word)) {
        send(nl + host.netCommand(word, trimBlanks(trimBlanks(line).mid(word.size()))));
    } else if (word == QLatin1String("QUIT")) {
        ended = true;
        host.closeFromServer();
        return;
    }
    // MESS, PORT, LOGON once logged on, any other word and an empty line: no reply.
    if (!ended)
        send(nl + texts.telnetPrompt);
}

void TelnetSession::telnetLogon(const QString& line) {
    const QString rest = trimBlanks(line.mid(5));
    const qsizetype blank = rest.indexOf(Blank);
    bool accepted = false;
    if (blank >= 0)
        accepted = credentialsMatch(host.settings(), rest.left(blank), rest.mid(blank));
    logon = accepted;
    // On a line of its own: the echoed CR only took the cursor back to the line's start.
    if (accepted) {
        QString greeting = texts.telnetNewline + QStringLiteral("Logged On");
        if (const QStringList page = host.pageAddresses(); !page.isEmpty())
            greeting += texts.telnetNewline + QStringLiteral("Browser page: ") +
                        page.join(QStringLiteral(" or "));
        send(greeting);
        return;
    }
    // Told first: the host may hold the answer back.
    host.logonFailed();
    send(texts.telnetNewline + QStringLiteral("Logon Failed"));
    if (++failedLogons >= maxFailedLogons) {
        send(texts.telnetNewline + QStringLiteral("Too many failed logons") + texts.telnetNewline);
        ended = true;
        host.closeFromServer();
    }
}

void TelnetSession::telnetSendCommand(const QString& commandLine) {
    if (commandLine.size() == 4) {
        send(texts.telnetNewline + QStringLiteral("Usage: SEND [callsign] [message]"));
        return;
    }
    const QString rest = trimBlanks(commandLine.mid(4));
    const qsizetype blank = rest.indexOf(Blank);
    if (blank < 0)
        return; // a call sign without a message
    // What the text is and whether it may go to the addressee is the station's to say.
    const QString refusal = host.write(rest.left(blank), trimBlanks(rest.mid(blank)));
    if (!refusal.isEmpty())
        send(texts.telnetNewline + refusal);
}

void TelnetSession::telnetBulletinCommand(const QString& commandLine) {
    // "BULLETIN id text": the id is 0-9 or A-Z, a digit may carry a group ("1WX").
    const QString rest = trimBlanks(commandLine.mid(8));
    const qsizetype blank = rest.indexOf(Blank);
    if (blank < 0) {
        send(texts.telnetNewline + QStringLiteral("Usage: BULLETIN [id] [text]"));
        return;
    }
    const QString refusal = host.sendBulletin(rest.left(blank), trimBlanks(rest.mid(blank)));
    if (!refusal.isEmpty())
        send(texts.telnetNewline + refusal);
}

void TelnetSession::send(const QString& text) {
    flushEcho();
    if (!ended)
        host.writeToClient(toTelnetBytes(text));
}

void TelnetSession::flushEcho() {
    if (pendingEcho.isEmpty())
        return;
    const QString echo = std::exchange(pendingEcho, QString());
    if (!ended)
        host.writeToClient(toTelnetBytes(echo));
}
