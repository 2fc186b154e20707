// The schema of settings: the typed values each key's rule gives, and the README's table
// and the manual page, which must describe every key with its default, its choices and
// its range.
#include "base/settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The path is TARNBY_SOURCE_DIR, which must be a string literal for the concatenation, joined with
// the given relative path. If the file cannot be opened the result is empty, so the callers find
// no table or section and fail with their own message.
QString sourceFile(const char* path) {
    QFile file(QStringLiteral(TARNBY_SOURCE_DIR "/") + QLatin1String(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The README's settings table: each row's cells, by key.
QMap<QString, QStringList> readmeRows() {
    const QString readme = sourceFile("README.md");
    // The table search starts at the bold tarnby.ini heading, so a "| Key |" table earlier in the
    // README is not taken.
    const qsizetype from = readme.indexOf(QStringLiteral("**`tarnby.ini`**"));
    QMap<QString, QStringList> rows;
    // The pattern matches a line that starts with "| `KEY` |", where the key is made of capitals,
    // digits and underscores, and ends with "|". Capture 2 holds the remaining cells. For example,
    // "| `AGW_PORT` | `8000` | 1 to 65535 |" captures " `8000` | 1 to 65535 ", which the split
    // below turns into two cells.
    static const QRegularExpression row(QStringLiteral("^\\| `([A-Z_0-9]+)` \\|(.*)\\|$"),
                                        QRegularExpression::MultilineOption);
    const qsizetype table = readme.indexOf(QStringLiteral("\n| Key |"), from);
    // The table ends at the first blank line after its header row.
    const qsizetype to = readme.indexOf(QStringLiteral("\n\n"), table);
    auto it = row.globalMatch(readme.mid(table, to - table));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // QMap::insert replaces, so a key listed twice keeps only its last row.
        rows.insert(match.captured(1), match.captured(2).split(u'|'));
    }
    return rows;
}

// The manual page's SETTINGS section: each entry's text without its roff, by key.
QMap<QString, QString> manualEntries() {
    const QString page = sourceFile("packaging/tarnby.1");
    // The section runs from the SETTINGS heading up to the next .SH heading.
    const qsizetype from = page.indexOf(QStringLiteral("\n.SH SETTINGS"));
    const qsizetype to = page.indexOf(QStringLiteral("\n.SH "), from + 1);
    QMap<QString, QString> entries;
    // A page without the section yields an empty map, which the test reports as a missing section.
    if (from < 0)
        return entries;
    // Entries are separated by .TP paragraphs. The first piece, which starts with the heading
    // itself, has no ".B KEY" line and is skipped by the match below.
    for (const QString& entry : page.mid(from, to - from).split(QStringLiteral("\n.TP\n"))) {
        static const QRegularExpression heading(QStringLiteral("^\\.B ([A-Z_0-9]+)\n"));
        const QRegularExpressionMatch match = heading.match(entry);
        if (!match.hasMatch())
            continue;
        // The entry text is everything after the ".B KEY" line.
        QString text = entry.mid(match.capturedLength());
        static const QRegularExpression macro(QStringLiteral("^\\.[A-Z]+ "),
                                              QRegularExpression::MultilineOption);
        // Removes macro names at line starts, such as ".B ", but keeps their arguments. A phrase
        // like "default 8000" is then found whatever font markup surrounds it.
        text.remove(macro);
        // "\-" is roff's hyphen, and "\fB" and "\fR" switch bold on and off. simplified() then
        // folds line breaks into single spaces, so phrases split across lines still match.
        text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        text.remove(QStringLiteral("\\fB")).remove(QStringLiteral("\\fR"));
        entries.insert(match.captured(1), text.simplified());
    }
    return entries;
}

// For example, lowest 1 and highest 65535 give "1 to 65535". Both documents must contain this
// exact phrase for each Port or Number key.
QString rangeWords(const Settings::Key& key) {
    return QStringLiteral("%1 to %2").arg(key.lowest).arg(key.highest);
}

} // namespace

class TestSettingSchema : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFieldHasOneKey();
    void typedValues();
    void readmeTableListsEveryKey();
    void manualPageListsEveryKey();
};

