// The console session without sockets: line assembly, echo, the logon gate, the
// commands and their replies, byte for byte.
#include "base/settings.h"
#include "console/regional_time.h"
#include "console/telnet_session.h"

#include <QtTest>

namespace {

// Equals the two ConsoleTexts strings given to the session in Fixture, "\n\r" followed by
// "\n\rcmd> ", joined. Most expected replies end with it. The QUIT reply and the reply to the
// third failed logon do not.
const QByteArray commonEnd = "\n\r\n\rcmd> ";
// The answers to LOGON, each on a line of its own.
const QByteArray loggedOn = "\n\rLogged On";
const QByteArray logonFailed = "\n\rLogon Failed";
// The gate's reply to anything typed before logon: the refusal and, on a line of its own, the
// LOGON usage.
const QByteArray notLoggedOn =
    "\n\rNot Logged On\n\r>LOGON  - Logon usage: LOGON username password";
// Compared byte for byte in several tests, so any change to the session's help text must be made
// here as well.
const QByteArray helpText =
    "\n\r-Tarnby Help\n\r\n\r"
    ">SEND   - Send Message Usage: SEND callsign message\n\r"
    "         SEND BLN3 text (BLN0-BLN9, BLNA-BLNZ, BLN1WX): a bulletin, "
    "as BULLETIN sends it\n\r"
    ">BULLETIN - Send Bulletin Usage: BULLETIN id text\n\r"
    ">TACTICAL - Tactical calls Usage: TACTICAL [JOIN call | LEAVE call]\n\r"
    ">NET    - Nets of the group server Usage: NET [JOIN group [text] | POST group text | "
    "LEAVE group]\n\r"
    ">IGNORE - Ignore a station Usage: IGNORE [call], UNIGNORE call\n\r"
    ">HELP SERVICES - Well-known services and how to write to them\n\r"
    ">LOGON  - Logon Usage: LOGON username password\n\r"
    ">TIME   - Current Time\n\r"
    ">Help   - This File\n\r"
    ">Quit   - Ends Telnet Session";

// Records everything a session asks of its connection and of the program, in order.
class RecordingHost : public TelnetSessionHost {
public:
    // Other tests rely on resetToDefaults giving user SYSMSG and password RESETTHISKEYFIRST:
    // Fixture::logOn sends those without setting ACTUAL_PASSWORD and checks that the logon
    // succeeds.
    RecordingHost() {
        config.resetToDefaults();
        config.HOME_CALLSIGN = QStringLiteral("G4ABC-9");
    }
    // Appends every byte the session writes, echo and replies alike. Tests clear out before the
    // step they check.
    void writeToClient(const QByteArray& bytes) override { out += bytes; }
    // Only recorded. quitClosesWithoutReply shows that the session itself ignores input after it
    // asks to close.
    void closeFromServer() override { events << QStringLiteral("close"); }
    const Settings& settings() const override { return config; }
    // A fixed clock, so timeReply knows the hour, minute and second of the TIME answer.
    QDateTime now() const override { return clock; }
    // Returns refusal. With the default empty string the session answers only the prompt. With a
    // non-empty string it shows that text on its own line first, as the second half of
    // sendHandsTheMessageOver shows.
    QString write(const QString& to, const QString& typed) override {
        events << QStringLiteral("send %1|%2").arg(to, typed);
        return refusal;
    }
    // Recorded in events like every other host call, so a test that expects no events also catches
    // a stray display.
    void displayMessage(const QString& sender, const QString& text,
                        const QString& addressee) override {
        events << QStringLiteral("display %1|%2|%3").arg(sender, text, addressee);
    }
    QString sendBulletin(const QString& id, const QString& text) override {
        events << QStringLiteral("bulletin %1|%2").arg(id, text);
        return refusal;
    }
    // While this is true the session holds input back; inputWaitsAfterAFailedLogon flips it by
    // hand before calling resume.
    bool logonMustWait() override { return mustWait; }
    // Each failure sets mustWait from waitAfterFailure, so a test can make every failed logon
    // start a wait.
    void logonFailed() override {
        ++failedLogons;
        mustWait = waitAfterFailure;
    }

