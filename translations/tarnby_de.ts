<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about_box.cpp" line="+27"/>
        <source>About Tarnby</source>
        <translation>Über Tarnby</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Written by the Tarnby developers</source>
        <translation>Geschrieben von den Tarnby-Entwicklern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The guide: Help &gt; Help (F1)</source>
        <translation>Die Anleitung: Hilfe &gt; Hilfe (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual, and how to report a problem: README.md</source>
        <translation>Handbuch und wie man ein Problem meldet: README.md</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A messenger for licensed radio amateurs</source>
        <translation>Ein Messenger für lizenzierte Funkamateure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Platform %1, Qt %2</source>
        <extracomment>%1 is the operating system, %2 Qt&apos;s version</extracomment>
        <translation>Plattform %1, Qt %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Licence: none declared yet; all rights reserved by the authors</source>
        <translation>Lizenz: noch keine angegeben; alle Rechte bei den Autoren</translation>
    </message>
</context>
<context>
    <name>ArchiveTableModel</name>
    <message>
        <location filename="../src/ui/archive_table_model.cpp" line="+94"/>
        <source>Date/Time</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>ArchiveViewer</name>
    <message>
        <location filename="../src/ui/archive_viewer.cpp" line="+26"/>
        <source>Message Archive</source>
        <translation>Nachrichtenarchiv</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Messages Sent And Received</source>
        <translation>Gesendete und empfangene Nachrichten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search call signs and text</source>
        <translation>Rufzeichen und Text durchsuchen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cannot read the archive %1: %2</source>
        <translation>Das Archiv %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The archive is too large to show whole: these are its newest %Ln messages.</source>
        <translation>
            <numerusform>Das Archiv ist zu groß für die vollständige Anzeige: Dies ist seine neueste %Ln Nachricht.</numerusform>
            <numerusform>Das Archiv ist zu groß für die vollständige Anzeige: Dies sind seine neuesten %Ln Nachrichten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulletinBoardView</name>
    <message>
        <location filename="../src/ui/bulletin_board_view.cpp" line="+28"/>
        <source>Bulletins</source>
        <translation>Bulletins</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>0-9, A-Z or 1WX</source>
        <translation>0-9, A-Z oder 1WX</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Text, at most %n bytes</source>
        <translation>
            <numerusform>Text, höchstens %n Byte</numerusform>
            <numerusform>Text, höchstens %n Byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel repeats</source>
        <translation>Wiederholungen &amp;abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups shown: * for all, or names such as WX, SKY; empty for none. Bulletins to everyone always show.</source>
        <translation>Angezeigte Gruppen: * für alle oder Namen wie WX, SKY; leer für keine. Bulletins an alle werden immer angezeigt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <comment>a bulletin&apos;s text</comment>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>&amp;Bulletins (%n new)</source>
        <translation>
            <numerusform>&amp;Bulletins (%n neu)</numerusform>
            <numerusform>&amp;Bulletins (%n neu)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Bulletins</source>
        <translation>&amp;Bulletins</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No bulletin of yours is repeated as &quot;%1&quot;</source>
        <translation>Kein eigenes Bulletin wird als „%1“ wiederholt</translation>
    </message>
</context>
<context>
    <name>BulletinTableModel</name>
    <message>
        <location filename="../src/ui/bulletin_table_model.cpp" line="+60"/>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bulletin</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <comment>a bulletin&apos;s text</comment>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next sending</source>
        <translation>Nächste Aussendung</translation>
    </message>
</context>
<context>
    <name>ConversationDelegate</name>
    <message>
        <location filename="../src/ui/conversation_view.cpp" line="+244"/>
        <source> to </source>
        <extracomment>between the sender and the addressee of one&apos;s own line</extracomment>
        <translation> an </translation>
    </message>
</context>
<context>
    <name>ConversationModel</name>
    <message>
        <location filename="../src/ui/conversation_model.cpp" line="+152"/>
        <source>%1 to %2: %3</source>
        <extracomment>one&apos;s own line in a conversation: sender, addressee, text</extracomment>
        <translation>%1 an %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>a received line in a conversation: sender, text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, from %2 to %3</source>
        <extracomment>a line&apos;s tool tip: its date and time, sender and addressee</extracomment>
        <translation>%1, von %2 an %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1, by %2</source>
        <comment>a delivery mark and the links the copies went by</comment>
        <translation>%1, über %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+32"/>
        <source>Tarnby Help</source>
        <translation>Tarnby-Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window.cpp" line="+63"/>
        <source>%1 Pending Outbound Messages</source>
        <extracomment>%1 is the count, written with three digits (&quot;004&quot;)</extracomment>
        <translation>
            <numerusform>%1 ausstehende Nachricht</numerusform>
            <numerusform>%1 ausstehende Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All messages, and the stations that wrote to you and are no contact</source>
        <translation>Alle Nachrichten sowie die Stationen, die Ihnen geschrieben haben und kein Kontakt sind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the chosen station to your contacts</source>
        <translation>Die gewählte Station zu Ihren Kontakten hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My Contacts</source>
        <translation>Meine Kontakte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected contact</source>
        <translation>Gewählten Kontakt löschen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Compose Message</source>
        <translation>Nachricht verfassen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My Messages Received</source>
        <translation>Empfangene Nachrichten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connection indicator</source>
        <translation>Verbindungsanzeige</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Archive</source>
        <translation>&amp;Archiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Tarnby</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: %2</source>
        <extracomment>the tray&apos;s tip on a new message: its sender and text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_compose.cpp" line="+19"/>
        <source>Send to ?</source>
        <translation>Senden an ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send to %1 (%2)</source>
        <extracomment>%1 is the contact&apos;s call sign, %2 its name</extracomment>
        <translation>Senden an %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to %1</source>
        <translation>Senden an %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select a contact from the &apos; My Contacts &apos; list first</source>
        <translation>Wählen Sie zuerst einen Kontakt in der Liste „Meine Kontakte“.</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="+31"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+198"/>
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Callsign</source>
        <translation>Rufzeichen eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+0"/>
        <source>Enter Name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Photo FileName (without the path just the filename)</source>
        <translation>Dateiname des Bildes (nur der Name, ohne Pfad)</translation>
    </message>
    <message>
        <source>No Contact Selected</source>
        <translation type="vanished">Kein Kontakt ausgewählt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete Contact %1 ?</source>
        <translation>Kontakt %1 löschen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>Aborted Delete Contact %1</source>
        <translation type="vanished">Löschen von Kontakt %1 abgebrochen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-148"/>
        <source>Double-click a received line, or press Ctrl+R, to reply to its sender</source>
        <translation>Doppelklicken Sie auf eine empfangene Zeile oder drücken Sie Strg+R, um dem Absender zu antworten</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>Tarnby (%n unread)</source>
        <translation>
            <numerusform>Tarnby (%n ungelesen)</numerusform>
            <numerusform>Tarnby (%n ungelesen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All</source>
        <extracomment>the entry of the conversations list that shows every message</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Reply to %1</source>
        <translation>%1 antworten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel sending</source>
        <translation>Senden abbrechen</translation>
    </message>
    <message>
        <source>That message is no longer waiting</source>
        <translation type="vanished">Diese Nachricht wartet nicht mehr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>That message cannot be sent again</source>
        <translation type="vanished">Diese Nachricht kann nicht erneut gesendet werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add %1 to contacts</source>
        <translation>%1 zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path on the radio</source>
        <translation>Pfad über Funk</translation>
    </message>
    <message>
        <source>Messages to %1 go by %2</source>
        <translation type="vanished">Nachrichten an %1 gehen über %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UNPROTO (%1)</source>
        <translation>UNPROTO (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direct (no digipeaters)</source>
        <translation>Direkt (ohne Digipeater)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom: %1...</source>
        <translation>Eigener Pfad: %1 …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom...</source>
        <translation>Eigener Pfad …</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path to %1</source>
        <translation>Pfad zu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digipeaters, comma-separated (such as WIDE1-1):</source>
        <translation>Digipeater, durch Kommas getrennt (z. B. WIDE1-1):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send once, no ack expected</source>
        <translation>Einmal senden, kein Ack erwartet</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_keyboard.cpp" line="+23"/>
        <source>%1 (Ctrl+N)</source>
        <translation>%1 (Strg+N)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Delete in the list)</source>
        <translation>%1 (Entf in der Liste)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the message (Ctrl+Enter)</source>
        <translation>Nachricht senden (Strg+Eingabe)</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_nets.cpp" line="+16"/>
        <source>&amp;Nets</source>
        <translation>&amp;Runden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join a &amp;tactical chat...</source>
        <translation>&amp;Taktischem Chat beitreten …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nets...</source>
        <translation>&amp;Runden …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to a &amp;service</source>
        <translation>An einen &amp;Dienst schreiben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write: %1</source>
        <translation>Schreiben: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The tactical call of the chat (1 to 9 letters, digits or &quot;-&quot;, such as MYCLUB-NET). Messages to it are shown, never acked:</source>
        <translation>Das taktische Rufzeichen des Chats (1 bis 9 Buchstaben, Ziffern oder „-“, z. B. MYCLUB-NET). Nachrichten daran werden angezeigt, nie bestätigt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Join a tactical chat</source>
        <translation>Taktischem Chat beitreten</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Stop ignoring %1</source>
        <translation>%1 nicht mehr ignorieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignore %1</source>
        <translation>%1 ignorieren</translation>
    </message>
</context>
<context>
    <name>NetsDialog</name>
    <message>
        <location filename="../src/ui/nets_dialog.cpp" line="+17"/>
        <location line="+71"/>
        <location line="+30"/>
        <source>Nets</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Join a net...</source>
        <translation>Einer Runde beitreten …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (net on %2)</source>
        <comment>a net&apos;s group and its group server</comment>
        <translation>%1 (Runde auf %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (tactical call)</source>
        <translation>%1 (taktisches Rufzeichen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-click to join through %1</source>
        <translation>Doppelklicken, um über %1 beizutreten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your greeting to %1 (it goes out as &quot;CQ %1 ...&quot;):</source>
        <translation>Ihr Gruß an %1 (wird als „CQ %1 …“ gesendet):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join %1</source>
        <translation>%1 beitreten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The group to join on %1:</source>
        <translation>Die Gruppe auf %1, der Sie beitreten möchten:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join a net</source>
        <translation>Einer Runde beitreten</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/ui/setup_dialog.cpp" line="+47"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>With AGW and Internet: how the copies of a message leave. A link that is down never takes one: the other carries everything.</source>
        <translation>Bei AGW und Internet: wie die Kopien einer Nachricht gesendet werden. Eine getrennte Verbindung erhält keine: Die andere übernimmt alles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize on start-up</source>
        <translation>Beim Start minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telnet Enabled</source>
        <translation>Telnet aktiviert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>z. B. MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls whose messages you see in a group conversation, comma separated. Messages to them are never acked, and yours to them go out once, unnumbered.</source>
        <translation>Taktische Rufzeichen, deren Nachrichten Sie in einer Gruppenunterhaltung sehen, durch Kommas getrennt. Nachrichten daran werden nie bestätigt, Ihre eigenen gehen einmal und ohne Nummer hinaus.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the TNC&apos;s own</source>
        <translation>Wert des TNC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full duplex</source>
        <translation>Vollduplex</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browser Page Enabled</source>
        <translation>Browser-Seite aktiviert</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>PEM file, for HTTPS</source>
        <translation>PEM-Datei, für HTTPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>such as 49.0583,-72.0292 or FN31pr</source>
        <translation>z. B. 49.0583,-72.0292 oder FN31pr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The window speaks it from its next start.</source>
        <translation>Das Fenster verwendet sie ab dem nächsten Start.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>host:port, empty: off</source>
        <translation>Host:Port, leer: aus</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto Setup</source>
        <translation>Automatisch einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send Path</source>
        <translation>Sendeweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tactical Calls</source>
        <translation>Taktische Rufzeichen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+42"/>
        <source>IP/Host Name</source>
        <translation>IP/Hostname</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+6"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Port to TX On</source>
        <translation>Sendeport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KISS TNC</source>
        <translation>KISS-TNC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial Device</source>
        <translation>Serielles Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Speed</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TNC Port to TX On</source>
        <translation>TNC-Sendeport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TX Delay</source>
        <translation>TX-Delay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TX Tail</source>
        <translation>TX-Tail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Persistence</source>
        <translation>Persistence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slot Time</source>
        <translation>Slot Time</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote access</source>
        <translation>Fernzugriff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browser Port</source>
        <translation>Browser-Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internet APRS Server</source>
        <translation>APRS-Internetserver</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Validation Code </source>
        <translation>Passcode </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter Param</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beacon</source>
        <translation>Bake</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio.</source>
        <translation>Ohne Position sendet Tarnby keine Bake, und iGates leiten Nachrichten aus dem APRS-IS nicht mehr per Funk an Sie weiter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambiguity (0-4)</source>
        <translation>Unschärfe (0-4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status text</source>
        <translation>Statustext</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A sound-card modem such as Dire Wolf: KISS over TCP (or AGW). A hardware TNC on USB or Bluetooth: KISS over a serial line. A LoRa APRS iGate: KISS over TCP.</source>
        <translation>Soundkarten-Modem wie Dire Wolf: KISS über TCP (oder AGW). Hardware-TNC an USB oder Bluetooth: KISS über serielle Schnittstelle. LoRa-APRS-iGate: KISS über TCP.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW or KISS over TCP for Dire Wolf, KISS over a serial line for a TNC on USB or Bluetooth, Internet for an APRS-IS server) and fill in its panel, then press Save Settings.</source>
        <translation>Willkommen bei Tarnby. Geben Sie Ihr Rufzeichen ein, wählen Sie die Verbindungsart (AGW oder KISS über TCP für Dire Wolf, KISS über serielle Schnittstelle für einen TNC an USB oder Bluetooth, Internet für einen APRS-IS-Server), füllen Sie das zugehörige Feld aus und klicken Sie dann auf „Einstellungen speichern“.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>While the password is the built-in one, the console and the browser page answer this computer only. Choose your own to reach them from others.</source>
        <translation>Solange das eingebaute Passwort gilt, antworten Konsole und Browser-Seite nur diesem Computer. Legen Sie ein eigenes fest, um sie von anderen Geräten zu erreichen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the page on a phone at %1</source>
        <extracomment>%1 is the page&apos;s address, or several joined by &quot; or &quot;</extracomment>
        <translation>Öffnen Sie die Seite auf dem Handy unter %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <comment>between the page&apos;s addresses</comment>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>SHA-256-Fingerabdruck des Zertifikats: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>QR code of %1</source>
        <translation>QR-Code von %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <location filename="../src/ui/tray_icon.cpp" line="+27"/>
        <source>(%n unread) %1</source>
        <extracomment>the tray&apos;s tip: the count of unread messages before the last one&apos;s sender and text</extracomment>
        <translation>
            <numerusform>(%n ungelesen) %1</numerusform>
            <numerusform>(%n ungelesen) %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../src/base/aprs_is_port_hint.h" line="+8"/>
        <source>Port 23 sends the whole world&apos;s traffic and ignores a filter; choose 14580 with a filter such as m/50 to get your messages and the stations around you.</source>
        <translation>Port 23 sendet den Verkehr der ganzen Welt und beachtet keinen Filter; wählen Sie 14580 mit einem Filter wie m/50, um Ihre Nachrichten und die Stationen in Ihrer Umgebung zu erhalten.</translation>
    </message>
    <message>
        <location filename="../src/base/setting_schema.cpp" line="+19"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet APRS Server</source>
        <translation>APRS-Internetserver</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>AGW</source>
        <translation>AGW</translation>
    </message>
    <message>
        <location line="-12"/>
        <location filename="../src/station/link_slots.cpp" line="+15"/>
        <source>KISS TNC</source>
        <translation>KISS-TNC</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>UI-View32</source>
        <translation>UI-View32</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Remote access</source>
        <translation>Fernzugriff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletin groups</source>
        <translation>Bulletin-Gruppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nets</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beacon</source>
        <translation>Bake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kept by the program</source>
        <translation>Vom Programm verwaltet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGW and Internet</source>
        <translation>AGW und Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP</source>
        <translation>KISS über TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line</source>
        <translation>KISS über serielle Schnittstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP and Internet</source>
        <translation>KISS über TCP und Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line and Internet</source>
        <translation>KISS über serielle Schnittstelle und Internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>24-hour (15:04)</source>
        <translation>24 Stunden (15:04)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12-hour (3:04 PM)</source>
        <translation>12 Stunden (3:04 PM)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Radio first, then APRS-IS (RF_FIRST)</source>
        <translation>Zuerst Funk, dann APRS-IS (RF_FIRST)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio only (RF_ONLY)</source>
        <translation>Nur Funk (RF_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APRS-IS only (INTERNET_ONLY)</source>
        <translation>Nur APRS-IS (INTERNET_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio and APRS-IS for every copy (BOTH)</source>
        <translation>Funk und APRS-IS für jede Kopie (BOTH)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable (tent)</source>
        <translation>Portabel (Zelt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handheld (person)</source>
        <translation>Handfunkgerät (Person)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Communication Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as G4XYZ or G4XYZ-7</source>
        <translation>z. B. DL1ABC oder DL1ABC-7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGW IP/Host Name</source>
        <translation>AGW-IP/Hostname</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AGW Port</source>
        <translation>AGW-Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port to TX On</source>
        <translation>Sendeport</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a radio port from 1 to 256</source>
        <translation>ein Funkport von 1 bis 256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the engine&apos;s radio port, counted from 1</source>
        <translation>Funkport der Software, ab 1 gezählt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC IP/Host Name</source>
        <translation>KISS-TNC-IP/Hostname</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>KISS TNC Port</source>
        <translation>KISS-TNC-Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KISS Serial Device</source>
        <translation>Serielles KISS-Gerät</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as /dev/ttyUSB0, /dev/rfcomm0 or COM3</source>
        <translation>z. B. /dev/ttyUSB0, /dev/rfcomm0 oder COM3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS Serial Speed</source>
        <translation>KISS-Baudrate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a speed in bits per second from 300 to 921600</source>
        <translation>eine Geschwindigkeit in Bit pro Sekunde von 300 bis 921600</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits per second</source>
        <translation>Bit pro Sekunde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC Port to TX On</source>
        <translation>KISS-TNC-Sendeport</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a TNC port from 0 to 15</source>
        <translation>ein TNC-Port von 0 bis 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the TNC&apos;s port, counted from 0</source>
        <translation>Port des TNC, ab 0 gezählt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TX Delay</source>
        <translation>KISS-TX-Delay</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>empty or a whole number from 0 to 255 (steps of 10 ms)</source>
        <translation>leer oder eine ganze Zahl von 0 bis 255 (Schritte zu 10 ms)</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>steps of 10 ms; empty: the TNC&apos;s own</source>
        <translation>Schritte zu 10 ms; leer: Wert des TNC</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>KISS Persistence</source>
        <translation>KISS-Persistence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty or a whole number from 0 to 255</source>
        <translation>leer oder eine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 255, such as 63; empty: the TNC&apos;s own</source>
        <translation>0 bis 255, z. B. 63; leer: Wert des TNC</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KISS Slot Time</source>
        <translation>KISS-Slot-Time</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS TX Tail</source>
        <translation>KISS-TX-Tail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS Full Duplex</source>
        <translation>KISS-Vollduplex</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server IP/Host Name</source>
        <translation>APRS-Internetserver IP/Hostname</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server Port</source>
        <translation>APRS-Internetserver Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Validation Code</source>
        <translation>Passcode</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-1 (none) or the pass code of your call sign, a whole number from 0 to 32767</source>
        <translation>-1 (keiner) oder der Passcode Ihres Rufzeichens, eine ganze Zahl von 0 bis 32767</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-1 for none</source>
        <translation>-1 für keinen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as m/50</source>
        <translation>z. B. m/50</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize on start-up</source>
        <translation>Beim Start minimieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telnet Port</source>
        <translation>Telnet-Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Telnet Enabled</source>
        <translation>Telnet aktiviert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Browser Page Enabled</source>
        <translation>Browser-Seite aktiviert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Browser Port</source>
        <translation>Browser-Port</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>PEM file, for HTTPS</source>
        <translation>PEM-Datei, für HTTPS</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Private Key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send Path</source>
        <translation>Sendeweg</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tactical Calls</source>
        <translation>Taktische Rufzeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>z. B. MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next message number</source>
        <translation>Nächste Nachrichtennummer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digipeater Path</source>
        <translation>Digipeater-Pfad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>such as WIDE1-1,WIDE2-1</source>
        <translation>z. B. WIDE1-1,WIDE2-1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Register as a UI-View32 add-on</source>
        <translation>Als UI-View32-Add-on registrieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Groups to show</source>
        <translation>Angezeigte Gruppen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as WX,CLUB; * for all</source>
        <translation>z. B. WX,CLUB; * für alle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group server</source>
        <translation>Gruppenserver</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nets joined</source>
        <translation>Beigetretene Runden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ignored stations</source>
        <translation>Ignorierte Stationen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Other host names of the page</source>
        <translation>Weitere Hostnamen der Seite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a reverse proxy&apos;s, such as shack.example.org</source>
        <translation>die eines Reverse-Proxys, z. B. shack.example.org</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio. Such as 49.0583,-72.0292 or FN31pr</source>
        <translation>Ohne Position sendet Tarnby keine Bake, und iGates leiten Nachrichten aus dem APRS-IS nicht mehr per Funk an Sie weiter. Z. B. 49.0583,-72.0292 oder FN31pr</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beacon comment</source>
        <translation>Bakenkommentar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at most 43 characters</source>
        <translation>höchstens 43 Zeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position ambiguity</source>
        <translation>Positionsunschärfe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>digits of the position blanked, for privacy: 0 none, 4 about 60 nautical miles</source>
        <translation>ausgeblendete Stellen der Position, zum Schutz der Privatsphäre: 0 keine, 4 etwa 60 Seemeilen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status text</source>
        <translation>Statustext</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sent beside the beacon; at most 62 characters</source>
        <translation>wird neben der Bake gesendet; höchstens 62 Zeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>host:port of a running gpsd, such as localhost:2947: its fix stands in for the position above</source>
        <translation>Host:Port eines laufenden gpsd, z. B. localhost:2947: Seine Positionsbestimmung ersetzt die Position oben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time of day</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the window speaks it from its next start; empty follows the system&apos;s language</source>
        <translation>das Fenster verwendet sie ab dem nächsten Start; leer folgt der Sprache des Systems</translation>
    </message>
    <message>
        <location filename="../src/messaging/position_report.cpp" line="+113"/>
        <source>%1 must be latitude and longitude in decimal degrees (such as 49.0583,-72.0292) or a Maidenhead locator of 6 or 8 characters (such as FN31pr) (it reads &quot;%2&quot;).</source>
        <translation>%1 muss Breite und Länge in Dezimalgrad (z. B. 49.0583,-72.0292) oder ein Maidenhead-Locator mit 6 oder 8 Zeichen (z. B. FN31pr) sein (gelesen: „%2“).</translation>
    </message>
    <message>
        <location filename="../src/station/archive_writer.cpp" line="+38"/>
        <source>Cannot write the archive %1: %2 (%3 record(s) kept to write later)</source>
        <translation>Das Archiv %1 kann nicht geschrieben werden: %2 (%3 Eintrag/Einträge zum späteren Schreiben aufbewahrt)</translation>
    </message>
    <message>
        <location filename="../src/station/contact_book.cpp" line="+17"/>
        <source>Maximum Contacts Reached, Unable to add %1</source>
        <translation>Höchstzahl an Kontakten erreicht, %1 kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has already been added</source>
        <translation>%1 wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the contacts to %1: %2 (the file is left as it was; the contacts are kept and saved at the next chance)</source>
        <translation>Die Kontakte können nicht in %1 gespeichert werden: %2 (die Datei bleibt unverändert; die Kontakte bleiben erhalten und werden bei nächster Gelegenheit gespeichert)</translation>
    </message>
    <message>
        <location filename="../src/station/conversation_paths.cpp" line="+35"/>
        <source>A path is UNPROTO, DIRECT or 1 to 8 digipeater addresses separated by commas, such as WIDE1-1,WIDE2-1 (it reads &quot;%1&quot;).</source>
        <translation>Ein Sendeweg ist UNPROTO, DIRECT oder 1 bis 8 durch Kommas getrennte Digipeater-Adressen, z. B. WIDE1-1,WIDE2-1 (gelesen: „%1“).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/station/message_desk.cpp" line="+367"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>No conversation to set a path for.</source>
        <translation>Keine Unterhaltung, für die ein Sendeweg gesetzt werden kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many conversations have a path of their own.</source>
        <translation>Zu viele Unterhaltungen haben einen eigenen Sendeweg.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../src/station/message_desk.cpp" line="+31"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/station/gpsd_feed.cpp" line="+27"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+123"/>
        <source>%1 connected</source>
        <translation>%1 verbunden</translation>
    </message>
    <message>
        <location filename="../src/station/heard_watch.cpp" line="+14"/>
        <source>No digipeater or iGate has carried this station for 30 minutes: messages from APRS-IS may no longer reach it over the radio</source>
        <translation>Seit 30 Minuten hat kein Digipeater und kein iGate diese Station übertragen: Nachrichten aus dem APRS-IS erreichen sie möglicherweise nicht mehr über Funk</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 just now</source>
        <translation>%1 gerade eben</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 %n min ago</source>
        <translation>
            <numerusform>%1 vor %n Min.</numerusform>
            <numerusform>%1 vor %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/link_slots.cpp" line="+46"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>APRS-IS link down: sending through the radio only</source>
        <translation>APRS-IS-Verbindung getrennt: Senden nur über Funk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio link down: sending through APRS-IS only</source>
        <translation>Funkverbindung getrennt: Senden nur über APRS-IS</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>UI-View32 is not attached: the message to %1 was not sent</source>
        <translation>UI-View32 ist nicht angebunden: Die Nachricht an %1 wurde nicht gesendet</translation>
    </message>
    <message>
        <location filename="../src/station/message_desk.cpp" line="-356"/>
        <source>Max Pending Messages Reached</source>
        <translation>Höchstzahl ausstehender Nachrichten erreicht</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Not sent: no transport is chosen (COMMS_TYPE %1). Choose AGW, KISS, Internet or UI-View32 in the settings.</source>
        <translation>Nicht gesendet: Keine Anbindung gewählt (COMMS_TYPE %1). Wählen Sie AGW, KISS, Internet oder UI-View32 in den Einstellungen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: set your call sign (HOME_CALLSIGN) in the settings first (messages from NOCALL are dropped by servers and may not go on the air)</source>
        <translation>Nicht gesendet: Legen Sie zuerst Ihr Rufzeichen (HOME_CALLSIGN) in den Einstellungen fest (Nachrichten von NOCALL verwerfen die Server, und sie dürfen nicht ausgesendet werden)</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/station/outgoing.cpp" line="+69"/>
        <location filename="../src/transport/agw/agw_link.cpp" line="+188"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+79"/>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Not connected: the message to %1 leaves when the link is back</source>
        <translation>Nicht verbunden: Die Nachricht an %1 geht hinaus, sobald die Verbindung wieder steht</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/station/outgoing.cpp" line="-4"/>
        <location filename="../src/station/station_nets.cpp" line="+118"/>
        <source>Nothing to send</source>
        <translation>Nichts zu senden</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Not sent to %1: %2</source>
        <translation>Nicht an %1 gesendet: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1: the message to %2 waits for its next sending</source>
        <translation>%1: Die Nachricht an %2 wartet auf ihre nächste Aussendung</translation>
    </message>
    <message numerus="yes">
        <location line="+117"/>
        <source>%1: %n damaged line(s) left out</source>
        <translation>
            <numerusform>%1: %n beschädigte Zeile ausgelassen</numerusform>
            <numerusform>%1: %n beschädigte Zeilen ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/outgoing.cpp" line="+7"/>
        <source>Not sent: the addressee &quot;%1&quot; holds &quot;|&quot;, &quot;~&quot; or &quot;{&quot;, which the message line reserves</source>
        <translation>Nicht gesendet: Der Empfänger „%1“ enthält „|“, „~“ oder „{“, die in der Nachrichtenzeile reserviert sind</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sent: %1 is your own call sign</source>
        <translation>Nicht gesendet: %1 ist Ihr eigenes Rufzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is nobody&apos;s call sign</source>
        <translation>Nicht gesendet: %1 ist kein Rufzeichen einer Station</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is no bulletin addressee (BLN0-BLN9, BLNA-BLNZ, or a digit and a group of letters and digits: BLN1WX)</source>
        <translation>Nicht gesendet: %1 ist kein Bulletin-Empfänger (BLN0-BLN9, BLNA-BLNZ oder eine Ziffer und eine Gruppe aus Buchstaben und Ziffern: BLN1WX)</translation>
    </message>
    <message>
        <location filename="../src/station/settings_checks.cpp" line="+34"/>
        <source>%1 must be a whole number from 1 to %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 muss eine ganze Zahl von 1 bis %2 sein (gelesen: „%3“).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: enter a host name or an IP address.</source>
        <translation>%1 ist leer: Geben Sie einen Hostnamen oder eine IP-Adresse ein.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 &quot;%2&quot; is not a host name or an IP address (letters, digits, hyphens and dots only, such as rotate.aprs2.net or 127.0.0.1).</source>
        <translation>%1 „%2“ ist kein Hostname und keine IP-Adresse (nur Buchstaben, Ziffern, Bindestriche und Punkte, z. B. rotate.aprs2.net oder 127.0.0.1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7.</source>
        <translation>Rufzeichen ist leer: Geben Sie Ihr Rufzeichen ein, z. B. DL1ABC oder DL1ABC-7.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Callsign: %1.</source>
        <translation>Rufzeichen: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 must be %2.</source>
        <translation>%1 muss %2 sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must be %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 muss %2 sein (gelesen: „%3“).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 must be empty or a host and a port, such as localhost:2947 (it reads &quot;%2&quot;).</source>
        <translation>%1 muss leer oder ein Host und ein Port sein, z. B. localhost:2947 (gelesen: „%2“).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 must be one of %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 muss einer der Werte %2 sein (gelesen: „%3“).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 must be one of %2, spelled so (it reads &quot;%3&quot;).</source>
        <translation>%1 muss einer der Werte %2 sein, genau so geschrieben (gelesen: „%3“).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 must be true or false (it reads &quot;%2&quot;).</source>
        <translation>%1 muss true oder false sein (gelesen: „%2“).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be empty.</source>
        <translation>%1 darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tactical calls: %1.</source>
        <translation>Taktische Rufzeichen: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls: %1 is a service (%2), not a tactical call.</source>
        <translation>Taktische Rufzeichen: %1 ist ein Dienst (%2), kein taktisches Rufzeichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tactical calls: %1 is your own call sign.</source>
        <translation>Taktische Rufzeichen: %1 ist Ihr eigenes Rufzeichen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: nets all over the world use such names, so their traffic will show up here too. A name of your own net&apos;s (such as MYCLUB-NET) keeps the chat yours.</source>
        <translation>%1: Runden in aller Welt verwenden solche Namen, deren Verkehr erscheint dann auch hier. Ein Name Ihrer eigenen Runde (z. B. MYCLUB-NET) hält den Chat unter sich.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the file %2 does not exist.</source>
        <translation>%1: Die Datei %2 existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 is a folder, not a file.</source>
        <translation>%1: %2 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the file %2 cannot be read: %3.</source>
        <translation>%1: Die Datei %2 kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds a control character (such as a line break).</source>
        <translation>%1 enthält ein Steuerzeichen (z. B. einen Zeilenumbruch).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a setting of tarnby.ini.</source>
        <translation>%1 ist keine Einstellung von tarnby.ini.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>HOME_CALLSIGN %1 does not suit COMMS_TYPE %2: %3</source>
        <translation>HOME_CALLSIGN %1 passt nicht zu COMMS_TYPE %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The browser page&apos;s certificate and key go together (%1, %2): name both PEM files for HTTPS, or neither for plain HTTP.</source>
        <translation>Zertifikat und Schlüssel der Browser-Seite gehören zusammen (%1, %2): Geben Sie beide PEM-Dateien für HTTPS an oder keine für einfaches HTTP.</translation>
    </message>
    <message>
        <location filename="../src/station/settings_store.cpp" line="+57"/>
        <source>Cannot create the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Die Einstellungsdatei %1 kann nicht angelegt werden: %2 (die Datei bleibt unverändert; die Änderung bleibt erhalten und wird bei nächster Gelegenheit geschrieben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2 (die Datei bleibt unverändert; die Änderung bleibt erhalten und wird bei nächster Gelegenheit geschrieben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2 (die Datei bleibt unverändert; die Änderung bleibt erhalten und wird bei nächster Gelegenheit geschrieben)</translation>
    </message>
    <message>
        <location filename="../src/station/setup_needed.cpp" line="+15"/>
        <source>your call sign (HOME_CALLSIGN is %1) and the link (COMMS_TYPE is NONE)</source>
        <translation>Ihr Rufzeichen (HOME_CALLSIGN ist %1) und die Verbindung (COMMS_TYPE ist NONE)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your call sign (HOME_CALLSIGN is %1)</source>
        <translation>Ihr Rufzeichen (HOME_CALLSIGN ist %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link (COMMS_TYPE is NONE)</source>
        <translation>die Verbindung (COMMS_TYPE ist NONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings needed: %1. Stop Tarnby and run tarnby --set %2 (add --data-dir DIR when the station runs with one), or set them on the browser page when WEB_ENABLED=true</source>
        <translation>Einstellungen nötig: %1. Beenden Sie Tarnby und führen Sie tarnby --set %2 aus (mit --data-dir DIR, wenn die Station eines verwendet), oder legen Sie sie auf der Browser-Seite fest, wenn WEB_ENABLED=true</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup needed: set %1 on the browser page&apos;s Setup, in the window&apos;s Setup, or with tarnby --set KEY=VALUE on the station&apos;s computer</source>
        <translation>Einrichtung nötig: Legen Sie %1 in den Einstellungen der Browser-Seite, in den Einstellungen des Fensters oder mit tarnby --set KEY=VALUE auf dem Computer der Station fest</translation>
    </message>
    <message>
        <location filename="../src/station/station_bulletins.cpp" line="+49"/>
        <source>Bulletins cannot be sent through UI-View32</source>
        <translation>Über UI-View32 können keine Bulletins gesendet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No transport is configured to send bulletins through</source>
        <translation>Keine Anbindung eingerichtet, über die Bulletins gesendet werden können</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is no bulletin id: 0-9 or A-Z, or a digit and a group of up to 5 characters (1WX)</source>
        <translation>„%1“ ist keine Bulletin-Kennung: 0-9 oder A-Z oder eine Ziffer und eine Gruppe aus bis zu 5 Zeichen (1WX)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 bulletins are being repeated already: cancel one first</source>
        <translation>Es werden bereits %1 Bulletins wiederholt: Brechen Sie zuerst eines ab</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bulletin %1 not sent: no connection</source>
        <translation>Bulletin %1 nicht gesendet: keine Verbindung</translation>
    </message>
    <message>
        <location filename="../src/station/station_nets.cpp" line="-70"/>
        <source>Listening to the tactical call %1</source>
        <translation>Taktisches Rufzeichen %1 wird mitgehört</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not a tactical call you listen to</source>
        <translation>%1 ist kein taktisches Rufzeichen, das Sie mithören</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No longer listening to the tactical call %1</source>
        <translation>Taktisches Rufzeichen %1 wird nicht mehr mitgehört</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not sent: a post to %1 must fit in one message (67 characters with &quot;CQ %1 &quot;)</source>
        <translation>Nicht gesendet: Ein Beitrag an %1 muss in eine Nachricht passen (67 Zeichen mit „CQ %1 “)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not joined: %1</source>
        <translation>Nicht beigetreten: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is not a net you joined</source>
        <translation>%1 ist keine Runde, der Sie beigetreten sind</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not ignored: %1</source>
        <translation>Nicht ignoriert: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignoring %1: its messages are acked but not shown</source>
        <translation>%1 wird ignoriert: Seine Nachrichten werden bestätigt, aber nicht angezeigt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not ignored</source>
        <translation>%1 wird nicht ignoriert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No longer ignoring %1</source>
        <translation>%1 wird nicht mehr ignoriert</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Ignored: %n messages</source>
        <translation>
            <numerusform>Ignoriert: %n Nachricht</numerusform>
            <numerusform>Ignoriert: %n Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/station_settings.cpp" line="+37"/>
        <source>Settings saved: the link and remote access started again with the new settings</source>
        <translation>Einstellungen gespeichert: Verbindung und Fernzugriff wurden mit den neuen Einstellungen neu gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: the link started again with the new settings</source>
        <translation>Einstellungen gespeichert: Die Verbindung wurde mit den neuen Einstellungen neu gestartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: remote access started again with the new settings</source>
        <translation>Einstellungen gespeichert: Der Fernzugriff wurde mit den neuen Einstellungen neu gestartet</translation>
    </message>
    <message>
        <location filename="../src/station/text_lines.cpp" line="+37"/>
        <source>Delivered to %1: %2</source>
        <translation>Zugestellt an %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Ack Received: %1&gt; %2</source>
        <translation>Kein Ack erhalten: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: %1&gt; %2</source>
        <translation>Abgebrochen: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rejected by %1: %2</source>
        <translation>Abgelehnt von %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>waiting (sent once)</source>
        <translation>wartet (einmal gesendet)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>waiting (%n tries)</source>
        <translation>
            <numerusform>wartet (%n Versuch)</numerusform>
            <numerusform>wartet (%n Versuche)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>delivered %1</source>
        <translation>zugestellt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not delivered: No Ack Received</source>
        <translation>nicht zugestellt: kein Ack erhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_link.cpp" line="-148"/>
        <source>AGW link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>AGW-Verbindung nicht gestartet: HOME_CALLSIGN: %1; korrigieren Sie es in den Einstellungen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>AGW_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>AGW_PORT „%1“ ist keine TCP-Portnummer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reconnecting to the AGW engine at %1</source>
        <translation>Neue Verbindung zur AGW-Software unter %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Connected to the AGW engine at %1</source>
        <translation>Verbunden mit der AGW-Software unter %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>AGW stream out of step (a frame of %1 data bytes): connection dropped, reconnecting</source>
        <translation>AGW-Datenstrom aus dem Takt (ein Frame mit %1 Datenbyte): Verbindung getrennt, verbinde neu</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: nothing is sent until it is corrected in the settings</source>
        <translation>%1: Nichts wird gesendet, bis dies in den Einstellungen korrigiert ist</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AGW_TX_PORT %1 is above the %2 radio port(s) the AGW engine reports</source>
        <translation>AGW_TX_PORT %1 liegt über den %2 Funkport(s), die die AGW-Software meldet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not sent: no connection to the AGW engine at %1</source>
        <translation>Nicht gesendet: keine Verbindung zur AGW-Software unter %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AGW engine at %1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>Die AGW-Software unter %1 liest nichts von dem, was gesendet wird (%2 KiB warten auf das Schreiben): Verbindung getrennt, verbinde neu</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_send_checks.cpp" line="+12"/>
        <source>AGW_TX_PORT &quot;%1&quot; is not a radio port from 1 to 256: sending on radio port 1</source>
        <translation>AGW_TX_PORT „%1“ ist kein Funkport von 1 bis 256: Gesendet wird auf Funkport 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="-174"/>
        <source>Not sent: HOME_CALLSIGN: %1</source>
        <translation>Nicht gesendet: HOME_CALLSIGN: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_link.cpp" line="+65"/>
        <source>APRS Server not connected: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>APRS-Server nicht verbunden: HOME_CALLSIGN: %1; korrigieren Sie es in den Einstellungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server port &quot;%1&quot; is not a number from 1 to 65535: correct it in the settings</source>
        <translation>APRS-Server-Port „%1“ ist keine Zahl von 1 bis 65535: Korrigieren Sie ihn in den Einstellungen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not sent: the APRS server does not pass on messages from an unverified log-on. Set the passcode (validation code, NET_VALIDATION_CODE) for your call sign in the settings.</source>
        <translation>Nicht gesendet: Der APRS-Server leitet keine Nachrichten einer nicht verifizierten Anmeldung weiter. Legen Sie den Passcode (NET_VALIDATION_CODE) für Ihr Rufzeichen in den Einstellungen fest.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connected to APRS Server %1:%2</source>
        <translation>Verbunden mit APRS-Server %1:%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not sent to the APRS Server: a line of %1 bytes is longer than the %2 bytes a server takes</source>
        <translation>Nicht an den APRS-Server gesendet: Eine Zeile mit %1 Byte ist länger als die %2 Byte, die ein Server annimmt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server Connection dropped: the server reads nothing of what is sent (%1 KiB wait to be written)</source>
        <translation>Verbindung zum APRS-Server getrennt: Der Server liest nichts von dem, was gesendet wird (%1 KiB warten auf das Schreiben)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not sent: not connected to the APRS Server</source>
        <translation>Nicht gesendet: nicht mit dem APRS-Server verbunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to APRS Server: the message waits for the link to come back</source>
        <translation>Nicht mit dem APRS-Server verbunden: Die Nachricht wartet, bis die Verbindung wieder steht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not sent to the APRS Server</source>
        <translation>Nicht an den APRS-Server gesendet</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1: nothing received for %2</source>
        <translation>%1: nichts empfangen seit %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1; trying again in %2</source>
        <translation>%1; neuer Versuch in %2</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_logon_reply.cpp" line="+36"/>
        <source>APRS Server: %1. Messages you send will not be relayed: set the validation code for your call sign (NET_VALIDATION_CODE) in the settings.</source>
        <translation>APRS-Server: %1. Ihre Nachrichten werden nicht weitergeleitet: Legen Sie den Passcode für Ihr Rufzeichen (NET_VALIDATION_CODE) in den Einstellungen fest.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APRS Server: %1</source>
        <translation>APRS-Server: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/connection_words.cpp" line="+6"/>
        <source>%1 Connection refused by %2</source>
        <translation>%1: Verbindung abgelehnt von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Connection Lost</source>
        <translation>%1: Verbindung verloren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Connection Error: %2</source>
        <translation>%1: Verbindungsfehler: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+2"/>
        <source>Not sent: UNPROTO path: %1</source>
        <translation>Nicht gesendet: UNPROTO-Pfad: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>KISS_TX_PORT &quot;%1&quot; is not a TNC port from 0 to 15: sending on port 0</source>
        <translation>KISS_TX_PORT „%1“ ist kein TNC-Port von 0 bis 15: Gesendet wird auf Port 0</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>KISS link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>KISS-Verbindung nicht gestartet: HOME_CALLSIGN: %1; korrigieren Sie es in den Einstellungen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Connection Error: the TNC parameters could not be written</source>
        <translation>%1: Verbindungsfehler: Die TNC-Parameter konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Not sent: Path: %1</source>
        <translation>Nicht gesendet: Pfad: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not sent: no connection to the %1</source>
        <translation>Nicht gesendet: keine Verbindung zu %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not sent: the %1 is not reading</source>
        <translation>Nicht gesendet: %1 nimmt nichts an</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>%1 liest nichts von dem, was gesendet wird (%2 KiB warten auf das Schreiben): Verbindung getrennt, verbinde neu</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_serial_connection.cpp" line="+38"/>
        <source>KISS_DEVICE is empty: choose the TNC&apos;s serial device in the settings</source>
        <translation>KISS_DEVICE ist leer: Wählen Sie das serielle Gerät des TNC in den Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KISS_SPEED &quot;%1&quot; is not a speed from 300 to 921600</source>
        <translation>KISS_SPEED „%1“ ist keine Geschwindigkeit von 300 bis 921600</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_tcp_connection.cpp" line="+50"/>
        <source>KISS_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>KISS_PORT „%1“ ist keine TCP-Portnummer</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.cpp" line="+37"/>
        <source>Not sent: UI-View32 sends only the messages handed to it</source>
        <translation>Nicht gesendet: UI-View32 sendet nur die Nachrichten, die ihm übergeben werden</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.h" line="+14"/>
        <source>UI-View32 automation is not available on this system</source>
        <translation>UI-View32-Automatisierung ist auf diesem System nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../src/messaging/service_descriptions.cpp" line="+10"/>
        <source>group server: nets such as the weekly HOTG check-in, relayed to every member</source>
        <translation>Gruppenserver: Runden wie der wöchentliche HOTG-Check-in, an jedes Mitglied weitergeleitet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group server for first contacts with hams of like interests</source>
        <translation>Gruppenserver für erste Kontakte mit Funkamateuren gleicher Interessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway on APRS-IS</source>
        <translation>E-Mail-Gateway im APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway, now run as EMAIL-2</source>
        <translation>E-Mail-Gateway, jetzt als EMAIL-2 betrieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weather forecast for a place (US forecasts; METAR worldwide)</source>
        <translation>Wettervorhersage für einen Ort (Vorhersagen für die USA; METAR weltweit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway: APRS messages to mobile phones and back</source>
        <translation>SMS-Gateway: APRS-Nachrichten an Mobiltelefone und zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway</source>
        <translation>SMS-Gateway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>message store: holds APRS messages until the station asks for them</source>
        <translation>Nachrichtenspeicher: bewahrt APRS-Nachrichten auf, bis die Station sie abruft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winlink e-mail through APRS (account needed)</source>
        <translation>Winlink-E-Mail über APRS (Konto nötig)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>net check-in and group chat bot</source>
        <translation>Bot für Runden-Check-in und Gruppenchat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>call sign lookup: the name behind a call</source>
        <translation>Rufzeichensuche: der Name hinter einem Rufzeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locator: the last position heard of a station on APRS-IS</source>
        <translation>Standortsuche: die letzte im APRS-IS gehörte Position einer Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>station or object lookup, answered as an item</source>
        <translation>Suche nach Stationen oder Objekten, beantwortet als Item</translation>
    </message>
    <message>
        <location filename="../src/base/callsign.cpp" line="+25"/>
        <source>the call sign is empty</source>
        <translation>das Rufzeichen ist leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; must be letters and digits, with an optional &quot;-&quot; and SSID</source>
        <translation>das Rufzeichen „%1“ darf nur Buchstaben und Ziffern enthalten, wahlweise mit „-“ und SSID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; has a &quot;-&quot; but no SSID</source>
        <translation>das Rufzeichen „%1“ hat ein „-“, aber keine SSID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than 9 characters</source>
        <translation>das Rufzeichen „%1“ ist länger als 9 Zeichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the SSID of &quot;%1&quot; is longer than 2 characters</source>
        <translation>die SSID von „%1“ ist länger als 2 Zeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than the 6 characters an AX.25 address holds before its SSID</source>
        <translation>das Rufzeichen „%1“ ist länger als die 6 Zeichen, die eine AX.25-Adresse vor der SSID fasst</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the SSID of &quot;%1&quot; is not a number from 0 to 15 (AX.25)</source>
        <translation>die SSID von „%1“ ist keine Zahl von 0 bis 15 (AX.25)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the addressee is empty</source>
        <translation>der Empfänger ist leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the addressee holds a blank, &quot;:&quot; or a character that is not printable ASCII</source>
        <translation>der Empfänger enthält ein Leerzeichen, „:“ oder ein Zeichen, das kein druckbares ASCII ist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the addressee &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Empfänger „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../src/messaging/bulletin_text.cpp" line="+7"/>
        <source>The bulletin has no text</source>
        <translation>Das Bulletin hat keinen Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bulletin is %1 bytes long; at most %2 fit</source>
        <translation>Das Bulletin ist %1 Byte lang; höchstens %2 passen hinein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold &quot;{&quot;</source>
        <translation>Ein Bulletin darf kein „{“ enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A bulletin cannot hold &quot;|&quot; or &quot;~&quot;</source>
        <translation>Ein Bulletin darf kein „|“ und kein „~“ enthalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold control characters</source>
        <translation>Ein Bulletin darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <location filename="../src/messaging/group_calls.cpp" line="+18"/>
        <source>the call is empty</source>
        <translation>das Rufzeichen ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is longer than 9 characters</source>
        <translation>%1 ist länger als 9 Zeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds &quot;%2&quot;: only letters, digits and &quot;-&quot; may be used</source>
        <translation>%1 enthält „%2“: erlaubt sind nur Buchstaben, Ziffern und „-“</translation>
    </message>
    <message>
        <location filename="../src/messaging/contact.h" line="+22"/>
        <source>Unable to add a contact without a callsign</source>
        <translation>Ein Kontakt ohne Rufzeichen kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="-32"/>
        <source>No Contact Selected</source>
        <translation>Kein Kontakt ausgewählt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Aborted Delete Contact %1</source>
        <translation>Löschen von Kontakt %1 abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-62"/>
        <source>That message is no longer waiting</source>
        <translation>Diese Nachricht wartet nicht mehr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>That message cannot be sent again</source>
        <translation>Diese Nachricht kann nicht erneut gesendet werden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Messages to %1 go by %2</source>
        <translation>Nachrichten an %1 gehen über %2</translation>
    </message>
</context>
</TS>