// Each key name is unique, and looking it up by field pointer or by name returns that same Key
// object. No key's text contains another key's "NAME=", and an Enum key's default is one of its
// choices.
void TestSettingSchema::everyFieldHasOneKey() {
    QSet<QString> names;
    for (const Settings::Key& key : Settings::keys()) {
        QVERIFY2(!names.contains(key.name()), key.text);
        names.insert(key.name());
        // The addresses are compared, so of() and find() must point into the very table that
        // keys() walks, not into a copy.
        QCOMPARE(&settingschema::of(key.field), &key);
        QCOMPARE(settingschema::find(QString(key.name())), &key);
        // A key's text is never inside another's: a line would set both.
        for (const Settings::Key& other : Settings::keys())
            QVERIFY2(&other == &key || !QLatin1String(other.text).contains(key.name() + u'='),
                     other.text);
        if (key.type == settingschema::Type::Enum)
            QVERIFY2(std::any_of(key.choices.begin(), key.choices.end(),
                                 [&key](const settingschema::Choice& choice) {
                                     // The default is compared to the choice values as C strings,
                                     // so case counts.
                                     return qstrcmp(choice.value, key.defaultValue) == 0;
                                 }),
                     key.text);
    }
    // After resetToDefaults, WEB_ALLOWED_HOSTS is empty and GROUP_SERVER holds ANSRVR.
    Settings defaults;
    defaults.resetToDefaults();
    QCOMPARE(defaults.WEB_ALLOWED_HOSTS, QString());
    QCOMPARE(defaults.GROUP_SERVER, QStringLiteral("ANSRVR"));
}

void TestSettingSchema::typedValues() {
    Settings s;
    s.resetToDefaults();
    // Two bool rules, as the file has always been read.
    QVERIFY(!s.isOn(&Settings::REMOTE_ENABLED) && !s.isOn(&Settings::WEB_ENABLED));
    // UIVIEW32 is on by default, while the other two bool keys above start off.
    QVERIFY(s.isOn(&Settings::UIVIEW32));
    // After setting all four to "yes", REMOTE_ENABLED and MINIMIZE_ON_STARTUP read as on, while
    // WEB_ENABLED and UIVIEW32 do not. These are the two rules in action.
    s.REMOTE_ENABLED = s.MINIMIZE_ON_STARTUP = s.WEB_ENABLED = s.UIVIEW32 = QStringLiteral("yes");
    QVERIFY(s.isOn(&Settings::REMOTE_ENABLED) && s.isOn(&Settings::MINIMIZE_ON_STARTUP));
    QVERIFY(!s.isOn(&Settings::WEB_ENABLED) && !s.isOn(&Settings::UIVIEW32));

    const struct {
        QString Settings::*field;
        const char* text;
        // value_or(0) folds a rejected value and an explicit 0 together, so expected 0 covers "0"
        // as well as "65536", "80a" and "". The blanks around " 8001 " are accepted. REMOTE_PORT
        // takes 32767 but rejects 40000, a narrower range than WEB_PORT's.
        int expected; // 0: none
    } ports[] = {
        {&Settings::AGW_PORT, " 8001 ", 8001}, {&Settings::NET_PORT, "14580", 14580},
        {&Settings::NET_PORT, "0", 0},         {&Settings::WEB_PORT, "65536", 0},
        {&Settings::WEB_PORT, "80a", 0},       {&Settings::REMOTE_PORT, "32767", 32767},
        {&Settings::REMOTE_PORT, "40000", 0},  {&Settings::WEB_PORT, "", 0},
    };
    for (const auto& row : ports) {
        // The row's field is assigned through its member pointer, so one table drives several
        // different keys.
        s.*row.field = QLatin1String(row.text);
        QCOMPARE(int(s.port(row.field).value_or(0)), row.expected);
    }
    s.AGW_TX_PORT = QStringLiteral("256");
    // 256 is the highest value AGW_TX_PORT accepts, and 257 gives nullopt.
    QCOMPARE(s.number(&Settings::AGW_TX_PORT), std::optional<int>(256));
    s.AGW_TX_PORT = QStringLiteral("257");
    QCOMPARE(s.number(&Settings::AGW_TX_PORT), std::nullopt);

    // The items are trimmed and upper-cased, and empty items are dropped. "MyNet" is dropped as a
    // repeat of "mynet", and the first spelling stays.
    s.TACTICAL_CALLS = QStringLiteral(" mynet, EVENT1,,MyNet ");
    QCOMPARE(s.list(&Settings::TACTICAL_CALLS), (QStringList{"MYNET", "EVENT1"}));
    // In BULLETIN_GROUPS a blank separates items as a comma does, so "wx sky,club" gives three
    // groups.
    s.BULLETIN_GROUPS = QStringLiteral("wx sky,club");
    QCOMPARE(s.list(&Settings::BULLETIN_GROUPS), (QStringList{"WX", "SKY", "CLUB"}));
    // WEB_ALLOWED_HOSTS keeps the case of each host as typed.
    s.WEB_ALLOWED_HOSTS = QStringLiteral("Shack.example.org, proxy");
    QCOMPARE(s.list(&Settings::WEB_ALLOWED_HOSTS), (QStringList{"Shack.example.org", "proxy"}));
}