    int failedLogons = 0;
    bool waitAfterFailure = false;
    bool mustWait = false;
    Settings config;
    QDateTime clock{QDate(2026, 12, 13), QTime(1, 33, 16)};
    QByteArray out;
    QStringList events;
    // Also read by sendBulletin.
    QString refusal; // what write and sendBulletin answer
};

// host is declared before session because session holds a reference to it and members are built in
// declaration order.
struct Fixture {
    RecordingHost host;
    TelnetSession session{host, ConsoleTexts{QStringLiteral("\n\r"), QStringLiteral("\n\rcmd> ")}};

    // Logs on and forgets the output so far.
    void logOn() {
        // Only CR ends the line. The credentials are the defaults set up in RecordingHost.
        session.receive("LOGON SYSMSG RESETTHISKEYFIRST\r");
        QVERIFY(session.isLoggedOn());
        // Cleared so later comparisons start after the "Logged On" reply.
        host.out.clear();
    }
    // What the session sends for `line` and CR, after the echo of that line.
    QByteArray replyTo(const QByteArray& line) {
        host.out.clear();
        session.receive(line + "\r");
        // A missing echo gives a marked string rather than an empty one, so the QCOMPARE that
        // follows fails and prints what came out.
        if (!host.out.startsWith(line + "\r"))
            return "echo missing: " + host.out;
        // Skips the echoed line and its CR. For example, "HELP" gives out.mid(5). A
        // password-masked LOGON line would not match here.
        return host.out.mid(line.size() + 1);
    }
};

} // namespace

class TelnetSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logon_data();
    void logon();
    void passwordIsNeverEchoed();
    void threeFailedLogonsCloseTheSession();
    void gateAnswersEverythingButLogon_data();
    void gateAnswersEverythingButLogon();
    void replies_data();
    void replies();
    void timeReply();
    void sendHandsTheMessageOver_data();
    void sendHandsTheMessageOver();
    void quitClosesWithoutReply();
    void chunking_data();
    void chunking();
    void sameResultHoweverTheStreamIsCut();
    void longLineIsDiscarded();
    void telnetNegotiationIsStripped();
    void optionsAreOfferedAndAnsweredOnce();
    void inputWaitsAfterAFailedLogon();
};

// Each row gives the stored password, the line typed and the reply expected after the echoed CR.
void TelnetSessionTest::logon_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    const QString defaultPassword = QStringLiteral("RESETTHISKEYFIRST");
    QTest::newRow("defaults") << defaultPassword << QByteArray("LOGON SYSMSG RESETTHISKEYFIRST")
                              << loggedOn;
    // The command and the user name in any case; the password exactly as stored.
    QTest::newRow("lower-case command and user")
        << defaultPassword << QByteArray("logon sysmsg RESETTHISKEYFIRST") << loggedOn;
    // The password is compared exactly: the same letters in lower case fail.
    QTest::newRow("password in another case")
        << defaultPassword << QByteArray("LOGON SYSMSG resetthiskeyfirst") << logonFailed;
    // Runs of blanks before and after the user name are dropped, and so are trailing blanks. The
    // blank inside the password is kept.
    QTest::newRow("blanks and a two-word password")
        << QStringLiteral("open Sesame") << QByteArray("LOGON    sysmsg    open Sesame   ")
        << loggedOn;
    QTest::newRow("two-word password in another case")
        << QStringLiteral("open Sesame") << QByteArray("LOGON sysmsg OPEN sesame") << logonFailed;
    QTest::newRow("inner blank counts")
        << QStringLiteral("open Sesame") << QByteArray("LOGON sysmsg open  sesame") << logonFailed;
    QTest::newRow("wrong password")
        << defaultPassword << QByteArray("LOGON SYSMSG WRONG") << logonFailed;
    QTest::newRow("wrong user") << defaultPassword << QByteArray("LOGON SYSOP RESETTHISKEYFIRST")
                                << logonFailed;
    // A LOGON with missing words counts as a failed logon, not as a usage error.
    QTest::newRow("no password") << defaultPassword << QByteArray("LOGON SYSMSG") << logonFailed;
    QTest::newRow("LOGON alone") << defaultPassword << QByteArray("LOGON") << logonFailed;
    // Five characters are dropped whatever they are: the user name tried is "GON".
    QTest::newRow("three leading blanks")
        << defaultPassword << QByteArray("   LOGON SYSMSG RESETTHISKEYFIRST") << logonFailed;
    // A tab does not split words, so "LOGON\tSYSMSG" is not the LOGON command and the gate answers
    // instead.
    QTest::newRow("tab is no blank")
        << defaultPassword << QByteArray("LOGON\tSYSMSG RESETTHISKEYFIRST") << notLoggedOn;
}

