// Whom the browser face takes when a source or the whole server is at its limit: no source
// can fill the server, and an idle connection gives way before a busy one.
#include "web/connection_admission.h"

#include <QTest>

using Verdict = WebAdmission::Verdict;

class TestConnectionAdmission : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void admission_data();
    void admission();
};

namespace {
// "a*" stands for an idle connection of source a, "a" for a busy one.
QList<OpenConnection> connections(const QStringList& marks) {
    QList<OpenConnection> open;
    for (const QString& mark : marks)
        open.append({mark.left(1), mark.endsWith(QLatin1Char('*'))});
    return open;
}
} // namespace

void TestConnectionAdmission::admission_data() {
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("replaced");
    // Limits in the rows: at most 3 from a source, 6 in all.
    QTest::newRow("room") << QStringList{"a", "b*"} << "a" << int(Verdict::Admit) << -1;
    QTest::newRow("source at its limit: its oldest idle one goes")
        << QStringList{"a", "b*", "a*", "a*"} << "a" << int(Verdict::Replace) << 2;
    QTest::newRow("source at its limit, all busy: refused")
        << QStringList{"a", "a", "a", "b*"} << "a" << int(Verdict::Refuse) << -1;
    QTest::newRow("another source is not held back")
        << QStringList{"a", "a", "a"} << "b" << int(Verdict::Admit) << -1;
    QTest::newRow("full: the largest source gives its oldest idle one")
        << QStringList{"b*", "a", "a*", "a*", "c", "b"} << "d" << int(Verdict::Replace) << 2;
    QTest::newRow("full: the largest source's oldest, busy or not")
        << QStringList{"a", "a", "a", "b*", "c*", "b"} << "d" << int(Verdict::Replace) << 0;
    QTest::newRow("full, the newcomer's source the largest: its own idle one")
        << QStringList{"a", "b", "a*", "c", "d", "e"} << "a" << int(Verdict::Replace) << 2;
    QTest::newRow("full, all equal and busy: refused")
        << QStringList{"a", "b", "c", "a", "b", "c"} << "c" << int(Verdict::Refuse) << -1;
}

void TestConnectionAdmission::admission() {
    QFETCH(QStringList, open);
    QFETCH(QString, source);
    QFETCH(int, verdict);
    QFETCH(int, replaced);
    const WebAdmission admission = admitWebConnection(connections(open), source, {6, 3});
    QCOMPARE(int(admission.verdict), verdict);
    QCOMPARE(int(admission.replaced), replaced);
}

QTEST_GUILESS_MAIN(TestConnectionAdmission)
#include "tst_connection_admission.moc"