void TestSettingSchema::readmeTableListsEveryKey() {
    const QMap<QString, QStringList> rows = readmeRows();
    QVERIFY2(!rows.isEmpty(), "no settings table in README.md");
    for (const Settings::Key& key : Settings::keys()) {
        const QString name = key.name();
        QVERIFY2(rows.contains(name), qPrintable(name + " is not in README.md's table"));
        const QStringList cells = rows.value(name);
        // Exactly two cells must follow the key: the default and a description.
        QCOMPARE(cells.size(), 2);
        const QString documented = cells.at(0).trimmed();
        // The first character of defaultValue is tested. A non-empty default is written in
        // backticks, such as `NONE`, and an empty one as the word "empty".
        const QString wanted = *key.defaultValue ? QStringLiteral("`%1`").arg(key.defaultValue)
                                                 : QStringLiteral("empty");
        QCOMPARE(documented, wanted);
        // The description must name each choice in backticks, except the default, which the
        // default cell already shows.
        for (const settingschema::Choice& choice : key.choices)
            QVERIFY2(cells.at(1).contains(QStringLiteral("`%1`").arg(choice.value)) ||
                         qstrcmp(choice.value, key.defaultValue) == 0,
                     qPrintable(name + ": " + QLatin1String(choice.value)));
        if (key.type == settingschema::Type::Port || key.type == settingschema::Type::Number)
            QVERIFY2(cells.at(1).contains(rangeWords(key)), qPrintable(name));
    }
    // The reverse check: every documented key must still be a setting.
    for (const QString& documented : rows.keys())
        QVERIFY2(settingschema::find(documented), qPrintable(documented + " is no setting"));
}

void TestSettingSchema::manualPageListsEveryKey() {
    const QMap<QString, QString> entries = manualEntries();
    QVERIFY2(!entries.isEmpty(), "no SETTINGS section in packaging/tarnby.1");
    for (const Settings::Key& key : Settings::keys()) {
        const QString name = key.name();
        QVERIFY2(entries.contains(name), qPrintable(name + " is not in the manual page"));
        const QString text = entries.value(name);
        // The manual must say "default X" or "default empty". Unlike the README, it must also name
        // every choice, including the default.
        const QString wanted = *key.defaultValue
                                   ? QStringLiteral("default %1").arg(key.defaultValue)
                                   : QStringLiteral("default empty");
        QVERIFY2(text.contains(wanted), qPrintable(name + ": " + text));
        for (const settingschema::Choice& choice : key.choices)
            QVERIFY2(text.contains(QLatin1String(choice.value)),
                     qPrintable(name + ": " + QLatin1String(choice.value)));
        if (key.type == settingschema::Type::Port || key.type == settingschema::Type::Number)
            QVERIFY2(text.contains(rangeWords(key)), qPrintable(name + ": " + text));
    }
    // The reverse check, as for the README: each manual entry must name a real setting.
    for (const QString& documented : entries.keys())
        QVERIFY2(settingschema::find(documented), qPrintable(documented + " is no setting"));
}

QTEST_GUILESS_MAIN(TestSettingSchema)
#include "tst_setting_schema.moc"