void TelnetSessionTest::logon() {
    QFETCH(QString, password);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    Fixture f;
    f.host.config.ACTUAL_PASSWORD = password;
    // The LF after the CR is swallowed and starts no second line; otherwise a second reply would
    // follow the one checked.
    f.session.receive(line + "\r\n");
    // Only the tail is compared, because the echo masks the password. The "\r" is the echoed line
    // end.
    QVERIFY2(f.host.out.endsWith("\r" + reply + commonEnd), f.host.out.constData());
    QCOMPARE(f.session.isLoggedOn(), reply == loggedOn);
    // A single failed logon neither closes the connection nor reaches write. Failures are counted
    // through logonFailed, not events.
    QVERIFY(f.host.events.isEmpty());
}

void TelnetSessionTest::passwordIsNeverEchoed() {
    // A line-mode client sends the whole line; a character-mode client one key at a time.
    for (const bool keyByKey : {false, true}) {
        Fixture f;
        // Has blanks both before and after the user name, a backspace inside the password and a
        // trailing blank.
        const QByteArray typed = "LOGON  sysmsg  reset this\bkeyfirst \r\n";
        if (keyByKey) {
            for (const char c : typed)
                f.session.receive(QByteArray(1, c));
        } else {
            f.session.receive(typed);
        }
        // Words up to the password are echoed as typed. After that, each password character is a
        // star. "reset this" gives 10 stars. The backspace erases one with "\b \b". "keyfirst "
        // gives 9 more. The CR is echoed but the LF is not.
        QCOMPARE(f.host.out, "LOGON  sysmsg  **********\b \b*********\r" + logonFailed + commonEnd);
    }
    // Nor once logged on, when LOGON is no command any more.
    Fixture f;
    f.logOn();
    // Once logged on, the third word of a LOGON line is still masked: "secret" gives six stars,
    // and the only answer is the prompt.
    f.session.receive("logon sysmsg secret\r");
    QCOMPARE(f.host.out, "logon sysmsg ******\r" + commonEnd);
}

void TelnetSessionTest::threeFailedLogonsCloseTheSession() {
    Fixture f;
    // Two failures in one chunk close nothing.
    f.session.receive("LOGON SYSMSG A\rLOGON SYSMSG B\r");
    QVERIFY(f.host.events.isEmpty());
    f.host.out.clear();
    // The third failure closes the session, so the following line with the right password is
    // neither echoed nor checked.
    f.session.receive("LOGON SYSMSG C\rLOGON SYSMSG RESETTHISKEYFIRST\r");
    // The closing reply adds "Too many failed logons" and has no prompt after it.
    QCOMPARE(f.host.out, "LOGON SYSMSG *\r" + logonFailed + "\n\rToo many failed logons\n\r");
    QCOMPARE(f.host.events, QStringList{QStringLiteral("close")});
    QVERIFY(!f.session.isLoggedOn());
}

void TelnetSessionTest::gateAnswersEverythingButLogon_data() {
    QTest::addColumn<QByteArray>("line");
    // The gate also catches the empty line and QUIT: before logon, QUIT does not close the
    // connection.
    for (const char* line : {"HELP", "TIME", "", "?", "SEND N0CALL hello", "QUIT", "MESS"})
        QTest::newRow(line) << QByteArray(line);
}

