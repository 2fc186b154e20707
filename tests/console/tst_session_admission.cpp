// Who a new console connection may push out, on a table of open sessions: never a session
// that has logged on or connected only a moment ago, never one of another source when the
// newcomer's source is at its limit, and among the others one picked at random.
#include "console/session_admission.h"

#include <QtTest>

using std::chrono::milliseconds;

Q_DECLARE_METATYPE(QList<AdmittedSession>)

namespace {

const AdmissionLimits limits{8, 4, milliseconds(10000)};
const milliseconds young{200};
const milliseconds old{10000};

AdmittedSession waiting(const char* source, milliseconds connectedFor = young) {
    return {QString::fromLatin1(source), false, connectedFor};
}
AdmittedSession loggedOn(const char* source, milliseconds connectedFor = old) {
    return {QString::fromLatin1(source), true, connectedFor};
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
    void theOneReplacedIsPickedAtRandom();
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
    QTest::newRow("source at its limit, all young")
        << repeated(waiting("A"), 4) << a << qsizetype(-1) << fromSource;
    QTest::newRow("source at its limit, one old")
        << (repeated(waiting("A"), 2) << waiting("A", old) << waiting("A")) << a << qsizetype(2)
        << QString();
    QTest::newRow("source at its limit never pushes out another source")
        << (repeated(waiting("A"), 4) << waiting("B", old)) << a << qsizetype(-1) << fromSource;
    QTest::newRow("logged-on sessions do not count against the source")
        << repeated(loggedOn("A"), 7) << a << qsizetype(-1) << QString();
    QTest::newRow("another source is not held back")
        << repeated(waiting("B", old), 4) << a << qsizetype(-1) << QString();
    QTest::newRow("full, all young or logged on")
        << (repeated(loggedOn("B"), 4) << repeated(waiting("C"), 4)) << a << qsizetype(-1) << full;
    QTest::newRow("full, an old one of another source makes room")
        << (repeated(loggedOn("B"), 4)
            << waiting("C") << waiting("D", old) << waiting("C") << waiting("C"))
        << a << qsizetype(5) << QString();
    QTest::newRow("full and at its limit: only its own old one")
        << (repeated(waiting("C", old), 4)
            << waiting("A") << waiting("A") << waiting("A") << waiting("A", old))
        << a << qsizetype(7) << QString();
}

void SessionAdmissionTest::admission() {
    QFETCH(QList<AdmittedSession>, open);
    QFETCH(QString, source);
    QFETCH(qsizetype, replaced);
    QFETCH(QString, refusal);
    const Admission::Verdict verdict = !refusal.isEmpty() ? Admission::Verdict::Refuse
                                       : replaced >= 0    ? Admission::Verdict::Replace
                                                          : Admission::Verdict::Admit;
    // With a single candidate, any random number picks it.
    for (const quint32 random : {0u, 1u, 7u, 0xffffffffu}) {
        const Admission admission = admitConnection(open, source, limits, random);
        QCOMPARE(admission.verdict, verdict);
        QCOMPARE(admission.replaced, replaced);
        QCOMPARE(admission.refusal, refusal);
    }
}

// Strangers holding every place with sessions that send a byte now and then: whatever they
// send, every old session not logged on may go, each for some random numbers; logged-on and
// young ones never.
void SessionAdmissionTest::theOneReplacedIsPickedAtRandom() {
    const QList<AdmittedSession> open{waiting("B", old), loggedOn("C"),     waiting("D", old),
                                      waiting("E"),      waiting("F", old), loggedOn("G"),
                                      waiting("H", old), waiting("I", old)};
    QSet<qsizetype> picked;
    for (quint32 random = 0; random < 100; ++random) {
        const Admission admission = admitConnection(open, QStringLiteral("A"), limits, random);
        QCOMPARE(admission.verdict, Admission::Verdict::Replace);
        picked.insert(admission.replaced);
    }
    QCOMPARE(picked, (QSet<qsizetype>{0, 2, 4, 6, 7}));
}

QTEST_GUILESS_MAIN(SessionAdmissionTest)
#include "tst_session_admission.moc"
