// Without a window, shown messages go to standard error, one line each, with nothing a
// sender could use to break the line or steer the terminal.
#include "app/headless_face.h"
#include "messaging_fixture.h"

#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace {
// Runs `work` with standard error going to a file; returns what was written.
template <typename Work> QByteArray captureStderr(Work work) {
    QTemporaryFile capture;
    if (!capture.open())
        qFatal("cannot make a capture file");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return capture.readAll();
}
} // namespace

class TestHeadlessFace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownMessagesAreWrittenAsSingleLines();
    void deliveriesAndOverridesInTheLog();
};

void TestHeadlessFace::shownMessagesAreWrittenAsSingleLines() {
    MessagingFixture f;
    HeadlessFace face(*f.station);
    const QByteArray written = captureStderr([&f] {
        f.station->messages().displayMessage("K0CALL", "Hello", "N0CALL");
        f.station->messages().displayMessage("K0CALL", "Hello", "N0CALL"); // a repeat: not shown
        f.station->messages().displayMessage("K0CALL", "two\r\nlines\x1b[2J", "N0CALL");
    });
    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last line end
    QVERIFY2(lines.at(0).endsWith(" K0CALL: Hello"), lines.at(0).constData());
    QVERIFY2(lines.at(1).endsWith(" K0CALL: two  lines [2J"), lines.at(1).constData());
    QVERIFY(!written.contains('\r') && !written.contains('\x1b'));
}

// A delivery is an event of its own in the log; an override in a received text is kept
// from turning the rest of its line around, while the archive keeps the text as it came.
void TestHeadlessFace::deliveriesAndOverridesInTheLog() {
    MessagingFixture f({QStringLiteral("HOME_CALLSIGN=N0CALL"), QStringLiteral("COMMS_TYPE=AGW"),
                        QStringLiteral("SEQUENCE_NUMBER=5")});
    HeadlessFace face(*f.station);
    const QString evil = QStringLiteral("abc\u202Edef");
    const QByteArray written = captureStderr([&] {
        QVERIFY(
            f.station->messages().sendMessage(QStringLiteral("K0ABC"), QStringLiteral("See you")));
        Q_EMIT f.link().ackForUser(QStringLiteral("K0ABC"), QStringLiteral("ack005"));
        Q_EMIT f.link().messageForUser(ReceivedMessage{
            QStringLiteral("K1ABC"), QStringLiteral("N0CALL"), evil, QStringLiteral("1")});
    });
    const QString log = QString::fromLocal8Bit(written);
    QVERIFY2(log.contains(QStringLiteral(" Delivered to K0ABC: See you\n")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral(" K1ABC: \u2068abc\u202Edef\u202C\u2069\n")),
             qPrintable(log));
    QVERIFY(QString::fromUtf8(f.tmp.read("message.arc"))
                .contains(QLatin1Char('"') + evil + QLatin1Char('"')));
}

QTEST_GUILESS_MAIN(TestHeadlessFace)
#include "tst_headless_face.moc"