void TelnetSessionTest::gateAnswersEverythingButLogon() {
    QFETCH(QByteArray, line);
    Fixture f;
    QCOMPARE(f.replyTo(line), notLoggedOn + commonEnd);
    QVERIFY(f.host.events.isEmpty());
}

void TelnetSessionTest::replies_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("HELP") << QByteArray("HELP") << helpText + commonEnd;
    QTest::newRow("help mixed case") << QByteArray("hElP") << helpText + commonEnd;
    // Only the first word counts, after leading blanks are dropped.
    QTest::newRow("HELP with words") << QByteArray("  help me please ") << helpText + commonEnd;
    QTest::newRow("?") << QByteArray("?") << helpText + commonEnd;
    // SEND with no callsign gives the usage line. SEND with a callsign but no message gives only
    // the prompt, and in both cases write is not called.
    QTest::newRow("SEND alone") << QByteArray("send")
                                << "\n\rUsage: SEND [callsign] [message]" + commonEnd;
    QTest::newRow("SEND call only") << QByteArray("SEND N0CALL  ") << commonEnd;
    // Lines the session does not act on, including LOGON after logon, are answered with the bare
    // prompt.
    QTest::newRow("MESS") << QByteArray("MESS") << commonEnd;
    QTest::newRow("PORT") << QByteArray("port 1") << commonEnd;
    QTest::newRow("unknown") << QByteArray("FOO") << commonEnd;
    QTest::newRow("empty") << QByteArray("") << commonEnd;
    QTest::newRow("LOGON again") << QByteArray("LOGON SYSMSG") << commonEnd;
}

void TelnetSessionTest::replies() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    Fixture f;
    f.logOn();
    QCOMPARE(f.replyTo(line), reply);
    // No row reaches the host: these commands neither send nor close.
    QVERIFY(f.host.events.isEmpty());
}

void TelnetSessionTest::timeReply() {
    Fixture f;
    f.logOn();
    const QByteArray reply = f.replyTo("time");
    // The date is formatted with shortDateText, so the check follows the regional format and not a
    // fixed one.
    const QByteArray date = shortDateText(QDate(2026, 12, 13)).toLatin1();
    QVERIFY2(reply.startsWith("\n\rDate: " + date + " Time: "), reply.constData());
    QVERIFY(reply.endsWith(commonEnd));
    // 8 is the length of "\n\rDate: " and 7 the length of " Time: ". What remains, once the prompt
    // is cut off, is the time text.
    const QByteArray time = reply.mid(8 + date.size() + 7).chopped(commonEnd.size());
    // Lets the hour have a leading zero and allows any non-digit separator, plus anything after a
    // word boundary such as a suffix, so regional time formats pass.
    QVERIFY2(QRegularExpression(QStringLiteral("^0?1\\D33\\D16\\b"))
                 .match(QString::fromLatin1(time))
                 .hasMatch(),
             time.constData());
}

void TelnetSessionTest::sendHandsTheMessageOver_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("toCall");
    QTest::addColumn<QString>("message");
    // The station reads the addressee (and upper-cases it); the session only splits the line.
    QTest::newRow("lower-case call") << QByteArray("send n0call-7 Hello There")
                                     << QStringLiteral("n0call-7") << QStringLiteral("Hello There");
    // Blanks around SEND and the callsign are dropped and trailing blanks are trimmed. The double
    // blank inside the message is kept.
    QTest::newRow("blanks trimmed") << QByteArray("  SEND   n0call   two  words  ")
                                    << QStringLiteral("n0call") << QStringLiteral("two  words");
    // A bulletin addressee still goes to write as typed. The session does not route it to
    // sendBulletin.
    QTest::newRow("a bulletin addressee too")
        << QByteArray("SEND BLN1wx  rain  ") << QStringLiteral("BLN1wx") << QStringLiteral("rain");
    const QString hundred = QString(100, QLatin1Char('x'));
    // All 100 characters reach write in one call; the session does not cut the message.
    QTest::newRow("100 characters in one message")
        << "SEND N0CALL " + hundred.toLatin1() << QStringLiteral("N0CALL") << hundred;
}

