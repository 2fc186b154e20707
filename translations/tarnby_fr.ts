<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about_box.cpp" line="+27"/>
        <source>About Tarnby</source>
        <translation>À propos de Tarnby</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Written by the Tarnby developers</source>
        <translation>Écrit par les développeurs de Tarnby</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The guide: Help &gt; Help (F1)</source>
        <translation>Le guide&#xa0;: Aide &gt; Aide (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual, and how to report a problem: README.md</source>
        <translation>Manuel, et comment signaler un problème&#xa0;: README.md</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A messenger for licensed radio amateurs</source>
        <translation>Une messagerie pour radioamateurs licenciés</translation>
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
        <translation>Plateforme %1, Qt %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Licence: none declared yet; all rights reserved by the authors</source>
        <translation>Licence&#xa0;: aucune déclarée pour l&apos;instant&#xa0;; tous droits réservés aux auteurs</translation>
    </message>
</context>
<context>
    <name>ArchiveTableModel</name>
    <message>
        <location filename="../src/ui/archive_table_model.cpp" line="+94"/>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ArchiveViewer</name>
    <message>
        <location filename="../src/ui/archive_viewer.cpp" line="+26"/>
        <source>Message Archive</source>
        <translation>Archives des messages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Messages Sent And Received</source>
        <translation>Messages envoyés et reçus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search call signs and text</source>
        <translation>Rechercher indicatifs et texte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cannot read the archive %1: %2</source>
        <translation>Impossible de lire les archives %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The archive is too large to show whole: these are its newest %Ln messages.</source>
        <translation>
            <numerusform>Les archives sont trop grandes pour être affichées en entier&#xa0;: voici %Ln message, le plus récent.</numerusform>
            <numerusform>Les archives sont trop grandes pour être affichées en entier&#xa0;: voici les %Ln messages les plus récents.</numerusform>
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
        <translation>0-9, A-Z ou 1WX</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Text, at most %n bytes</source>
        <translation>
            <numerusform>Texte, %n octet au plus</numerusform>
            <numerusform>Texte, %n octets au plus</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel repeats</source>
        <translation>&amp;Annuler les répétitions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups shown: * for all, or names such as WX, SKY; empty for none. Bulletins to everyone always show.</source>
        <translation>Groupes affichés&#xa0;: * pour tous, ou des noms comme WX, SKY&#xa0;; vide pour aucun. Les bulletins adressés à tous s&apos;affichent toujours.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <comment>a bulletin&apos;s text</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>&amp;Bulletins (%n new)</source>
        <translation>
            <numerusform>&amp;Bulletins (%n nouveau)</numerusform>
            <numerusform>&amp;Bulletins (%n nouveaux)</numerusform>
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
        <translation>Aucun de vos bulletins n&apos;est répété sous «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>BulletinTableModel</name>
    <message>
        <location filename="../src/ui/bulletin_table_model.cpp" line="+60"/>
        <source>Sender</source>
        <translation>Expéditeur</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next sending</source>
        <translation>Prochain envoi</translation>
    </message>
</context>
<context>
    <name>ConversationDelegate</name>
    <message>
        <location filename="../src/ui/conversation_view.cpp" line="+244"/>
        <source> to </source>
        <extracomment>between the sender and the addressee of one&apos;s own line</extracomment>
        <translation> à </translation>
    </message>
