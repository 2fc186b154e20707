// contacts.lst as the program reads it at start-up and writes it back: the field stream,
// odd line ends, incomplete contacts, more contacts than the table holds, 8-bit text.
#include "contacts_fixture.h"

#include <QTest>

class ContactsFileFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is loaded through a restart, then saved, and the file is compared byte for byte.
    void readAndWrittenBack_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("status");       // what the status line says, or ""
        QTest::addColumn<QByteArray>("savedBack"); // the file after the next save

        const QByteArray ab = contactLine("A", "a", "a.jpg") + contactLine("B", "b", "b.jpg");
        const QStringList abLoaded{"A|a|a.jpg", "B|b|b.jpg"};
        // A file already in the saved form comes back unchanged.
        QTest::newRow("as written") << ab << abLoaded << "" << ab;
        // Save writes every contact as three quoted fields ending in CR LF, whatever line ends the
        // file had.
        QTest::newRow("line feeds, no end")
            << QByteArray("\"A\",\"a\",\"a.jpg\"\n\"B\",\"b\",\"b.jpg\"") << abLoaded << "" << ab;
        QTest::newRow("carriage returns")
            << QByteArray("\"A\",\"a\",\"a.jpg\"\r\"B\",\"b\",\"b.jpg\"\r") << abLoaded << "" << ab;
        // Empty lines and lines of blanks give no fields.
        QTest::newRow("blank lines")
            << QByteArray("\r\n\"A\",\"a\",\"a.jpg\"\r\n  \r\n\"B\",\"b\",\"b.jpg\"\r\n\r\n")
            << abLoaded << "" << ab;
        // Fields are read as one stream, and every three fields make a contact wherever the lines
        // break.
        QTest::newRow("a contact across lines")
            << QByteArray("\"A\",\"a\"\r\n\"a.jpg\",\"B\"\r\n\"b\",\"b.jpg\"\r\n") << abLoaded << ""
            << ab;
        // Unquoted fields and blanks or tabs around quoted ones are trimmed.
        QTest::newRow("unquoted, blanks around")
            << QByteArray(" A , a,a.jpg \r\n\t\"B\" ,\"b\",  \"b.jpg\"\r\n") << abLoaded << ""
            << ab;
        // Text between a closing quote and the next comma is dropped.
        QTest::newRow("text after a closing quote")
            << QByteArray("\"A\"x,\"a\" y ,\"a.jpg\"\r\n\"B\",\"b\",\"b.jpg\"\r\n") << abLoaded
            << "" << ab;
        QTest::newRow("commas inside quotes") << QByteArray("\"A\",\"Smith, Bob\",\"a,1.jpg\"\r\n")
                                              << QStringList{"A|Smith, Bob|a,1.jpg"} << ""
                                              << QByteArray("\"A\",\"Smith, Bob\",\"a,1.jpg\"\r\n");
        QTest::newRow("empty fields")
            << QByteArray("\"\",\"\",\"\"\r\nA,,\r\n") << QStringList{"||", "A||"} << ""
            << QByteArray("\"\",\"\",\"\"\r\n\"A\",\"\",\"\"\r\n");
        // A missing closing quote ends the field at the line end.
        QTest::newRow("quote missing at the line end")
            << QByteArray("\"A\",\"a\",\"a.jpg\r\n\"B\",\"b\",\"b.jpg\"\r\n") << abLoaded << ""
            << ab;
        // A quote inside an unquoted field becomes an apostrophe.
        QTest::newRow("quote inside an unquoted field")
            << QByteArray("A\"1,a,a.jpg\r\n") << QStringList{"A'1|a|a.jpg"} << ""
            << QByteArray("\"A'1\",\"a\",\"a.jpg\"\r\n");
        // An older file's 8-bit text is read as Latin-1 and written back as UTF-8.
        QTest::newRow("8-bit text")
            << QByteArray("\"OH2A\",\"J\xe4\xe4skel\xe4inen\",\"\xf6.jpg\"\r\n")
            << QStringList{QString::fromLatin1("OH2A|J\xe4\xe4skel\xe4inen|\xf6.jpg")} << ""
            << QByteArray("\"OH2A\",\"J\xc3\xa4\xc3\xa4skel\xc3\xa4inen\",\"\xc3\xb6.jpg\"\r\n");
        QTest::newRow("UTF-8 text")
            << QByteArray("\"SP2X\",\"\xc5\x81ukasz \xf0\x9f\x93\xbb\",\"\"\r\n")
            << QStringList{QStringLiteral("SP2X|Łukasz 📻|")} << ""
            << QByteArray("\"SP2X\",\"\xc5\x81ukasz \xf0\x9f\x93\xbb\",\"\"\r\n");
        // The incomplete contact is left out of the list but kept in the file, with the status
        // line saying how many fields it has.
        QTest::newRow("incomplete last contact")
            << (ab + "\"C\",\"c\"\r\n") << abLoaded
            << "The last contact in contacts.lst has only 2 of its 3 fields and is skipped"
            << (ab + "\"C\",\"c\"\r\n");
        // The lone field is written back with a CR LF added.
        QTest::newRow("only one field")
            << QByteArray("\"A\"") << QStringList()
            << "The last contact in contacts.lst has only 1 of its 3 fields and is skipped"
            << QByteArray("\"A\"\r\n");
        QTest::newRow("empty file") << QByteArray() << QStringList() << "" << QByteArray();
    }
    void readAndWrittenBack() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, loaded);
        QFETCH(QString, status);
        QFETCH(QByteArray, savedBack);
        ContactsFixture f;
        f.writeFile(file);
        // restart builds a new Station, which reads the file as at program start.
        f.restart();
        QCOMPARE(liveContacts(*f.station), loaded);
        QCOMPARE(f.station->status(), status);
        f.station->contacts().saveContacts();
        QCOMPARE(f.fileBytes(), savedBack);
    }

    // The first 101 contacts are listed; the others, and a stray field at the end, stay in
    // the file behind the live contacts, so a delete lets the next of them in at the next
    // start.
    void moreContactsThanTheTableHolds() {
        ContactsFixture f;
        QByteArray file;
        // 105 contacts go in, four more than the 101 the table lists, and then a stray single
        // field.
        for (int i = 0; i < 105; ++i)
            file += contactLine(QString("K%1").arg(i));
        file += "\"X\"\r\n";
        f.writeFile(file);
        f.restart();
        QCOMPARE(presenceMarks(*f.station).size(), 101);
        // K100 is the 101st contact.
        QCOMPARE(presenceMarks(*f.station).constLast(), QString("- K100"));
        // Both notes share the status line: the overflow count first, then the skipped field.
        QCOMPARE(f.station->status(),
                 QString("contacts.lst holds 105 contacts: the first 101 are listed, the others "
                         "stay in the file. The last contact in contacts.lst has only 1 of its 3 "
                         "fields and is skipped"));
        // With the table full, adding is refused.
        QCOMPARE(f.station->contacts().addContact("W1NEW", "", ""),
                 QString("Maximum Contacts Reached, Unable to add W1NEW"));

        f.station->contacts().deleteContact("K0");
        // Deleting K0 rewrites the file without its line. The unlisted contacts and the stray
        // field stay.
        QCOMPARE(f.fileBytes(), file.mid(contactLine("K0").size()));
        f.restart();
        // After the restart, K101 moves into the table.
        QCOMPARE(presenceMarks(*f.station).constLast(), QString("- K101"));
    }
};

QTEST_GUILESS_MAIN(ContactsFileFormat)
#include "tst_contacts_file.moc"