void TelnetSessionTest::sendHandsTheMessageOver() {
    QFETCH(QByteArray, line);
    QFETCH(QString, toCall);
    QFETCH(QString, message);
    Fixture f;
    f.logOn();
    // A send the host accepts is answered with the prompt only.
    QCOMPARE(f.replyTo(line), commonEnd);
    // The station decides what it is, cuts and shows it as for the compose box.
    QCOMPARE(f.host.events,
             QStringList{QStringLiteral("send ") + toCall + QLatin1Char('|') + message});
    // A refusal goes back to the one who typed it.
    f.host.refusal =
        QStringLiteral("Not sent: set your call sign (HOME_CALLSIGN) in the settings first");
    // This second send also records a second event, which is not checked.
    QCOMPARE(f.replyTo(line),
             "\n\rNot sent: set your call sign (HOME_CALLSIGN) in the settings first" + commonEnd);
}

void TelnetSessionTest::quitClosesWithoutReply() {
    Fixture f;
    f.logOn();
    // QUIT matches in lower case, and the HELP after it in the same chunk is never processed.
    f.session.receive("quit\r\nHELP\r\n");
    // Only the echoed line goes out: no LF, no reply, no prompt.
    QCOMPARE(f.host.out, QByteArray("quit\r"));
    QCOMPARE(f.host.events, QStringList{QStringLiteral("close")});
    // After the close, input is dropped without echo.
    f.session.receive("HELP\r");
    QCOMPARE(f.host.out, QByteArray("quit\r"));
}

void TelnetSessionTest::chunking_data() {
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArray>("output");
    // What lineBuffer holds after the last chunk: the unfinished line.
    QTest::addColumn<QString>("buffer");
    QTest::newRow("two lines in one chunk")
        << QByteArrayList{"TIME\r\nHELP\r\n"} << QByteArray() << QString();
    // An LF arriving in a later chunk after a CR is neither echoed nor starts an empty line.
    QTest::newRow("CR and LF apart")
        << QByteArrayList{"MESS\r", "\n", "HELP\r", "\n"}
        << "MESS\r" + commonEnd + "HELP\r" + helpText + commonEnd << QString();
    // CR followed by NUL ends a line like CR LF, and the NUL is not echoed.
    QTest::newRow("CR NUL line ends")
        << QByteArrayList{"MESS\r", QByteArray(1, '\0'), "?\r"}
        << "MESS\r" + commonEnd + "?\r" + helpText + commonEnd << QString();
    // A bare LF is echoed and kept in the buffer as an ordinary character.
    QTest::newRow("LF alone never ends a line")
        << QByteArrayList{"HELP\n", "HELP\n"} << QByteArray("HELP\nHELP\n")
        << QStringLiteral("HELP\nHELP\n");
    // Each erase is echoed as "\b \b", which moves back, blanks the character and moves back
    // again.
    QTest::newRow("backspace erases one character")
        << QByteArrayList{"HEL", "\b", "LP"} << QByteArray("HEL\b \bLP") << QStringLiteral("HELP");
    QTest::newRow("backspace on an empty line sends nothing")
        << QByteArrayList{"\b", "\b\b"} << QByteArray() << QString();
    // Two backspaces erase B and A. The third finds the line empty and echoes nothing, so only "C"
    // remains.
    QTest::newRow("backspaces inside a chunk")
        << QByteArrayList{"AB\b\b\bC"} << QByteArray("AB\b \b\b \bC") << QStringLiteral("C");
    // DEL is what many terminals send for the backspace key.
    QTest::newRow("DEL erases like backspace")
        << QByteArrayList{"HEL", "\x7f", "LP\x7f\x7f\x7f\x7f\x7f"}
        << QByteArray("HEL\b \bLP\b \b\b \b\b \b\b \b") << QString();
}