</context>
<context>
    <name>ConversationModel</name>
    <message>
        <location filename="../src/ui/conversation_model.cpp" line="+152"/>
        <source>%1 to %2: %3</source>
        <extracomment>one&apos;s own line in a conversation: sender, addressee, text</extracomment>
        <translation>%1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>a received line in a conversation: sender, text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, from %2 to %3</source>
        <extracomment>a line&apos;s tool tip: its date and time, sender and addressee</extracomment>
        <translation>%1, de %2 à %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1, by %2</source>
        <comment>a delivery mark and the links the copies went by</comment>
        <translation>%1, par %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+32"/>
        <source>Tarnby Help</source>
        <translation>Aide de Tarnby</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window.cpp" line="+63"/>
        <source>%1 Pending Outbound Messages</source>
        <extracomment>%1 is the count, written with three digits (&quot;004&quot;)</extracomment>
        <translation>
            <numerusform>%1 message sortant en attente</numerusform>
            <numerusform>%1 messages sortants en attente</numerusform>
        </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All messages, and the stations that wrote to you and are no contact</source>
        <translation>Tous les messages, et les stations qui vous ont écrit sans être dans vos contacts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to contacts</source>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the chosen station to your contacts</source>
        <translation>Ajouter la station choisie à vos contacts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My Contacts</source>
        <translation>Mes contacts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected contact</source>
        <translation>Supprimer le contact sélectionné</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Compose Message</source>
        <translation>Rédiger un message</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My Messages Received</source>
        <translation>Mes messages reçus</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect Status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connection indicator</source>
        <translation>Voyant de connexion</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Archive</source>
        <translation>Arc&amp;hives</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: %2</source>
        <extracomment>the tray&apos;s tip on a new message: its sender and text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_compose.cpp" line="+19"/>
        <source>Send to ?</source>
        <translation>Envoyer à&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send to %1 (%2)</source>
        <extracomment>%1 is the contact&apos;s call sign, %2 its name</extracomment>
        <translation>Envoyer à %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to %1</source>
        <translation>Envoyer à %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select a contact from the &apos; My Contacts &apos; list first</source>
        <translation>Choisissez d&apos;abord un contact dans la liste «&#xa0;Mes contacts&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="+31"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+198"/>
        <source>Add Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Callsign</source>
        <translation>Saisissez l&apos;indicatif</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+0"/>
        <source>Enter Name</source>
        <translation>Saisissez le nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Photo FileName (without the path just the filename)</source>
        <translation>Nom du fichier de la photo (le nom seul, sans dossier)</translation>
    </message>
    <message>
        <source>No Contact Selected</source>
        <translation type="vanished">Aucun contact sélectionné</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete Contact %1 ?</source>
        <translation>Supprimer le contact %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Aborted Delete Contact %1</source>
        <translation type="vanished">Suppression du contact %1 annulée</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No picture</source>
        <translation>Pas de photo</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-148"/>
        <source>Double-click a received line, or press Ctrl+R, to reply to its sender</source>
        <translation>Double-cliquez sur une ligne reçue, ou appuyez sur Ctrl+R, pour répondre à son expéditeur</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>Tarnby (%n unread)</source>
        <translation>
            <numerusform>Tarnby (%n non lu)</numerusform>
            <numerusform>Tarnby (%n non lus)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All</source>
        <extracomment>the entry of the conversations list that shows every message</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Reply to %1</source>
        <translation>Répondre à %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel sending</source>
        <translation>Annuler l&apos;envoi</translation>
    </message>
    <message>
        <source>That message is no longer waiting</source>
        <translation type="vanished">Ce message n&apos;est plus en attente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>That message cannot be sent again</source>
        <translation type="vanished">Ce message ne peut pas être renvoyé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add %1 to contacts</source>
        <translation>Ajouter %1 aux contacts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path on the radio</source>
        <translation>Chemin radio</translation>
    </message>
    <message>
        <source>Messages to %1 go by %2</source>
        <translation type="vanished">Les messages pour %1 passent par %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UNPROTO (%1)</source>
        <translation>UNPROTO (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direct (no digipeaters)</source>
        <translation>Direct (sans digipeater)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom: %1...</source>
        <translation>Personnalisé&#xa0;: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path to %1</source>
        <translation>Chemin vers %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digipeaters, comma-separated (such as WIDE1-1):</source>
        <translation>Digipeaters, séparés par des virgules (par exemple WIDE1-1)&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send once, no ack expected</source>
        <translation>Envoyer une fois, sans attendre d&apos;ack</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_keyboard.cpp" line="+23"/>
        <source>%1 (Ctrl+N)</source>
        <translation>%1 (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Delete in the list)</source>
        <translation>%1 (Suppr dans la liste)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the message (Ctrl+Enter)</source>
        <translation>Envoyer le message (Ctrl+Entrée)</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_nets.cpp" line="+16"/>
        <source>&amp;Nets</source>
        <translation>&amp;Réseaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join a &amp;tactical chat...</source>
        <translation>Rejoindre une discussion &amp;tactique...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nets...</source>
        <translation>&amp;Réseaux...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to a &amp;service</source>
        <translation>Écrire à un &amp;service</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write: %1</source>
        <translation>Écrivez&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The tactical call of the chat (1 to 9 letters, digits or &quot;-&quot;, such as MYCLUB-NET). Messages to it are shown, never acked:</source>
        <translation>L&apos;indicatif tactique de la discussion (1 à 9 lettres, chiffres ou «&#xa0;-&#xa0;», par exemple MYCLUB-NET). Les messages qui lui sont adressés sont affichés, jamais acquittés&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Join a tactical chat</source>
        <translation>Rejoindre une discussion tactique</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Stop ignoring %1</source>
        <translation>Ne plus ignorer %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignore %1</source>
        <translation>Ignorer %1</translation>
    </message>
</context>
<context>
    <name>NetsDialog</name>
    <message>
        <location filename="../src/ui/nets_dialog.cpp" line="+17"/>
        <location line="+71"/>
        <location line="+30"/>
        <source>Nets</source>
        <translation>Réseaux</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Join a net...</source>
        <translation>Rejoindre un réseau...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (net on %2)</source>
        <comment>a net&apos;s group and its group server</comment>
        <translation>%1 (réseau sur %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (tactical call)</source>
        <translation>%1 (indicatif tactique)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-click to join through %1</source>
        <translation>Double-cliquez pour rejoindre via %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your greeting to %1 (it goes out as &quot;CQ %1 ...&quot;):</source>
        <translation>Votre salut à %1 (il part sous la forme «&#xa0;CQ %1 ...&#xa0;»)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join %1</source>
        <translation>Rejoindre %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The group to join on %1:</source>
        <translation>Le groupe à rejoindre sur %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join a net</source>
        <translation>Rejoindre un réseau</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/ui/setup_dialog.cpp" line="+47"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>With AGW and Internet: how the copies of a message leave. A link that is down never takes one: the other carries everything.</source>
        <translation>Avec AGW et Internet&#xa0;: comment partent les copies d&apos;un message. Une liaison coupée n&apos;en prend aucune&#xa0;: l&apos;autre transporte tout.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize on start-up</source>
        <translation>Réduire au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telnet Enabled</source>
        <translation>Telnet activé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>par exemple MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls whose messages you see in a group conversation, comma separated. Messages to them are never acked, and yours to them go out once, unnumbered.</source>
        <translation>Indicatifs tactiques dont vous voyez les messages dans une conversation de groupe, séparés par des virgules. Les messages qui leur sont adressés ne sont jamais acquittés, et les vôtres partent une seule fois, sans numéro.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the TNC&apos;s own</source>
        <translation>celui du TNC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full duplex</source>
        <translation>Full duplex</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browser Page Enabled</source>
        <translation>Page web activée</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>PEM file, for HTTPS</source>
        <translation>Fichier PEM, pour HTTPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>such as 49.0583,-72.0292 or FN31pr</source>
        <translation>par exemple 49.0583,-72.0292 ou FN31pr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The window speaks it from its next start.</source>
        <translation>La fenêtre l&apos;adopte à son prochain démarrage.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>host:port, empty: off</source>
        <translation>hôte:port, vide&#xa0;: désactivé</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto Setup</source>
        <translation>Configuration automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Callsign</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Type</source>
        <translation>Type de communication</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send Path</source>
        <translation>Voie d&apos;envoi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tactical Calls</source>
        <translation>Indicatifs tactiques</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+42"/>
        <source>IP/Host Name</source>
        <translation>Adresse IP/Nom d&apos;hôte</translation>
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
        <translation>Port d&apos;émission</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KISS TNC</source>
        <translation>TNC KISS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial Device</source>
        <translation>Périphérique série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Speed</source>
        <translation>Vitesse série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TNC Port to TX On</source>
        <translation>Port du TNC pour l&apos;émission</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TX Delay</source>
        <translation>TX Delay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TX Tail</source>
        <translation>TX Tail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Persistence</source>
        <translation>Persistance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slot Time</source>
        <translation>Slot Time</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote access</source>
        <translation>Accès à distance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browser Port</source>
        <translation>Port de la page web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Key</source>
        <translation>Clé privée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internet APRS Server</source>
        <translation>Serveur APRS Internet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Validation Code </source>
        <translation>Code de validation </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter Param</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beacon</source>
        <translation>Balise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio.</source>
        <translation>Sans position, Tarnby n&apos;envoie pas de balise, et les iGates cessent de vous relayer par radio les messages d&apos;APRS-IS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambiguity (0-4)</source>
        <translation>Ambiguïté (0-4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status text</source>
        <translation>Texte de statut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A sound-card modem such as Dire Wolf: KISS over TCP (or AGW). A hardware TNC on USB or Bluetooth: KISS over a serial line. A LoRa APRS iGate: KISS over TCP.</source>
        <translation>Un modem carte son comme Dire Wolf&#xa0;: KISS sur TCP (ou AGW). Un TNC matériel en USB ou Bluetooth&#xa0;: KISS sur liaison série. Un iGate LoRa APRS&#xa0;: KISS sur TCP.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW or KISS over TCP for Dire Wolf, KISS over a serial line for a TNC on USB or Bluetooth, Internet for an APRS-IS server) and fill in its panel, then press Save Settings.</source>
        <translation>Bienvenue dans Tarnby. Saisissez votre indicatif, choisissez le Type de communication (AGW ou KISS sur TCP pour Dire Wolf, KISS sur liaison série pour un TNC en USB ou Bluetooth, Internet pour un serveur APRS-IS), remplissez le cadre correspondant, puis appuyez sur Enregistrer les paramètres.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>While the password is the built-in one, the console and the browser page answer this computer only. Choose your own to reach them from others.</source>
        <translation>Tant que le mot de passe est celui d&apos;origine, la console et la page web ne répondent qu&apos;à cet ordinateur. Choisissez le vôtre pour y accéder depuis d&apos;autres.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the page on a phone at %1</source>
        <extracomment>%1 is the page&apos;s address, or several joined by &quot; or &quot;</extracomment>
        <translation>Ouvrez la page sur un téléphone à %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <comment>between the page&apos;s addresses</comment>
        <translation> ou </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Empreinte SHA-256 du certificat&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>QR code of %1</source>
        <translation>Code QR de %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <location filename="../src/ui/tray_icon.cpp" line="+27"/>
        <source>(%n unread) %1</source>
        <extracomment>the tray&apos;s tip: the count of unread messages before the last one&apos;s sender and text</extracomment>
        <translation>
            <numerusform>(%n non lu) %1</numerusform>
            <numerusform>(%n non lus) %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../src/base/aprs_is_port_hint.h" line="+8"/>
        <source>Port 23 sends the whole world&apos;s traffic and ignores a filter; choose 14580 with a filter such as m/50 to get your messages and the stations around you.</source>
        <translation>Le port 23 envoie le trafic du monde entier et ignore tout filtre&#xa0;; choisissez 14580 avec un filtre comme m/50 pour recevoir vos messages et les stations autour de vous.</translation>
    </message>
    <message>
        <location filename="../src/base/setting_schema.cpp" line="+19"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet APRS Server</source>
        <translation>Serveur APRS Internet</translation>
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
        <translation>TNC KISS</translation>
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
        <translation>Accès à distance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletin groups</source>
        <translation>Groupes de bulletins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nets</source>
        <translation>Réseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beacon</source>
        <translation>Balise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kept by the program</source>
        <translation>Géré par le programme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGW and Internet</source>
        <translation>AGW et Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP</source>
        <translation>KISS sur TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line</source>
        <translation>KISS sur liaison série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP and Internet</source>
        <translation>KISS sur TCP et Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line and Internet</source>
        <translation>KISS sur liaison série et Internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>24-hour (15:04)</source>
        <translation>24 heures (15:04)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12-hour (3:04 PM)</source>
        <translation>12 heures (3:04 PM)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Radio first, then APRS-IS (RF_FIRST)</source>
        <translation>D&apos;abord la radio, puis APRS-IS (RF_FIRST)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio only (RF_ONLY)</source>
        <translation>Radio seule (RF_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APRS-IS only (INTERNET_ONLY)</source>
        <translation>APRS-IS seul (INTERNET_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio and APRS-IS for every copy (BOTH)</source>
        <translation>Radio et APRS-IS pour chaque copie (BOTH)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable (tent)</source>
        <translation>Portable (tente)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handheld (person)</source>
        <translation>Portatif (piéton)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Communication Type</source>
        <translation>Type de communication</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Callsign</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as G4XYZ or G4XYZ-7</source>
        <translation>par exemple G4XYZ ou G4XYZ-7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGW IP/Host Name</source>
        <translation>Adresse IP/Nom d&apos;hôte AGW</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AGW Port</source>
        <translation>Port AGW</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port to TX On</source>
        <translation>Port d&apos;émission</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a radio port from 1 to 256</source>
        <translation>un port radio de 1 à 256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the engine&apos;s radio port, counted from 1</source>
        <translation>le port radio du moteur AGW, compté à partir de 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC IP/Host Name</source>
        <translation>Adresse IP/Nom d&apos;hôte du TNC KISS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>KISS TNC Port</source>
        <translation>Port du TNC KISS</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KISS Serial Device</source>
        <translation>Périphérique série KISS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as /dev/ttyUSB0, /dev/rfcomm0 or COM3</source>
        <translation>par exemple /dev/ttyUSB0, /dev/rfcomm0 ou COM3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS Serial Speed</source>
        <translation>Vitesse série KISS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a speed in bits per second from 300 to 921600</source>
        <translation>une vitesse en bits par seconde de 300 à 921600</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits per second</source>
        <translation>bits par seconde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC Port to TX On</source>
        <translation>Port du TNC KISS pour l&apos;émission</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a TNC port from 0 to 15</source>
        <translation>un port du TNC de 0 à 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the TNC&apos;s port, counted from 0</source>
        <translation>le port du TNC, compté à partir de 0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TX Delay</source>
        <translation>TX Delay KISS</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>empty or a whole number from 0 to 255 (steps of 10 ms)</source>
        <translation>vide ou un nombre entier de 0 à 255 (pas de 10 ms)</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>steps of 10 ms; empty: the TNC&apos;s own</source>
        <translation>pas de 10 ms&#xa0;; vide&#xa0;: celui du TNC</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>KISS Persistence</source>
        <translation>Persistance KISS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty or a whole number from 0 to 255</source>
        <translation>vide ou un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 255, such as 63; empty: the TNC&apos;s own</source>
        <translation>0 à 255, par exemple 63&#xa0;; vide&#xa0;: celle du TNC</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KISS Slot Time</source>
        <translation>Slot Time KISS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS TX Tail</source>
        <translation>TX Tail KISS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS Full Duplex</source>
        <translation>Full duplex KISS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server IP/Host Name</source>
        <translation>Adresse IP/Nom d&apos;hôte du serveur APRS Internet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server Port</source>
        <translation>Port du serveur APRS Internet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Validation Code</source>
        <translation>Code de validation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-1 (none) or the pass code of your call sign, a whole number from 0 to 32767</source>
        <translation>-1 (aucun) ou le passcode de votre indicatif, un nombre entier de 0 à 32767</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-1 for none</source>
        <translation>-1 pour aucun</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as m/50</source>
        <translation>par exemple m/50</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize on start-up</source>
        <translation>Réduire au démarrage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telnet Port</source>
        <translation>Port Telnet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Telnet Enabled</source>
        <translation>Telnet activé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Browser Page Enabled</source>
        <translation>Page web activée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Browser Port</source>
        <translation>Port de la page web</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>PEM file, for HTTPS</source>
        <translation>Fichier PEM, pour HTTPS</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Private Key</source>
        <translation>Clé privée</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send Path</source>
        <translation>Voie d&apos;envoi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tactical Calls</source>
        <translation>Indicatifs tactiques</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>par exemple MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next message number</source>
        <translation>Numéro du prochain message</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digipeater Path</source>
        <translation>Chemin de digipeaters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>such as WIDE1-1,WIDE2-1</source>
        <translation>par exemple WIDE1-1,WIDE2-1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Register as a UI-View32 add-on</source>
        <translation>S&apos;enregistrer comme extension de UI-View32</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Groups to show</source>
        <translation>Groupes à afficher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as WX,CLUB; * for all</source>
        <translation>par exemple WX,CLUB&#xa0;; * pour tous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group server</source>
        <translation>Serveur de groupes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nets joined</source>
        <translation>Réseaux rejoints</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ignored stations</source>
        <translation>Stations ignorées</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Other host names of the page</source>
        <translation>Autres noms d&apos;hôte de la page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a reverse proxy&apos;s, such as shack.example.org</source>
        <translation>ceux d&apos;un proxy inverse, par exemple shack.example.org</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio. Such as 49.0583,-72.0292 or FN31pr</source>
        <translation>Sans position, Tarnby n&apos;envoie pas de balise, et les iGates cessent de vous relayer par radio les messages d&apos;APRS-IS. Par exemple 49.0583,-72.0292 ou FN31pr</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beacon comment</source>
        <translation>Commentaire de la balise</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at most 43 characters</source>
        <translation>43 caractères au plus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position ambiguity</source>
        <translation>Ambiguïté de la position</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>digits of the position blanked, for privacy: 0 none, 4 about 60 nautical miles</source>
        <translation>chiffres de la position masqués, par discrétion&#xa0;: 0 aucun, 4 environ 60 milles marins</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status text</source>
        <translation>Texte de statut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sent beside the beacon; at most 62 characters</source>
        <translation>envoyé avec la balise&#xa0;; 62 caractères au plus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>host:port of a running gpsd, such as localhost:2947: its fix stands in for the position above</source>
        <translation>hôte:port d&apos;un gpsd en marche, par exemple localhost:2947&#xa0;: sa position remplace celle ci-dessus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the window speaks it from its next start; empty follows the system&apos;s language</source>
        <translation>la fenêtre l’adopte à son prochain démarrage ; vide, elle suit la langue du système</translation>
    </message>
    <message>
        <location filename="../src/messaging/position_report.cpp" line="+113"/>
        <source>%1 must be latitude and longitude in decimal degrees (such as 49.0583,-72.0292) or a Maidenhead locator of 6 or 8 characters (such as FN31pr) (it reads &quot;%2&quot;).</source>
        <translation>%1 doit être une latitude et une longitude en degrés décimaux (par exemple 49.0583,-72.0292) ou un locator Maidenhead de 6 ou 8 caractères (par exemple FN31pr) (valeur lue&#xa0;: «&#xa0;%2&#xa0;»).</translation>
    </message>
    <message>
        <location filename="../src/station/archive_writer.cpp" line="+38"/>
        <source>Cannot write the archive %1: %2 (%3 record(s) kept to write later)</source>
        <translation>Impossible d&apos;écrire les archives %1&#xa0;: %2 (%3 enregistrement(s) conservé(s) pour être écrits plus tard)</translation>
    </message>
    <message>
        <location filename="../src/station/contact_book.cpp" line="+17"/>
        <source>Maximum Contacts Reached, Unable to add %1</source>
        <translation>Nombre maximal de contacts atteint, impossible d’ajouter %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has already been added</source>
        <translation>%1 a déjà été ajouté</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the contacts to %1: %2 (the file is left as it was; the contacts are kept and saved at the next chance)</source>
        <translation>Impossible d&apos;enregistrer les contacts dans %1&#xa0;: %2 (le fichier reste tel quel&#xa0;; les contacts sont conservés et enregistrés à la prochaine occasion)</translation>
    </message>
    <message>
        <location filename="../src/station/conversation_paths.cpp" line="+35"/>
        <source>A path is UNPROTO, DIRECT or 1 to 8 digipeater addresses separated by commas, such as WIDE1-1,WIDE2-1 (it reads &quot;%1&quot;).</source>
        <translation>Un chemin est UNPROTO, DIRECT ou de 1 à 8 adresses de digipeater séparées par des virgules, comme WIDE1-1,WIDE2-1 (valeur lue : « %1 »).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/station/message_desk.cpp" line="+367"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>No conversation to set a path for.</source>
        <translation>Aucune conversation à laquelle donner un chemin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many conversations have a path of their own.</source>
        <translation>Trop de conversations ont leur propre chemin.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../src/station/message_desk.cpp" line="+31"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/station/gpsd_feed.cpp" line="+27"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+123"/>
        <source>%1 connected</source>
        <translation>%1 connecté</translation>
    </message>
    <message>
        <location filename="../src/station/heard_watch.cpp" line="+14"/>
        <source>No digipeater or iGate has carried this station for 30 minutes: messages from APRS-IS may no longer reach it over the radio</source>
        <translation>Aucun digipeater ni iGate n&apos;a relayé cette station depuis 30 minutes&#xa0;: les messages d&apos;APRS-IS risquent de ne plus lui parvenir par radio</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 just now</source>
        <translation>%1 à l&apos;instant</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 %n min ago</source>
        <translation>
            <numerusform>%1 il y a %n min</numerusform>
            <numerusform>%1 il y a %n min</numerusform>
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
        <translation>Liaison APRS-IS coupée&#xa0;: envoi par la radio seulement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio link down: sending through APRS-IS only</source>
        <translation>Liaison radio coupée&#xa0;: envoi par APRS-IS seulement</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>UI-View32 is not attached: the message to %1 was not sent</source>
        <translation>UI-View32 n&apos;est pas attaché&#xa0;: le message pour %1 n&apos;a pas été envoyé</translation>
    </message>
    <message>
        <location filename="../src/station/message_desk.cpp" line="-356"/>
        <source>Max Pending Messages Reached</source>
        <translation>Nombre maximal de messages en attente atteint</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Not sent: no transport is chosen (COMMS_TYPE %1). Choose AGW, KISS, Internet or UI-View32 in the settings.</source>
        <translation>Non envoyé&#xa0;: aucune liaison n&apos;est choisie (COMMS_TYPE %1). Choisissez AGW, KISS, Internet ou UI-View32 dans les paramètres.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: set your call sign (HOME_CALLSIGN) in the settings first (messages from NOCALL are dropped by servers and may not go on the air)</source>
        <translation>Non envoyé&#xa0;: indiquez d&apos;abord votre indicatif (HOME_CALLSIGN) dans les paramètres (les messages de NOCALL sont rejetés par les serveurs et ne doivent pas partir sur l&apos;air)</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/station/outgoing.cpp" line="+69"/>
        <location filename="../src/transport/agw/agw_link.cpp" line="+188"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+79"/>
        <source>Not sent: %1</source>
        <translation>Non envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Not connected: the message to %1 leaves when the link is back</source>
        <translation>Non connecté&#xa0;: le message pour %1 partira au retour de la liaison</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/station/outgoing.cpp" line="-4"/>
        <location filename="../src/station/station_nets.cpp" line="+118"/>
        <source>Nothing to send</source>
        <translation>Rien à envoyer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Not sent to %1: %2</source>
        <translation>Non envoyé à %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1: the message to %2 waits for its next sending</source>
        <translation>%1&#xa0;: le message pour %2 attend son prochain envoi</translation>
    </message>
    <message numerus="yes">
        <location line="+117"/>
        <source>%1: %n damaged line(s) left out</source>
        <translation>
            <numerusform>%1&#xa0;: %n ligne endommagée ignorée</numerusform>
            <numerusform>%1&#xa0;: %n lignes endommagées ignorées</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/outgoing.cpp" line="+7"/>
        <source>Not sent: the addressee &quot;%1&quot; holds &quot;|&quot;, &quot;~&quot; or &quot;{&quot;, which the message line reserves</source>
        <translation>Non envoyé&#xa0;: le destinataire «&#xa0;%1&#xa0;» contient «&#xa0;|&#xa0;», «&#xa0;~&#xa0;» ou «&#xa0;{&#xa0;», que la ligne de message réserve</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sent: %1 is your own call sign</source>
        <translation>Non envoyé&#xa0;: %1 est votre propre indicatif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is nobody&apos;s call sign</source>
        <translation>Non envoyé&#xa0;: %1 n&apos;est l&apos;indicatif de personne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is no bulletin addressee (BLN0-BLN9, BLNA-BLNZ, or a digit and a group of letters and digits: BLN1WX)</source>
        <translation>Non envoyé&#xa0;: %1 n&apos;est pas un destinataire de bulletin (BLN0-BLN9, BLNA-BLNZ, ou un chiffre et un groupe de lettres et de chiffres&#xa0;: BLN1WX)</translation>
    </message>
    <message>
        <location filename="../src/station/settings_checks.cpp" line="+34"/>
        <source>%1 must be a whole number from 1 to %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 doit être un nombre entier de 1 à %2 (valeur lue&#xa0;: «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: enter a host name or an IP address.</source>
        <translation>%1 est vide&#xa0;: saisissez un nom d&apos;hôte ou une adresse IP.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 &quot;%2&quot; is not a host name or an IP address (letters, digits, hyphens and dots only, such as rotate.aprs2.net or 127.0.0.1).</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est ni un nom d&apos;hôte ni une adresse IP (lettres, chiffres, tirets et points seulement, par exemple rotate.aprs2.net ou 127.0.0.1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7.</source>
        <translation>L&apos;indicatif est vide&#xa0;: saisissez votre indicatif, par exemple G4XYZ ou G4XYZ-7.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Callsign: %1.</source>
        <translation>Indicatif&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 must be %2.</source>
        <translation>%1 doit être %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must be %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 doit être %2 (valeur lue&#xa0;: «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 must be empty or a host and a port, such as localhost:2947 (it reads &quot;%2&quot;).</source>
        <translation>%1 doit être vide ou un hôte et un port, par exemple localhost:2947 (valeur lue&#xa0;: «&#xa0;%2&#xa0;»).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 must be one of %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 doit être l&apos;une des valeurs %2 (valeur lue&#xa0;: «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 must be one of %2, spelled so (it reads &quot;%3&quot;).</source>
        <translation>%1 doit être l&apos;une des valeurs %2, écrite telle quelle (valeur lue&#xa0;: «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 must be true or false (it reads &quot;%2&quot;).</source>
        <translation>%1 doit être true ou false (valeur lue&#xa0;: «&#xa0;%2&#xa0;»).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be empty.</source>
        <translation>%1 ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tactical calls: %1.</source>
        <translation>Indicatifs tactiques&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls: %1 is a service (%2), not a tactical call.</source>
        <translation>Indicatifs tactiques&#xa0;: %1 est un service (%2), pas un indicatif tactique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tactical calls: %1 is your own call sign.</source>
        <translation>Indicatifs tactiques&#xa0;: %1 est votre propre indicatif.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: nets all over the world use such names, so their traffic will show up here too. A name of your own net&apos;s (such as MYCLUB-NET) keeps the chat yours.</source>
        <translation>%1&#xa0;: des réseaux du monde entier utilisent ce genre de nom, leur trafic s&apos;affichera donc ici aussi. Un nom propre à votre réseau (par exemple MYCLUB-NET) garde la discussion pour vous.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the file %2 does not exist.</source>
        <translation>%1&#xa0;: le fichier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 is a folder, not a file.</source>
        <translation>%1&#xa0;: %2 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the file %2 cannot be read: %3.</source>
        <translation>%1&#xa0;: le fichier %2 ne peut pas être lu&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds a control character (such as a line break).</source>
        <translation>%1 contient un caractère de contrôle (par exemple un saut de ligne).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a setting of tarnby.ini.</source>
        <translation>%1 n&apos;est pas un paramètre de tarnby.ini.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>HOME_CALLSIGN %1 does not suit COMMS_TYPE %2: %3</source>
        <translation>HOME_CALLSIGN %1 ne convient pas à COMMS_TYPE %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The browser page&apos;s certificate and key go together (%1, %2): name both PEM files for HTTPS, or neither for plain HTTP.</source>
        <translation>Le certificat et la clé de la page web vont ensemble (%1, %2)&#xa0;: indiquez les deux fichiers PEM pour HTTPS, ou aucun pour du HTTP simple.</translation>
    </message>
    <message>
        <location filename="../src/station/settings_store.cpp" line="+57"/>
        <source>Cannot create the settings file %1: %2</source>
        <translation>Impossible de créer le fichier de paramètres %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Impossible de créer le fichier de paramètres %1&#xa0;: %2 (le fichier reste tel quel&#xa0;; la modification est conservée et écrite à la prochaine occasion)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: %2 (le fichier reste tel quel&#xa0;; la modification est conservée et écrite à la prochaine occasion)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1&#xa0;: %2 (le fichier reste tel quel&#xa0;; la modification est conservée et écrite à la prochaine occasion)</translation>
    </message>
    <message>
        <location filename="../src/station/setup_needed.cpp" line="+15"/>
        <source>your call sign (HOME_CALLSIGN is %1) and the link (COMMS_TYPE is NONE)</source>
        <translation>votre indicatif (HOME_CALLSIGN vaut %1) et la liaison (COMMS_TYPE vaut NONE)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your call sign (HOME_CALLSIGN is %1)</source>
        <translation>votre indicatif (HOME_CALLSIGN vaut %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link (COMMS_TYPE is NONE)</source>
        <translation>la liaison (COMMS_TYPE vaut NONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings needed: %1. Stop Tarnby and run tarnby --set %2 (add --data-dir DIR when the station runs with one), or set them on the browser page when WEB_ENABLED=true</source>
        <translation>Paramètres nécessaires&#xa0;: %1. Arrêtez Tarnby et lancez tarnby --set %2 (ajoutez --data-dir DIR si la station en utilise un), ou réglez-les sur la page web si WEB_ENABLED=true</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup needed: set %1 on the browser page&apos;s Setup, in the window&apos;s Setup, or with tarnby --set KEY=VALUE on the station&apos;s computer</source>
        <translation>Configuration nécessaire&#xa0;: réglez %1 dans la Configuration de la page web, dans la Configuration de la fenêtre, ou avec tarnby --set KEY=VALUE sur l&apos;ordinateur de la station</translation>
    </message>
    <message>
        <location filename="../src/station/station_bulletins.cpp" line="+49"/>
        <source>Bulletins cannot be sent through UI-View32</source>
        <translation>Les bulletins ne peuvent pas être envoyés par UI-View32</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No transport is configured to send bulletins through</source>
        <translation>Aucune liaison n&apos;est configurée pour envoyer les bulletins</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is no bulletin id: 0-9 or A-Z, or a digit and a group of up to 5 characters (1WX)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un identifiant de bulletin&#xa0;: 0-9 ou A-Z, ou un chiffre et un groupe de 5 caractères au plus (1WX)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 bulletins are being repeated already: cancel one first</source>
        <translation>%1 bulletins sont déjà répétés&#xa0;: annulez-en un d&apos;abord</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bulletin %1 not sent: no connection</source>
        <translation>Bulletin %1 non envoyé&#xa0;: pas de connexion</translation>
    </message>
    <message>
        <location filename="../src/station/station_nets.cpp" line="-70"/>
        <source>Listening to the tactical call %1</source>
        <translation>À l&apos;écoute de l&apos;indicatif tactique %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not a tactical call you listen to</source>
        <translation>%1 n&apos;est pas un indicatif tactique que vous écoutez</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No longer listening to the tactical call %1</source>
        <translation>Fin de l&apos;écoute de l&apos;indicatif tactique %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not sent: a post to %1 must fit in one message (67 characters with &quot;CQ %1 &quot;)</source>
        <translation>Non envoyé&#xa0;: une publication sur %1 doit tenir en un seul message (67 caractères avec «&#xa0;CQ %1&#xa0;»)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not joined: %1</source>
        <translation>Non rejoint&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is not a net you joined</source>
        <translation>%1 n&apos;est pas un réseau que vous avez rejoint</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not ignored: %1</source>
        <translation>Non ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignoring %1: its messages are acked but not shown</source>
        <translation>%1 ignoré&#xa0;: ses messages sont acquittés mais pas affichés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not ignored</source>
        <translation>%1 n&apos;est pas ignoré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No longer ignoring %1</source>
        <translation>%1 n&apos;est plus ignoré</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Ignored: %n messages</source>
        <translation>
            <numerusform>Ignoré&#xa0;: %n message</numerusform>
            <numerusform>Ignorés&#xa0;: %n messages</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/station_settings.cpp" line="+37"/>
        <source>Settings saved: the link and remote access started again with the new settings</source>
        <translation>Paramètres enregistrés&#xa0;: la liaison et l&apos;accès à distance ont redémarré avec les nouveaux paramètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: the link started again with the new settings</source>
        <translation>Paramètres enregistrés&#xa0;: la liaison a redémarré avec les nouveaux paramètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: remote access started again with the new settings</source>
        <translation>Paramètres enregistrés&#xa0;: l&apos;accès à distance a redémarré avec les nouveaux paramètres</translation>
    </message>
    <message>
        <location filename="../src/station/text_lines.cpp" line="+37"/>
        <source>Delivered to %1: %2</source>
        <translation>Distribué à %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Ack Received: %1&gt; %2</source>
        <translation>Aucun ack reçu&#xa0;: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: %1&gt; %2</source>
        <translation>Annulé&#xa0;: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rejected by %1: %2</source>
        <translation>Refusé par %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>waiting (sent once)</source>
        <translation>en attente (envoyé une fois)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>waiting (%n tries)</source>
        <translation>
            <numerusform>en attente (%n essai)</numerusform>
            <numerusform>en attente (%n essais)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>delivered %1</source>
        <translation>distribué %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not delivered: No Ack Received</source>
        <translation>non distribué&#xa0;: aucun ack reçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_link.cpp" line="-148"/>
        <source>AGW link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Liaison AGW non démarrée&#xa0;: HOME_CALLSIGN&#xa0;: %1&#xa0;; corrigez-le dans les paramètres</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>AGW_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>AGW_PORT «&#xa0;%1&#xa0;» n&apos;est pas un numéro de port TCP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reconnecting to the AGW engine at %1</source>
        <translation>Reconnexion au moteur AGW sur %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Connected to the AGW engine at %1</source>
        <translation>Connecté au moteur AGW sur %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>AGW stream out of step (a frame of %1 data bytes): connection dropped, reconnecting</source>
        <translation>Flux AGW désynchronisé (une trame de %1 octets de données)&#xa0;: connexion coupée, reconnexion</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: nothing is sent until it is corrected in the settings</source>
        <translation>%1&#xa0;: rien n&apos;est envoyé tant que ce n&apos;est pas corrigé dans les paramètres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AGW_TX_PORT %1 is above the %2 radio port(s) the AGW engine reports</source>
        <translation>AGW_TX_PORT %1 dépasse les %2 port(s) radio annoncé(s) par le moteur AGW</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not sent: no connection to the AGW engine at %1</source>
        <translation>Non envoyé&#xa0;: pas de connexion au moteur AGW sur %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AGW engine at %1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>Le moteur AGW sur %1 ne lit rien de ce qui est envoyé (%2 Kio en attente d&apos;écriture)&#xa0;: connexion coupée, reconnexion</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_send_checks.cpp" line="+12"/>
        <source>AGW_TX_PORT &quot;%1&quot; is not a radio port from 1 to 256: sending on radio port 1</source>
        <translation>AGW_TX_PORT «&#xa0;%1&#xa0;» n&apos;est pas un port radio de 1 à 256&#xa0;: émission sur le port radio 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="-174"/>
        <source>Not sent: HOME_CALLSIGN: %1</source>
        <translation>Non envoyé&#xa0;: HOME_CALLSIGN&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_link.cpp" line="+65"/>
        <source>APRS Server not connected: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Serveur APRS non connecté&#xa0;: HOME_CALLSIGN&#xa0;: %1&#xa0;; corrigez-le dans les paramètres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server port &quot;%1&quot; is not a number from 1 to 65535: correct it in the settings</source>
        <translation>Le port du serveur APRS «&#xa0;%1&#xa0;» n&apos;est pas un nombre de 1 à 65535&#xa0;: corrigez-le dans les paramètres</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not sent: the APRS server does not pass on messages from an unverified log-on. Set the passcode (validation code, NET_VALIDATION_CODE) for your call sign in the settings.</source>
        <translation>Non envoyé&#xa0;: le serveur APRS ne relaie pas les messages d&apos;une connexion non vérifiée. Indiquez le passcode (code de validation, NET_VALIDATION_CODE) de votre indicatif dans les paramètres.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connected to APRS Server %1:%2</source>
        <translation>Connecté au serveur APRS %1:%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not sent to the APRS Server: a line of %1 bytes is longer than the %2 bytes a server takes</source>
        <translation>Non envoyé au serveur APRS&#xa0;: une ligne de %1 octets dépasse les %2 octets qu&apos;accepte un serveur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server Connection dropped: the server reads nothing of what is sent (%1 KiB wait to be written)</source>
        <translation>Connexion au serveur APRS coupée&#xa0;: le serveur ne lit rien de ce qui est envoyé (%1 Kio en attente d&apos;écriture)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not sent: not connected to the APRS Server</source>
        <translation>Non envoyé&#xa0;: pas de connexion au serveur APRS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to APRS Server: the message waits for the link to come back</source>
        <translation>Non connecté au serveur APRS&#xa0;: le message attend le retour de la liaison</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not sent to the APRS Server</source>
        <translation>Non envoyé au serveur APRS</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1: nothing received for %2</source>
        <translation>%1&#xa0;: rien reçu depuis %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1; trying again in %2</source>
        <translation>%1&#xa0;; nouvel essai dans %2</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_logon_reply.cpp" line="+36"/>
        <source>APRS Server: %1. Messages you send will not be relayed: set the validation code for your call sign (NET_VALIDATION_CODE) in the settings.</source>
        <translation>Serveur APRS&#xa0;: %1. Vos messages ne seront pas relayés&#xa0;: indiquez le code de validation de votre indicatif (NET_VALIDATION_CODE) dans les paramètres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APRS Server: %1</source>
        <translation>Serveur APRS&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/connection_words.cpp" line="+6"/>
        <source>%1 Connection refused by %2</source>
        <translation>%1 Connexion refusée par %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Connection Lost</source>
        <translation>%1 Connexion perdue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Connection Error: %2</source>
        <translation>%1 Erreur de connexion&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+2"/>
        <source>Not sent: UNPROTO path: %1</source>
        <translation>Non envoyé&#xa0;: chemin UNPROTO&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>KISS_TX_PORT &quot;%1&quot; is not a TNC port from 0 to 15: sending on port 0</source>
        <translation>KISS_TX_PORT «&#xa0;%1&#xa0;» n&apos;est pas un port de TNC de 0 à 15&#xa0;: émission sur le port 0</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>KISS link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Liaison KISS non démarrée&#xa0;: HOME_CALLSIGN&#xa0;: %1&#xa0;; corrigez-le dans les paramètres</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Connection Error: the TNC parameters could not be written</source>
        <translation>%1 Erreur de connexion&#xa0;: les paramètres du TNC n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Not sent: Path: %1</source>
        <translation>Non envoyé&#xa0;: chemin&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not sent: no connection to the %1</source>
        <translation>Non envoyé&#xa0;: pas de connexion au %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not sent: the %1 is not reading</source>
        <translation>Non envoyé&#xa0;: le %1 ne lit pas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>%1 ne lit rien de ce qui est envoyé (%2 Kio en attente d&apos;écriture)&#xa0;: connexion coupée, reconnexion</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_serial_connection.cpp" line="+38"/>
        <source>KISS_DEVICE is empty: choose the TNC&apos;s serial device in the settings</source>
        <translation>KISS_DEVICE est vide&#xa0;: choisissez le périphérique série du TNC dans les paramètres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KISS_SPEED &quot;%1&quot; is not a speed from 300 to 921600</source>
        <translation>KISS_SPEED «&#xa0;%1&#xa0;» n&apos;est pas une vitesse de 300 à 921600</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_tcp_connection.cpp" line="+50"/>
        <source>KISS_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>KISS_PORT «&#xa0;%1&#xa0;» n&apos;est pas un numéro de port TCP</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.cpp" line="+37"/>
        <source>Not sent: UI-View32 sends only the messages handed to it</source>
        <translation>Non envoyé&#xa0;: UI-View32 n&apos;envoie que les messages qui lui sont confiés</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.h" line="+14"/>
        <source>UI-View32 automation is not available on this system</source>
        <translation>L&apos;automatisation de UI-View32 n&apos;est pas disponible sur ce système</translation>
    </message>
    <message>
        <location filename="../src/messaging/service_descriptions.cpp" line="+10"/>
        <source>group server: nets such as the weekly HOTG check-in, relayed to every member</source>
        <translation>serveur de groupes : réseaux comme le check-in hebdomadaire HOTG, relayés à chaque membre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group server for first contacts with hams of like interests</source>
        <translation>serveur de groupes pour les premiers contacts entre radioamateurs aux intérêts communs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway on APRS-IS</source>
        <translation>passerelle e-mail sur APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway, now run as EMAIL-2</source>
        <translation>passerelle e-mail, désormais sous EMAIL-2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weather forecast for a place (US forecasts; METAR worldwide)</source>
        <translation>prévisions météo pour un lieu (prévisions pour les États-Unis ; METAR dans le monde entier)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway: APRS messages to mobile phones and back</source>
        <translation>passerelle SMS : messages APRS vers les téléphones mobiles et retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway</source>
        <translation>passerelle SMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>message store: holds APRS messages until the station asks for them</source>
        <translation>boîte aux lettres : garde les messages APRS jusqu’à ce que la station les demande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winlink e-mail through APRS (account needed)</source>
        <translation>e-mail Winlink par APRS (compte nécessaire)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>net check-in and group chat bot</source>
        <translation>bot de check-in de réseau et de discussion de groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>call sign lookup: the name behind a call</source>
        <translation>recherche d’indicatif : le nom derrière un indicatif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locator: the last position heard of a station on APRS-IS</source>
        <translation>localisation : la dernière position entendue d’une station sur APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>station or object lookup, answered as an item</source>
        <translation>recherche de stations ou d’objets, répondue sous forme d’item</translation>
    </message>
    <message>
        <location filename="../src/base/callsign.cpp" line="+25"/>
        <source>the call sign is empty</source>
        <translation>l’indicatif est vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; must be letters and digits, with an optional &quot;-&quot; and SSID</source>
        <translation>l’indicatif « %1 » doit contenir des lettres et des chiffres, avec un « - » et un SSID facultatifs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; has a &quot;-&quot; but no SSID</source>
        <translation>l’indicatif « %1 » a un « - » mais pas de SSID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than 9 characters</source>
        <translation>l’indicatif « %1 » dépasse 9 caractères</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the SSID of &quot;%1&quot; is longer than 2 characters</source>
        <translation>le SSID de « %1 » dépasse 2 caractères</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than the 6 characters an AX.25 address holds before its SSID</source>
        <translation>l’indicatif « %1 » dépasse les 6 caractères qu’une adresse AX.25 contient avant son SSID</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the SSID of &quot;%1&quot; is not a number from 0 to 15 (AX.25)</source>
        <translation>le SSID de « %1 » n’est pas un nombre de 0 à 15 (AX.25)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the addressee is empty</source>
        <translation>le destinataire est vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the addressee holds a blank, &quot;:&quot; or a character that is not printable ASCII</source>
        <translation>le destinataire contient un espace, « : » ou un caractère qui n’est pas de l’ASCII imprimable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the addressee &quot;%1&quot; is longer than %2 characters</source>
        <translation>le destinataire « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <location filename="../src/messaging/bulletin_text.cpp" line="+7"/>
        <source>The bulletin has no text</source>
        <translation>Le bulletin n’a pas de texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bulletin is %1 bytes long; at most %2 fit</source>
        <translation>Le bulletin fait %1 octets ; %2 au plus y tiennent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold &quot;{&quot;</source>
        <translation>Un bulletin ne peut pas contenir « { »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A bulletin cannot hold &quot;|&quot; or &quot;~&quot;</source>
        <translation>Un bulletin ne peut contenir ni « | » ni « ~ »</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold control characters</source>
        <translation>Un bulletin ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <location filename="../src/messaging/group_calls.cpp" line="+18"/>
        <source>the call is empty</source>
        <translation>l’indicatif est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is longer than 9 characters</source>
        <translation>%1 dépasse 9 caractères</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds &quot;%2&quot;: only letters, digits and &quot;-&quot; may be used</source>
        <translation>%1 contient « %2 » : seuls les lettres, les chiffres et « - » sont permis</translation>
    </message>
    <message>
        <location filename="../src/messaging/contact.h" line="+22"/>
        <source>Unable to add a contact without a callsign</source>
        <translation>Impossible d’ajouter un contact sans indicatif</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="-32"/>
        <source>No Contact Selected</source>
        <translation>Aucun contact sélectionné</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Aborted Delete Contact %1</source>
        <translation>Suppression du contact %1 annulée</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-62"/>
        <source>That message is no longer waiting</source>
        <translation>Ce message n&apos;est plus en attente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>That message cannot be sent again</source>
        <translation>Ce message ne peut pas être renvoyé</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Messages to %1 go by %2</source>
        <translation>Les messages pour %1 passent par %2</translation>
    </message>
</context>
</TS>
