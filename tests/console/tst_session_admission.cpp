// Who a new console connection may push out, on a table of open sessions: never a session
// of another source that is typing or has logged on.
#include "console/session_admission.h"

#include <QtTest>

using std::chrono::milliseconds;

Q_DECLARE_METATYPE(QList<AdmittedSession>)

namespace {

const AdmissionLimits limits{8, 4, milliseconds(10000)};
const milliseconds typing{200};
const milliseconds quiet{10000};

AdmittedSession waiting(const char* source, milliseconds quietFor = typing) {
    return {QString::fromLatin1(source), false, quietFor};
}
AdmittedSession loggedOn(const char* source, milliseconds quietFor = quiet) {
    return {QString::fromLatin1(source), true, quietFor};
}
QList<AdmittedSession> repeated(const AdmittedSession& session, int count) {
    return QList<AdmittedSession>(count, session);
}

const QString fromSource =
    QStringLiteral("Too many sessions from your address have not logged on, try again later");
const QString full = QStringLiteral("Too many sessions open, try again later");

} // namespace

class SessionAdmissionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void admission_data();
    void admission();
};

void SessionAdmissionTest::admission_data() {
    QTest::addColumn<QList<AdmittedSession>>("open");
    QTest::addColumn<QString>("source");
    QTest::addColumn<qsizetype>("replaced"); // -1: none
    QTest::addColumn<QString>("refusal");    // empty: taken
    const QString a = QStringLiteral("A");

    QTest::newRow("empty console") << QList<AdmittedSession>() << a << qsizetype(-1) << QString();
    QTest::newRow("source below its limit")
        << repeated(waiting("A"), 3) << a << qsizetype(-1) << QString();
    QTest::newRow("source at its limit, all typing")
        << repeated(waiting("A"), 4) << a << qsizetype(-1) << fromSource;
    QTest::newRow("source at its limit, one quiet")
        << (repeated(waiting("A"), 2) << waiting("A", quiet) << waiting("A", quiet)) << a
        << qsizetype(2) << QString();
    QTest::newRow("source at its limit never pushes out another source")
        << (repeated(waiting("A"), 4) << waiting("B", quiet)) << a << qsizetype(-1) << fromSource;
    QTest::newRow("logged-on sessions do not count against the source")
        << repeated(loggedOn("A"), 7) << a << qsizetype(-1) << QString();
    QTest::newRow("another source is not held back")
        << repeated(waiting("B", quiet), 4) << a << qsizetype(-1) << QString();
    QTest::newRow("full, all typing or logged on")
        << (repeated(loggedOn("B"), 4) << repeated(waiting("C"), 4)) << a << qsizetype(-1) << full;
    QTest::newRow("full, a quiet one of another source makes room")
        << (repeated(loggedOn("B"), 4)
            << waiting("C") << waiting("C", quiet) << waiting("D", quiet) << waiting("C"))
        << a << qsizetype(5) << QString();
    QTest::newRow("full and at its limit: only its own quiet one")
        << (repeated(waiting("C", quiet), 4)
            << waiting("A") << waiting("A") << waiting("A") << waiting("A", quiet))
        << a << qsizetype(7) << QString();
}

void SessionAdmissionTest::admission() {
    QFETCH(QList<AdmittedSession>, open);
    QFETCH(QString, source);
    QFETCH(qsizetype, replaced);
    QFETCH(QString, refusal);
    const Admission admission = admitConnection(open, source, limits);
    const Admission::Verdict verdict = !refusal.isEmpty() ? Admission::Verdict::Refuse
                                       : replaced >= 0    ? Admission::Verdict::Replace
                                                          : Admission::Verdict::Admit;
    QCOMPARE(admission.verdict, verdict);
    QCOMPARE(admission.replaced, replaced);
    QCOMPARE(admission.refusal, refusal);
}

QTEST_GUILESS_MAIN(SessionAdmissionTest)
#include "tst_session_admission.moc"