void TelnetSessionTest::chunking() {
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArray, output);
    QFETCH(QString, buffer);
    Fixture f;
    f.logOn();
    for (const QByteArray& chunk : chunks)
        f.session.receive(chunk);
    // This row has varying output, so it checks only the start, the order and the end.
    if (QByteArray(QTest::currentDataTag()) == "two lines in one chunk") {
        // Both lines are answered, in order.
        QVERIFY(f.host.out.startsWith("TIME\r\n\rDate: "));
        QVERIFY(f.host.out.endsWith(commonEnd + "HELP\r" + helpText + commonEnd));
    } else {
        QCOMPARE(f.host.out, output);
    }
    QCOMPARE(f.session.lineBuffer(), buffer);
}

void TelnetSessionTest::sameResultHoweverTheStreamIsCut() {
    // Covers the gate, a failed and a good logon, a SEND with a backspace, multi-byte UTF-8 and a
    // lone 8-bit byte, telnet commands, CR NUL, CR without LF and QUIT.
    const QByteArray stream =
        QByteArrayLiteral("help\r\nLOGON sysmsg x\r\nlogon sysmsg RESETTHISKEYFIRST\r\n"
                          "SEND n0call hi\bo there Gr\xc3\xbc\xc3\x9f"
                          "e \xf0\x9f\x98\x80 caf\xe9!\r\n"
                          "\xff\xfb\x01?\r\0TI\xff\xfe\x01ME\rMESS\r\nQUIT\r\n");
    Fixture whole;
    // Fed in one call, this is the reference for every cut below.
    whole.session.receive(stream);
    // UTF-8 characters cut by the network are put together again; a stray 8-bit byte
    // is Latin-1.
    QVERIFY(whole.host.events.contains(QStringLiteral("send n0call|ho there Grüße 😀 café!")));
    // The QUIT at the end of the stream closes the session.
    QCOMPARE(whole.host.events.last(), QStringLiteral("close"));
    // Cutting into pieces of 1, 2, 3 and 7 bytes splits UTF-8 sequences, telnet commands and CR LF
    // pairs at different points. Each cut must give exactly the reference output and events.
    for (const int piece : {1, 2, 3, 7}) {
        Fixture cut;
        for (qsizetype at = 0; at < stream.size(); at += piece)
            cut.session.receive(stream.mid(at, piece));
        QCOMPARE(cut.host.out, whole.host.out);
        QCOMPARE(cut.host.events, whole.host.events);
    }
}

void TelnetSessionTest::longLineIsDiscarded() {
    Fixture f;
    f.logOn();
    // A line of exactly maxLineLength characters is still accepted and answered like any unknown
    // command.
    const QByteArray longest(TelnetSession::maxLineLength, 'a');
    QCOMPARE(f.replyTo(longest), commonEnd);

    f.host.out.clear();
    // Four more characters go past the limit. None of them is echoed, and the rest of the line up
    // to its CR, including "cccc" in the next chunk, is dropped.
    f.session.receive(longest + "bbbb");
    f.session.receive("cccc\r\nHELP\r");
    // One "Line too long" answer replaces the reply, and the following HELP works normally.
    QCOMPARE(f.host.out,
             longest + "\n\rLine too long" + commonEnd + "HELP\r" + helpText + commonEnd);
    QVERIFY(f.host.events.isEmpty());
}

void TelnetSessionTest::telnetNegotiationIsStripped() {
    Fixture f;
    f.logOn();
    // DO ECHO (the server echoes already: no answer), WILL SGA (refused: DONT SGA), a
    // terminal-type subnegotiation cut across chunks, NOP, and an escaped 255 that stays a
    // character: no UTF-8, so Latin-1 "ÿ", echoed in UTF-8.
    f.session.receive("\xff\xfd\x01H\xff");
    // The refusal of SGA goes out at once, between the echoes of H and E. The subnegotiation is
    // cut again after its closing 0xff.
    f.session.receive("\xfb\x03"
                      "E\xff\xfa\x18\x01xterm\xff");
    // 0xf0 finishes the subnegotiation, then comes a NOP. The doubled 0xff is one data byte.
    f.session.receive("\xf0L\xff\xf1P\xff\xff\r");
    // "HELP" plus the extra character is not the HELP command, so the only answer is the prompt.
    QCOMPARE(f.host.out, "H\xff\xfe\x03"
                         "ELP\xc3\xbf\r" +
                             commonEnd);
    // DONT ECHO: the server stops echoing (the client echoes by itself) and says WONT.
    f.host.out.clear();
    f.session.receive("\xff\xfe\x01?\r");
    // The DONT ECHO is answered once, and neither "?" nor CR is echoed. The help reply itself
    // still follows.
    QCOMPARE(f.host.out, "\xff\xfc\x01" + helpText + commonEnd);
}

