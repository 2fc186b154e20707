// The station's contacts through real files: adding, refusing, deleting, reloading,
// presence and heard stations.
#include "contacts_fixture.h"

#include <QSignalSpy>
#include <QTest>

// Each slot builds its own ContactsFixture, so no test sees another's file or clock; restart()
// starts the station again on the same folder, which is how each test checks what survives a
// reload.
class StationContacts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addAndDeleteRewriteTheFileInSlotOrder() {
        ContactsFixture f;
        QVERIFY(!QFile::exists(f.path())); // a missing file gives an empty list
        QCOMPARE(presenceMarks(*f.station), QStringList());

        // addContact answers with an empty string when it succeeds and with the refusal text
        // otherwise.
        QCOMPARE(f.station->contacts().addContact("N0CALL", "Name", "noimage.jpg"), QString());
        // After each change the file's bytes equal the lines of the live contacts in slot order,
        // so comparing with concatenated contactLine results checks both content and order.
        QCOMPARE(f.fileBytes(), contactLine("N0CALL")); // the first add creates the file
        QCOMPARE(f.station->contacts().addContact("B1B", "", ""), QString());
        QCOMPARE(f.fileBytes(), contactLine("N0CALL") + contactLine("B1B", "", ""));

        f.station->contacts().deleteContact("N0CALL");
        QCOMPARE(f.fileBytes(), contactLine("B1B", "", ""));
        QCOMPARE(f.station->contacts().findContact("N0CALL"), qint16(-1));

        // Deleted and added again in the same run: a new slot, last in the file.
        QCOMPARE(f.station->contacts().addContact("N0CALL", "Again", "x.jpg"), QString());
        // Deleting leaves slot 0 counted, so the re-added N0CALL takes slot 2. Slots 0 (deleted),
        // 1 (B1B) and 2 give contactCount 3, though only two lines remain in the file.
        QCOMPARE(f.station->contacts().findContact("N0CALL"), qint16(2));
        QCOMPARE(f.station->contacts().contactTable().contactCount(), qint16(3));
        QCOMPARE(f.fileBytes(),
                 contactLine("B1B", "", "") + contactLine("N0CALL", "Again", "x.jpg"));

        // A call sign that no contact holds changes nothing.
        f.station->contacts().deleteContact("NOBODY");
        QCOMPARE(f.fileBytes(),
                 contactLine("B1B", "", "") + contactLine("N0CALL", "Again", "x.jpg"));