void TelnetSessionTest::optionsAreOfferedAndAnsweredOnce() {
    Fixture f;
    // The offer is returned to the caller, who sends it.
    QCOMPARE(f.session.offerOptions(), QByteArray("\xff\xfb\x01\xff\xfb\x03"));
    const struct {
        QByteArray request;
        QByteArray answer;
    } exchange[] = {
        {"\xff\xfd\x01\xff\xfd\x03", ""}, // DO ECHO, DO SGA: the offer taken
        {"\xff\xfd\x01", ""},             // asked again: already in force
        {"\xff\xfd\x18", "\xff\xfc\x18"}, // DO TERMINAL-TYPE: WONT
        {"\xff\xfb\x1f", "\xff\xfe\x1f"}, // WILL NAWS: DONT
        {"\xff\xfc\x1f", ""},             // WONT NAWS: off already
        {"\xff\xfe\x03", "\xff\xfc\x03"}, // DONT SGA: WONT
        {"\xff\xfe\x03", ""},             // again: off already
        {"\xff\xfd\x03", "\xff\xfb\x03"}, // DO SGA after all: WILL
    };
    // Each request is checked on its own. Only a change of state is answered, so repeating a
    // request already in force gives no reply.
    for (const auto& [request, answer] : exchange) {
        f.host.out.clear();
        f.session.receive(request);
        QCOMPARE(f.host.out, answer);
    }
    // A client that refuses the offered echo echoes by itself: nothing comes back.
    Fixture refusing;
    refusing.session.offerOptions();
    // With echo on from the start, as in telnetNegotiationIsStripped, DONT ECHO is answered. Here
    // it only answers the offer, so no reply goes out, and HELP has no CR, so it gets no reply.
    refusing.session.receive("\xff\xfe\x01HELP");
    QCOMPARE(refusing.host.out, QByteArray());
}

void TelnetSessionTest::inputWaitsAfterAFailedLogon() {
    Fixture f;
    f.host.waitAfterFailure = true;
    f.session.receive("LOGON SYSMSG guess1\rLOGON SYSMSG guess2\rHELP\r");
    // Only the first line is echoed and answered. The second LOGON and HELP wait unechoed, and
    // their echo comes only when they are processed.
    QCOMPARE(f.host.out, "LOGON SYSMSG ******\r" + logonFailed + commonEnd);
    QCOMPARE(f.host.failedLogons, 1);
    QVERIFY(f.session.isWaiting());
    f.host.out.clear();
    f.session.receive("TIME\r"); // kept behind what already waits
    QCOMPARE(f.host.out, QByteArray());

    f.host.mustWait = false;
    f.session.resume();
    // resume processes the second guess. That failure sets mustWait again, since waitAfterFailure
    // is still true, so HELP keeps waiting.
    QCOMPARE(f.host.out, "LOGON SYSMSG ******\r" + logonFailed + commonEnd);
    f.host.out.clear();
    f.host.waitAfterFailure = false;
    f.host.mustWait = false;
    f.session.resume();
    // With waiting off, the held HELP and the later TIME both run. Neither is logged on, so the
    // gate answers both.
    QCOMPARE(f.host.out, "HELP\r" + notLoggedOn + commonEnd + "TIME\r" + notLoggedOn + commonEnd);
}

// Runs without a GUI.
QTEST_GUILESS_MAIN(TelnetSessionTest)
#include "tst_telnet_session.moc"