        // Only live contacts are in the file, so after the reload B1B takes slot 0, N0CALL takes
        // slot 1 and the deleted slot is gone.
        f.restart(); // read back packed into slots 0 and 1
        QCOMPARE(liveContacts(*f.station), QStringList({"B1B||", "N0CALL|Again|x.jpg"}));
        QCOMPARE(f.station->contacts().findContact("N0CALL"), qint16(1));
    }

    // The table holds 101 contacts: N0CALL, n0call and K2 to K100 (99 of them) make 101 presence
    // marks. The limit is tested before duplicates, so a full table answers a present call sign
    // with the limit message.
    void refusalsCheckTheLimitFirst() {
        ContactsFixture f;
        QCOMPARE(f.station->contacts().addContact("N0CALL", "", ""), QString());
        QCOMPARE(f.station->contacts().addContact("N0CALL", "Other", ""),
                 QString("N0CALL has already been added"));
        QCOMPARE(f.station->contacts().addContact("n0call", "", ""), QString()); // exact comparison

        for (int i = 2; i < 101; ++i)
            QCOMPARE(f.station->contacts().addContact(QString("K%1").arg(i), "", ""), QString());
        QCOMPARE(presenceMarks(*f.station).size(), 101);
        QCOMPARE(f.station->contacts().addContact("W1NEW", "", ""),
                 QString("Maximum Contacts Reached, Unable to add W1NEW"));
        // A full table refuses a call sign that is already present with the limit message.
        QCOMPARE(f.station->contacts().addContact("N0CALL", "", ""),
                 QString("Maximum Contacts Reached, Unable to add N0CALL"));

        // Deleting frees no slot before the next start.
        f.station->contacts().deleteContact("K50");
        // Deleting K50 does not lower the count of used slots, so the table stays full until the
        // next start.
        QCOMPARE(f.station->contacts().addContact("W1NEW", "", ""),
                 QString("Maximum Contacts Reached, Unable to add W1NEW"));
        // The reload reads the 100 lines still in the file, which frees one slot. W1NEW then fits
        // and the file grows to 101 lines.
        f.restart();
        QCOMPARE(f.station->contacts().contactTable().contactCount(), qint16(100));
        QCOMPARE(f.station->contacts().addContact("W1NEW", "", ""), QString());
        QCOMPARE(f.fileBytes().count('\n'), 101);
    }

    // Blank and whitespace-only call signs get the same refusal. A refused add writes nothing, so
    // the file is never created.
    void blankCallsignIsRefused() {
        ContactsFixture f;
        QCOMPARE(f.station->contacts().addContact("   ", "Name", "a.jpg"),
                 blankCallsignRefusal().english());
        QCOMPARE(f.station->contacts().addContact("", "Name", "a.jpg"),
                 blankCallsignRefusal().english());
        QVERIFY(presenceMarks(*f.station).isEmpty());
        QVERIFY(!QFile::exists(f.path()));
    }

    // What the file format can't hold is replaced, and a picture is named by its file
    // name alone, so what is in memory is what comes back after a restart.
    void fieldsAreStoredAsTheFileCanHoldThem() {
        // Double quotes become single quotes, and a picture keeps only its last path part:
        // "../../etc/passwd" becomes "passwd" and ".." becomes empty. Non-ASCII names come back
        // unchanged after the reload.
        ContactsFixture f;
        QCOMPARE(f.station->contacts().addContact("N0CALL", "Bob \"the Ham\" Smith",
                                                  "C:\\pics\\me \"1\".jpg"),
                 QString());
        QCOMPARE(f.station->contacts().addContact("N1CALL", "Ann", "../../etc/passwd"), QString());
        QCOMPARE(f.station->contacts().addContact("N2CALL", "Eve", ".."), QString());
        QCOMPARE(
            f.station->contacts().addContact("SP2X", QString::fromUtf8("\u0141ukasz \u00e9"), ""),
            QString());
        const QStringList expected{"N0CALL|Bob 'the Ham' Smith|me '1'.jpg", "N1CALL|Ann|passwd",
                                   "N2CALL|Eve|", QString::fromUtf8("SP2X|\u0141ukasz \u00e9|")};
        QCOMPARE(liveContacts(*f.station), expected);
        f.restart();
        QCOMPARE(liveContacts(*f.station), expected);
    }

    // Both duplicate lines load into their own slots, but findContact, stationHeard and
    // deleteContact act on slot 0 only. After the delete, the file holds just "Second", which is
    // first in rows().
    void duplicatesInTheFileLoadAndTheLowerSlotActs() {
        ContactsFixture f;
        f.writeFile(contactLine("N0CALL", "First") + contactLine("N0CALL", "Second"));
        f.restart();
        QCOMPARE(presenceMarks(*f.station), QStringList({"- N0CALL", "- N0CALL"}));
        QCOMPARE(f.station->contacts().findContact("N0CALL"), qint16(0));
        QCOMPARE(f.station->contacts().rows().at(0).name, QString("First"));

        f.station->contacts().stationHeard("N0CALL");
        QCOMPARE(presenceMarks(*f.station), QStringList({"Y N0CALL", "- N0CALL"}));
        f.station->contacts().deleteContact("N0CALL");
        QCOMPARE(f.fileBytes(), contactLine("N0CALL", "Second"));
        QCOMPARE(f.station->contacts().rows().at(0).name, QString("Second"));
    }

    // The window is exclusive: at exactly 30 * 60 = 1800 seconds the mark is already "-". The 29
    // and 31 minute rows sit on either side of that boundary.
    void presenceLastsThirtyMinutes_data() {
        QTest::addColumn<qint64>("heardSecsAgo"); // negative: never heard
        QTest::addColumn<QString>("entry");
        QTest::newRow("just heard") << qint64(0) << "Y N0CALL";
        QTest::newRow("29 minutes") << qint64(29 * 60) << "Y N0CALL";
        QTest::newRow("30 minutes") << qint64(30 * 60) << "- N0CALL";
        QTest::newRow("31 minutes") << qint64(31 * 60) << "- N0CALL";
        QTest::newRow("never") << qint64(-1) << "- N0CALL";
    }
    void presenceLastsThirtyMinutes() {
        QFETCH(qint64, heardSecsAgo);
        QFETCH(QString, entry);
        ContactsFixture f;
        f.station->contacts().addContact("N0CALL", "", "");
        // The contact is heard at the clock's current time, then the fixture's clock is moved on,
        // so the age is exact and no real time passes.
        if (heardSecsAgo >= 0) {
            f.station->contacts().stationHeard("N0CALL");
            f.clock.advanceSecs(heardSecsAgo);
        }
        QCOMPARE(presenceMarks(*f.station), QStringList{entry});
    }

    // Heard call signs match contacts exactly: a different case, an added suffix, a prefix or an
    // empty string matches no contact. Those produce no contactsChanged and leave the mark at "-";
    // the exact call sign produces one.
    void heardStationsRedrawOnlyForContacts() {
        ContactsFixture f;
        f.station->contacts().addContact("N0CALL", "", "");
        QSignalSpy redraws(&f.station->contacts(), &ContactBook::contactsChanged);
        for (const char* other : {"n0call", "N0CALL-9", "N0CAL", ""})
            f.station->contacts().stationHeard(other);
        QCOMPARE(redraws.count(), 0);
        QCOMPARE(presenceMarks(*f.station), QStringList{"- N0CALL"});
        f.station->contacts().stationHeard("N0CALL");
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(presenceMarks(*f.station), QStringList{"Y N0CALL"});
        // Not stored: after a start every contact counts as never heard.
        f.restart();
        QCOMPARE(presenceMarks(*f.station), QStringList{"- N0CALL"});
    }

    // The spy is attached between construction and Form_Load, so it counts the single
    // contactsChanged that loading the file emits.
    void startUpLoadsAndListsTheContacts() {
        ContactsFixture f;
        f.writeFile(contactLine("N0CALL"));
        Station station(f.dir.folder(), &f.clock);
        QSignalSpy redraws(&station.contacts(), &ContactBook::contactsChanged);
        station.Form_Load();
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(presenceMarks(station), QStringList{"- N0CALL"});
    }

    // A contacts file that can't be read is never replaced by the contacts of this run.
    void unreadableFileIsLeftAsItIs() {
        // A file one byte over 8 MiB fails to load with a status message. Later adds still work in
        // memory, but saving is refused, so the file keeps exactly its old bytes.
        ContactsFixture f;
        const QByteArray huge(8 * 1024 * 1024 + 1, 'x');
        f.writeFile(huge);
        f.restart();
        QVERIFY2(f.station->status().startsWith("Cannot read the contacts file"),
                 qPrintable(f.station->status()));
        QCOMPARE(f.station->contacts().addContact("N0CALL", "", ""), QString());
        QVERIFY2(f.station->status().startsWith("Cannot save the contacts"),
                 qPrintable(f.station->status()));
        QCOMPARE(f.fileBytes(), huge);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(StationContacts)
#include "tst_station_contacts.moc"
