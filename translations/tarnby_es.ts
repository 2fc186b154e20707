<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about_box.cpp" line="+27"/>
        <source>About Tarnby</source>
        <translation>Acerca de Tarnby</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Written by the Tarnby developers</source>
        <translation>Escrito por los desarrolladores de Tarnby</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The guide: Help &gt; Help (F1)</source>
        <translation>La guía: Ayuda &gt; Ayuda (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual, and how to report a problem: README.md</source>
        <translation>Manual y cómo informar de un problema: README.md</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A messenger for licensed radio amateurs</source>
        <translation>Un mensajero para radioaficionados con licencia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Platform %1, Qt %2</source>
        <extracomment>%1 is the operating system, %2 Qt&apos;s version</extracomment>
        <translation>Plataforma %1, Qt %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Licence: none declared yet; all rights reserved by the authors</source>
        <translation>Licencia: aún sin declarar; todos los derechos reservados por los autores</translation>
    </message>
</context>
<context>
    <name>ArchiveTableModel</name>
    <message>
        <location filename="../src/ui/archive_table_model.cpp" line="+94"/>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>ArchiveViewer</name>
    <message>
        <location filename="../src/ui/archive_viewer.cpp" line="+26"/>
        <source>Message Archive</source>
        <translation>Histórico de mensajes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Messages Sent And Received</source>
        <translation>Mensajes enviados y recibidos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search call signs and text</source>
        <translation>Buscar indicativos y texto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cannot read the archive %1: %2</source>
        <translation>No se puede leer el histórico %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The archive is too large to show whole: these are its newest %Ln messages.</source>
        <translation>
            <numerusform>El histórico es demasiado grande para mostrarlo entero: este es su mensaje más reciente (%Ln).</numerusform>
            <numerusform>El histórico es demasiado grande para mostrarlo entero: estos son sus %Ln mensajes más recientes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulletinBoardView</name>
    <message>
        <location filename="../src/ui/bulletin_board_view.cpp" line="+28"/>
        <source>Bulletins</source>
        <translation>Boletines</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>0-9, A-Z or 1WX</source>
        <translation>0-9, A-Z o 1WX</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Text, at most %n bytes</source>
        <translation>
            <numerusform>Texto, como máximo %n byte</numerusform>
            <numerusform>Texto, como máximo %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel repeats</source>
        <translation>&amp;Cancelar repeticiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups shown: * for all, or names such as WX, SKY; empty for none. Bulletins to everyone always show.</source>
        <translation>Grupos mostrados: * para todos, o nombres como WX, SKY; vacío para ninguno. Los boletines para todos se muestran siempre.</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>&amp;Bulletins (%n new)</source>
        <translation>
            <numerusform>&amp;Boletines (%n nuevo)</numerusform>
            <numerusform>&amp;Boletines (%n nuevos)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Bulletins</source>
        <translation>&amp;Boletines</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No bulletin of yours is repeated as &quot;%1&quot;</source>
        <translation>Ningún boletín suyo se repite como «%1»</translation>
    </message>
</context>
<context>
    <name>BulletinTableModel</name>
    <message>
        <location filename="../src/ui/bulletin_table_model.cpp" line="+60"/>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bulletin</source>
        <translation>Boletín</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <comment>a bulletin&apos;s text</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next sending</source>
        <translation>Próximo envío</translation>
    </message>
</context>
<context>
    <name>ConversationDelegate</name>
    <message>
        <location filename="../src/ui/conversation_view.cpp" line="+244"/>
        <source> to </source>
        <extracomment>between the sender and the addressee of one&apos;s own line</extracomment>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>ConversationModel</name>
    <message>
        <location filename="../src/ui/conversation_model.cpp" line="+152"/>
        <source>%1 to %2: %3</source>
        <extracomment>one&apos;s own line in a conversation: sender, addressee, text</extracomment>
        <translation>%1 a %2: %3</translation>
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
        <translation>%1, de %2 a %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1, by %2</source>
        <comment>a delivery mark and the links the copies went by</comment>
        <translation>%1, por %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+32"/>
        <source>Tarnby Help</source>
        <translation>Ayuda de Tarnby</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window.cpp" line="+63"/>
        <source>%1 Pending Outbound Messages</source>
        <extracomment>%1 is the count, written with three digits (&quot;004&quot;)</extracomment>
        <translation>
            <numerusform>%1 mensaje pendiente de envío</numerusform>
            <numerusform>%1 mensajes pendientes de envío</numerusform>
        </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All messages, and the stations that wrote to you and are no contact</source>
        <translation>Todos los mensajes y las estaciones que le han escrito y no son contactos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the chosen station to your contacts</source>
        <translation>Añadir la estación elegida a sus contactos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My Contacts</source>
        <translation>Mis contactos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a contact</source>
        <translation>Añadir un contacto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected contact</source>
        <translation>Eliminar el contacto seleccionado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Compose Message</source>
        <translation>Redactar mensaje</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My Messages Received</source>
        <translation>Mensajes recibidos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect Status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connection indicator</source>
        <translation>Indicador de conexión</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Archive</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Tarnby</translation>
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
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_compose.cpp" line="+19"/>
        <source>Send to ?</source>
        <translation>Enviar a ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send to %1 (%2)</source>
        <extracomment>%1 is the contact&apos;s call sign, %2 its name</extracomment>
        <translation>Enviar a %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to %1</source>
        <translation>Enviar a %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select a contact from the &apos; My Contacts &apos; list first</source>
        <translation>Seleccione primero un contacto de la lista «Mis contactos».</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="+31"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+198"/>
        <source>Add Contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Callsign</source>
        <translation>Introduzca el indicativo</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+0"/>
        <source>Enter Name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Photo FileName (without the path just the filename)</source>
        <translation>Introduzca el nombre del archivo de la foto (solo el nombre, sin ruta)</translation>
    </message>
    <message>
        <source>No Contact Selected</source>
        <translation type="vanished">Ningún contacto seleccionado</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete Contact %1 ?</source>
        <translation>¿Eliminar el contacto %1?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>Aborted Delete Contact %1</source>
        <translation type="vanished">Eliminación del contacto %1 cancelada</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-148"/>
        <source>Double-click a received line, or press Ctrl+R, to reply to its sender</source>
        <translation>Haga doble clic en una línea recibida o pulse Ctrl+R para responder al remitente</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>Tarnby (%n unread)</source>
        <translation>
            <numerusform>Tarnby (%n sin leer)</numerusform>
            <numerusform>Tarnby (%n sin leer)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All</source>
        <extracomment>the entry of the conversations list that shows every message</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Reply to %1</source>
        <translation>Responder a %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel sending</source>
        <translation>Cancelar el envío</translation>
    </message>
    <message>
        <source>That message is no longer waiting</source>
        <translation type="vanished">Ese mensaje ya no está pendiente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send again</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>That message cannot be sent again</source>
        <translation type="vanished">Ese mensaje no se puede reenviar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add %1 to contacts</source>
        <translation>Añadir %1 a contactos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path on the radio</source>
        <translation>Ruta por radio</translation>
    </message>
    <message>
        <source>Messages to %1 go by %2</source>
        <translation type="vanished">Los mensajes a %1 van por %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UNPROTO (%1)</source>
        <translation>UNPROTO (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direct (no digipeaters)</source>
        <translation>Directo (sin digipeaters)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom: %1...</source>
        <translation>Personalizada: %1…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom...</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path to %1</source>
        <translation>Ruta a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digipeaters, comma-separated (such as WIDE1-1):</source>
        <translation>Digipeaters, separados por comas (p. ej. WIDE1-1):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send once, no ack expected</source>
        <translation>Enviar una vez, sin esperar ack</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_keyboard.cpp" line="+23"/>
        <source>%1 (Ctrl+N)</source>
        <translation>%1 (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Delete in the list)</source>
        <translation>%1 (Supr en la lista)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the message (Ctrl+Enter)</source>
        <translation>Enviar el mensaje (Ctrl+Intro)</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_nets.cpp" line="+16"/>
        <source>&amp;Nets</source>
        <translation>&amp;Ruedas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join a &amp;tactical chat...</source>
        <translation>Unirse a un chat &amp;táctico…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nets...</source>
        <translation>&amp;Ruedas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to a &amp;service</source>
        <translation>Escribir a un &amp;servicio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write: %1</source>
        <translation>Escribir: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The tactical call of the chat (1 to 9 letters, digits or &quot;-&quot;, such as MYCLUB-NET). Messages to it are shown, never acked:</source>
        <translation>El indicativo táctico del chat (de 1 a 9 letras, cifras o «-», p. ej. MYCLUB-NET). Sus mensajes se muestran, nunca se confirman:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Join a tactical chat</source>
        <translation>Unirse a un chat táctico</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Stop ignoring %1</source>
        <translation>Dejar de ignorar %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignore %1</source>
        <translation>Ignorar %1</translation>
    </message>
</context>
<context>
    <name>NetsDialog</name>
    <message>
        <location filename="../src/ui/nets_dialog.cpp" line="+17"/>
        <location line="+71"/>
        <location line="+30"/>
        <source>Nets</source>
        <translation>Ruedas</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Join a net...</source>
        <translation>Unirse a una rueda…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (net on %2)</source>
        <comment>a net&apos;s group and its group server</comment>
        <translation>%1 (rueda en %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (tactical call)</source>
        <translation>%1 (indicativo táctico)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-click to join through %1</source>
        <translation>Doble clic para unirse a través de %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your greeting to %1 (it goes out as &quot;CQ %1 ...&quot;):</source>
        <translation>Su saludo a %1 (sale como «CQ %1 ...»):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join %1</source>
        <translation>Unirse a %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The group to join on %1:</source>
        <translation>El grupo al que unirse en %1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join a net</source>
        <translation>Unirse a una rueda</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/ui/setup_dialog.cpp" line="+47"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>With AGW and Internet: how the copies of a message leave. A link that is down never takes one: the other carries everything.</source>
        <translation>Con AGW e Internet: cómo salen las copias de un mensaje. Un enlace caído no lleva ninguna: el otro lo lleva todo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize on start-up</source>
        <translation>Minimizar al iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telnet Enabled</source>
        <translation>Telnet activado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>p. ej. MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls whose messages you see in a group conversation, comma separated. Messages to them are never acked, and yours to them go out once, unnumbered.</source>
        <translation>Indicativos tácticos cuyos mensajes ve en una conversación de grupo, separados por comas. Sus mensajes nunca se confirman y los suyos salen una vez, sin número.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the TNC&apos;s own</source>
        <translation>el del TNC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full duplex</source>
        <translation>Dúplex completo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browser Page Enabled</source>
        <translation>Página web activada</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>PEM file, for HTTPS</source>
        <translation>Archivo PEM, para HTTPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>such as 49.0583,-72.0292 or FN31pr</source>
        <translation>p. ej. 49.0583,-72.0292 o FN31pr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The window speaks it from its next start.</source>
        <translation>La ventana usará este idioma desde su próximo inicio.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>host:port, empty: off</source>
        <translation>host:puerto, vacío: desactivado</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto Setup</source>
        <translation>Configuración automática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send Path</source>
        <translation>Vía de envío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tactical Calls</source>
        <translation>Indicativos tácticos</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+42"/>
        <source>IP/Host Name</source>
        <translation>IP/Nombre de host</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+6"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Port to TX On</source>
        <translation>Puerto de transmisión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KISS TNC</source>
        <translation>TNC KISS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial Device</source>
        <translation>Dispositivo serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Speed</source>
        <translation>Velocidad serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TNC Port to TX On</source>
        <translation>Puerto del TNC para transmitir</translation>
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
        <translation>Persistencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slot Time</source>
        <translation>Slot Time</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote access</source>
        <translation>Acceso remoto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browser Port</source>
        <translation>Puerto de la página web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Key</source>
        <translation>Clave privada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internet APRS Server</source>
        <translation>Servidor APRS de Internet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Validation Code </source>
        <translation>Código de validación </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter Param</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beacon</source>
        <translation>Baliza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio.</source>
        <translation>Sin posición Tarnby no envía baliza, y los iGates dejan de pasarle por radio los mensajes de APRS-IS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambiguity (0-4)</source>
        <translation>Imprecisión (0-4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status text</source>
        <translation>Texto de estado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A sound-card modem such as Dire Wolf: KISS over TCP (or AGW). A hardware TNC on USB or Bluetooth: KISS over a serial line. A LoRa APRS iGate: KISS over TCP.</source>
        <translation>Un módem de tarjeta de sonido como Dire Wolf: KISS por TCP (o AGW). Un TNC por USB o Bluetooth: KISS por línea serie. Un iGate LoRa APRS: KISS por TCP.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW or KISS over TCP for Dire Wolf, KISS over a serial line for a TNC on USB or Bluetooth, Internet for an APRS-IS server) and fill in its panel, then press Save Settings.</source>
        <translation>Bienvenido a Tarnby. Introduzca su indicativo, elija el tipo de conexión (AGW o KISS por TCP para Dire Wolf, KISS por línea serie para un TNC por USB o Bluetooth, Internet para un servidor APRS-IS), rellene su panel y pulse «Guardar configuración».</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>While the password is the built-in one, the console and the browser page answer this computer only. Choose your own to reach them from others.</source>
        <translation>Mientras la contraseña sea la incorporada, la consola y la página web solo responden a este ordenador. Elija la suya para acceder desde otros.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the page on a phone at %1</source>
        <extracomment>%1 is the page&apos;s address, or several joined by &quot; or &quot;</extracomment>
        <translation>Abra la página en el móvil en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <comment>between the page&apos;s addresses</comment>
        <translation> o </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Huella SHA-256 del certificado: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>QR code of %1</source>
        <translation>Código QR de %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <location filename="../src/ui/tray_icon.cpp" line="+27"/>
        <source>(%n unread) %1</source>
        <extracomment>the tray&apos;s tip: the count of unread messages before the last one&apos;s sender and text</extracomment>
        <translation>
            <numerusform>(%n sin leer) %1</numerusform>
            <numerusform>(%n sin leer) %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../src/base/aprs_is_port_hint.h" line="+8"/>
        <source>Port 23 sends the whole world&apos;s traffic and ignores a filter; choose 14580 with a filter such as m/50 to get your messages and the stations around you.</source>
        <translation>El puerto 23 envía el tráfico del mundo entero e ignora el filtro; elija 14580 con un filtro como m/50 para recibir sus mensajes y las estaciones de su zona.</translation>
    </message>
    <message>
        <location filename="../src/base/setting_schema.cpp" line="+19"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet APRS Server</source>
        <translation>Servidor APRS de Internet</translation>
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
        <translation>Acceso remoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletin groups</source>
        <translation>Grupos de boletines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nets</source>
        <translation>Ruedas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beacon</source>
        <translation>Baliza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kept by the program</source>
        <translation>Gestionado por el programa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGW and Internet</source>
        <translation>AGW e Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP</source>
        <translation>KISS por TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line</source>
        <translation>KISS por línea serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP and Internet</source>
        <translation>KISS por TCP e Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line and Internet</source>
        <translation>KISS por línea serie e Internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>24-hour (15:04)</source>
        <translation>24 horas (15:04)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12-hour (3:04 PM)</source>
        <translation>12 horas (3:04 p. m.)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Radio first, then APRS-IS (RF_FIRST)</source>
        <translation>Primero radio, luego APRS-IS (RF_FIRST)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio only (RF_ONLY)</source>
        <translation>Solo radio (RF_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APRS-IS only (INTERNET_ONLY)</source>
        <translation>Solo APRS-IS (INTERNET_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio and APRS-IS for every copy (BOTH)</source>
        <translation>Radio y APRS-IS en cada copia (BOTH)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable (tent)</source>
        <translation>Portátil (tienda)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handheld (person)</source>
        <translation>Portátil de mano (persona)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Communication Type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as G4XYZ or G4XYZ-7</source>
        <translation>p. ej. EA4XYZ o EA4XYZ-7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGW IP/Host Name</source>
        <translation>IP/host de AGW</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AGW Port</source>
        <translation>Puerto AGW</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port to TX On</source>
        <translation>Puerto de transmisión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a radio port from 1 to 256</source>
        <translation>un puerto de radio de 1 a 256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the engine&apos;s radio port, counted from 1</source>
        <translation>puerto de radio del motor, contando desde 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC IP/Host Name</source>
        <translation>IP/host del TNC KISS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>KISS TNC Port</source>
        <translation>Puerto del TNC KISS</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KISS Serial Device</source>
        <translation>Dispositivo serie KISS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as /dev/ttyUSB0, /dev/rfcomm0 or COM3</source>
        <translation>p. ej. /dev/ttyUSB0, /dev/rfcomm0 o COM3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS Serial Speed</source>
        <translation>Velocidad serie KISS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a speed in bits per second from 300 to 921600</source>
        <translation>una velocidad en bits por segundo de 300 a 921600</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits per second</source>
        <translation>bits por segundo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC Port to TX On</source>
        <translation>Puerto del TNC KISS para transmitir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a TNC port from 0 to 15</source>
        <translation>un puerto del TNC de 0 a 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the TNC&apos;s port, counted from 0</source>
        <translation>puerto del TNC, contando desde 0</translation>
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
        <translation>vacío o un número entero de 0 a 255 (pasos de 10 ms)</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>steps of 10 ms; empty: the TNC&apos;s own</source>
        <translation>pasos de 10 ms; vacío: el del TNC</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>KISS Persistence</source>
        <translation>Persistencia KISS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty or a whole number from 0 to 255</source>
        <translation>vacío o un número entero de 0 a 255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 255, such as 63; empty: the TNC&apos;s own</source>
        <translation>de 0 a 255, p. ej. 63; vacío: el del TNC</translation>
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
        <translation>Dúplex completo KISS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server IP/Host Name</source>
        <translation>IP/host del servidor APRS de Internet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server Port</source>
        <translation>Puerto del servidor APRS de Internet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Validation Code</source>
        <translation>Código de validación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-1 (none) or the pass code of your call sign, a whole number from 0 to 32767</source>
        <translation>-1 (ninguno) o el passcode de su indicativo, un número entero de 0 a 32767</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-1 for none</source>
        <translation>-1 si no tiene</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as m/50</source>
        <translation>p. ej. m/50</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize on start-up</source>
        <translation>Minimizar al iniciar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telnet Port</source>
        <translation>Puerto Telnet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Telnet Enabled</source>
        <translation>Telnet activado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Browser Page Enabled</source>
        <translation>Página web activada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Browser Port</source>
        <translation>Puerto de la página web</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>PEM file, for HTTPS</source>
        <translation>Archivo PEM, para HTTPS</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Private Key</source>
        <translation>Clave privada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send Path</source>
        <translation>Vía de envío</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tactical Calls</source>
        <translation>Indicativos tácticos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>p. ej. MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next message number</source>
        <translation>Próximo número de mensaje</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digipeater Path</source>
        <translation>Ruta de digipeaters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>such as WIDE1-1,WIDE2-1</source>
        <translation>p. ej. WIDE1-1,WIDE2-1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Register as a UI-View32 add-on</source>
        <translation>Registrar como complemento de UI-View32</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Groups to show</source>
        <translation>Grupos que mostrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as WX,CLUB; * for all</source>
        <translation>p. ej. WX,CLUB; * para todos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group server</source>
        <translation>Servidor de grupos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nets joined</source>
        <translation>Ruedas a las que se ha unido</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ignored stations</source>
        <translation>Estaciones ignoradas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Other host names of the page</source>
        <translation>Otros nombres de host de la página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a reverse proxy&apos;s, such as shack.example.org</source>
        <translation>los de un proxy inverso, p. ej. shack.example.org</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio. Such as 49.0583,-72.0292 or FN31pr</source>
        <translation>Sin posición Tarnby no envía baliza, y los iGates dejan de pasarle por radio los mensajes de APRS-IS. P. ej. 49.0583,-72.0292 o FN31pr</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beacon comment</source>
        <translation>Comentario de la baliza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at most 43 characters</source>
        <translation>como máximo 43 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position ambiguity</source>
        <translation>Imprecisión de la posición</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>digits of the position blanked, for privacy: 0 none, 4 about 60 nautical miles</source>
        <translation>cifras de la posición ocultas, por privacidad: 0 ninguna, 4 unas 60 millas náuticas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status text</source>
        <translation>Texto de estado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sent beside the beacon; at most 62 characters</source>
        <translation>se envía junto a la baliza; como máximo 62 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>host:port of a running gpsd, such as localhost:2947: its fix stands in for the position above</source>
        <translation>host:puerto de un gpsd en marcha, p. ej. localhost:2947: su posición sustituye a la de arriba</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time of day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the window speaks it from its next start; empty follows the system&apos;s language</source>
        <translation>la ventana la usa desde su próximo inicio; vacío sigue el idioma del sistema</translation>
    </message>
    <message>
        <location filename="../src/messaging/position_report.cpp" line="+113"/>
        <source>%1 must be latitude and longitude in decimal degrees (such as 49.0583,-72.0292) or a Maidenhead locator of 6 or 8 characters (such as FN31pr) (it reads &quot;%2&quot;).</source>
        <translation>%1 debe ser latitud y longitud en grados decimales (p. ej. 49.0583,-72.0292) o un locator Maidenhead de 6 u 8 caracteres (p. ej. FN31pr) (valor: «%2»).</translation>
    </message>
    <message>
        <location filename="../src/station/archive_writer.cpp" line="+38"/>
        <source>Cannot write the archive %1: %2 (%3 record(s) kept to write later)</source>
        <translation>No se puede escribir el histórico %1: %2 (se guardan %3 registro(s) para escribirlos más tarde)</translation>
    </message>
    <message>
        <location filename="../src/station/contact_book.cpp" line="+17"/>
        <source>Maximum Contacts Reached, Unable to add %1</source>
        <translation>Se alcanzó el máximo de contactos, no se puede añadir %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has already been added</source>
        <translation>%1 ya se había añadido</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the contacts to %1: %2 (the file is left as it was; the contacts are kept and saved at the next chance)</source>
        <translation>No se pueden guardar los contactos en %1: %2 (el archivo queda como estaba; los contactos se conservan y se guardarán en la próxima ocasión)</translation>
    </message>
    <message>
        <location filename="../src/station/conversation_paths.cpp" line="+35"/>
        <source>A path is UNPROTO, DIRECT or 1 to 8 digipeater addresses separated by commas, such as WIDE1-1,WIDE2-1 (it reads &quot;%1&quot;).</source>
        <translation>Una ruta es UNPROTO, DIRECT o de 1 a 8 direcciones de digipeater separadas por comas, como WIDE1-1,WIDE2-1 (valor: «%1»).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/station/message_desk.cpp" line="+367"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>No conversation to set a path for.</source>
        <translation>No hay ninguna conversación a la que poner una ruta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many conversations have a path of their own.</source>
        <translation>Demasiadas conversaciones tienen una ruta propia.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../src/station/message_desk.cpp" line="+31"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/station/gpsd_feed.cpp" line="+27"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+123"/>
        <source>%1 connected</source>
        <translation>%1 conectado</translation>
    </message>
    <message>
        <location filename="../src/station/heard_watch.cpp" line="+14"/>
        <source>No digipeater or iGate has carried this station for 30 minutes: messages from APRS-IS may no longer reach it over the radio</source>
        <translation>Ningún digipeater ni iGate ha retransmitido esta estación en 30 minutos: puede que los mensajes de APRS-IS ya no le lleguen por radio</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 just now</source>
        <translation>%1 ahora mismo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 %n min ago</source>
        <translation>
            <numerusform>%1 hace %n min</numerusform>
            <numerusform>%1 hace %n min</numerusform>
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
        <translation>Enlace APRS-IS caído: se envía solo por radio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio link down: sending through APRS-IS only</source>
        <translation>Enlace de radio caído: se envía solo por APRS-IS</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>UI-View32 is not attached: the message to %1 was not sent</source>
        <translation>UI-View32 no está conectado: el mensaje a %1 no se ha enviado</translation>
    </message>
    <message>
        <location filename="../src/station/message_desk.cpp" line="-356"/>
        <source>Max Pending Messages Reached</source>
        <translation>Alcanzado el máximo de mensajes pendientes</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Not sent: no transport is chosen (COMMS_TYPE %1). Choose AGW, KISS, Internet or UI-View32 in the settings.</source>
        <translation>No enviado: no se ha elegido ninguna conexión (COMMS_TYPE %1). Elija AGW, KISS, Internet o UI-View32 en la configuración.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: set your call sign (HOME_CALLSIGN) in the settings first (messages from NOCALL are dropped by servers and may not go on the air)</source>
        <translation>No enviado: indique primero su indicativo (HOME_CALLSIGN) en la configuración (los servidores descartan los mensajes de NOCALL y puede que no salgan al aire)</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/station/outgoing.cpp" line="+69"/>
        <location filename="../src/transport/agw/agw_link.cpp" line="+188"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+79"/>
        <source>Not sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Not connected: the message to %1 leaves when the link is back</source>
        <translation>Sin conexión: el mensaje a %1 saldrá cuando vuelva el enlace</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/station/outgoing.cpp" line="-4"/>
        <location filename="../src/station/station_nets.cpp" line="+118"/>
        <source>Nothing to send</source>
        <translation>Nada que enviar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Not sent to %1: %2</source>
        <translation>No enviado a %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not connected</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1: the message to %2 waits for its next sending</source>
        <translation>%1: el mensaje a %2 espera su próximo envío</translation>
    </message>
    <message numerus="yes">
        <location line="+117"/>
        <source>%1: %n damaged line(s) left out</source>
        <translation>
            <numerusform>%1: se ha omitido %n línea dañada</numerusform>
            <numerusform>%1: se han omitido %n líneas dañadas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/outgoing.cpp" line="+7"/>
        <source>Not sent: the addressee &quot;%1&quot; holds &quot;|&quot;, &quot;~&quot; or &quot;{&quot;, which the message line reserves</source>
        <translation>No enviado: el destinatario «%1» contiene «|», «~» o «{», que la línea del mensaje reserva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sent: %1 is your own call sign</source>
        <translation>No enviado: %1 es su propio indicativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is nobody&apos;s call sign</source>
        <translation>No enviado: %1 no es el indicativo de nadie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is no bulletin addressee (BLN0-BLN9, BLNA-BLNZ, or a digit and a group of letters and digits: BLN1WX)</source>
        <translation>No enviado: %1 no es un destinatario de boletín (BLN0-BLN9, BLNA-BLNZ, o una cifra y un grupo de letras y cifras: BLN1WX)</translation>
    </message>
    <message>
        <location filename="../src/station/settings_checks.cpp" line="+34"/>
        <source>%1 must be a whole number from 1 to %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 debe ser un número entero de 1 a %2 (valor: «%3»).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: enter a host name or an IP address.</source>
        <translation>%1 está vacío: introduzca un nombre de host o una dirección IP.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 &quot;%2&quot; is not a host name or an IP address (letters, digits, hyphens and dots only, such as rotate.aprs2.net or 127.0.0.1).</source>
        <translation>%1 «%2» no es un nombre de host ni una dirección IP (solo letras, cifras, guiones y puntos, p. ej. rotate.aprs2.net o 127.0.0.1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7.</source>
        <translation>El indicativo está vacío: introduzca su indicativo, p. ej. EA4XYZ o EA4XYZ-7.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Callsign: %1.</source>
        <translation>Indicativo: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 must be %2.</source>
        <translation>%1 debe ser %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must be %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 debe ser %2 (valor: «%3»).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 must be empty or a host and a port, such as localhost:2947 (it reads &quot;%2&quot;).</source>
        <translation>%1 debe estar vacío o ser un host y un puerto, p. ej. localhost:2947 (valor: «%2»).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 must be one of %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 debe ser uno de %2 (valor: «%3»).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 must be one of %2, spelled so (it reads &quot;%3&quot;).</source>
        <translation>%1 debe ser uno de %2, escrito exactamente así (valor: «%3»).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 must be true or false (it reads &quot;%2&quot;).</source>
        <translation>%1 debe ser true o false (valor: «%2»).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be empty.</source>
        <translation>%1 no puede estar vacío.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tactical calls: %1.</source>
        <translation>Indicativos tácticos: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls: %1 is a service (%2), not a tactical call.</source>
        <translation>Indicativos tácticos: %1 es un servicio (%2), no un indicativo táctico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tactical calls: %1 is your own call sign.</source>
        <translation>Indicativos tácticos: %1 es su propio indicativo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: nets all over the world use such names, so their traffic will show up here too. A name of your own net&apos;s (such as MYCLUB-NET) keeps the chat yours.</source>
        <translation>%1: ruedas de todo el mundo usan esos nombres, así que su tráfico también aparecerá aquí. Un nombre propio de su rueda (p. ej. MYCLUB-NET) hace que el chat sea solo suyo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the file %2 does not exist.</source>
        <translation>%1: el archivo %2 no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 is a folder, not a file.</source>
        <translation>%1: %2 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the file %2 cannot be read: %3.</source>
        <translation>%1: no se puede leer el archivo %2: %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds a control character (such as a line break).</source>
        <translation>%1 contiene un carácter de control (p. ej. un salto de línea).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a setting of tarnby.ini.</source>
        <translation>%1 no es un ajuste de tarnby.ini.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>HOME_CALLSIGN %1 does not suit COMMS_TYPE %2: %3</source>
        <translation>HOME_CALLSIGN %1 no es válido para COMMS_TYPE %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The browser page&apos;s certificate and key go together (%1, %2): name both PEM files for HTTPS, or neither for plain HTTP.</source>
        <translation>El certificado y la clave de la página web van juntos (%1, %2): indique ambos archivos PEM para HTTPS, o ninguno para HTTP sin cifrar.</translation>
    </message>
    <message>
        <location filename="../src/station/settings_store.cpp" line="+57"/>
        <source>Cannot create the settings file %1: %2</source>
        <translation>No se puede crear el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>No se puede crear el archivo de configuración %1: %2 (el archivo queda como estaba; el cambio se conserva y se escribirá en la próxima ocasión)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>No se puede leer el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>No se puede leer el archivo de configuración %1: %2 (el archivo queda como estaba; el cambio se conserva y se escribirá en la próxima ocasión)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>No se puede escribir el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>No se puede escribir el archivo de configuración %1: %2 (el archivo queda como estaba; el cambio se conserva y se escribirá en la próxima ocasión)</translation>
    </message>
    <message>
        <location filename="../src/station/setup_needed.cpp" line="+15"/>
        <source>your call sign (HOME_CALLSIGN is %1) and the link (COMMS_TYPE is NONE)</source>
        <translation>su indicativo (HOME_CALLSIGN es %1) y el enlace (COMMS_TYPE es NONE)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your call sign (HOME_CALLSIGN is %1)</source>
        <translation>su indicativo (HOME_CALLSIGN es %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link (COMMS_TYPE is NONE)</source>
        <translation>el enlace (COMMS_TYPE es NONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings needed: %1. Stop Tarnby and run tarnby --set %2 (add --data-dir DIR when the station runs with one), or set them on the browser page when WEB_ENABLED=true</source>
        <translation>Falta configurar: %1. Detenga Tarnby y ejecute tarnby --set %2 (añada --data-dir DIR si la estación usa uno), o configúrelo en la página web si WEB_ENABLED=true</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup needed: set %1 on the browser page&apos;s Setup, in the window&apos;s Setup, or with tarnby --set KEY=VALUE on the station&apos;s computer</source>
        <translation>Falta configurar: indique %1 en la configuración de la página web, en la configuración de la ventana o con tarnby --set KEY=VALUE en el ordenador de la estación</translation>
    </message>
    <message>
        <location filename="../src/station/station_bulletins.cpp" line="+49"/>
        <source>Bulletins cannot be sent through UI-View32</source>
        <translation>Los boletines no se pueden enviar a través de UI-View32</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No transport is configured to send bulletins through</source>
        <translation>No hay ninguna conexión configurada por la que enviar boletines</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is no bulletin id: 0-9 or A-Z, or a digit and a group of up to 5 characters (1WX)</source>
        <translation>«%1» no es un id de boletín: 0-9 o A-Z, o una cifra y un grupo de hasta 5 caracteres (1WX)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 bulletins are being repeated already: cancel one first</source>
        <translation>Ya se repiten %1 boletines: cancele uno primero</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bulletin %1 not sent: no connection</source>
        <translation>Boletín %1 no enviado: sin conexión</translation>
    </message>
    <message>
        <location filename="../src/station/station_nets.cpp" line="-70"/>
        <source>Listening to the tactical call %1</source>
        <translation>Escuchando el indicativo táctico %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not a tactical call you listen to</source>
        <translation>%1 no es un indicativo táctico que escuche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No longer listening to the tactical call %1</source>
        <translation>Ya no se escucha el indicativo táctico %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not sent: a post to %1 must fit in one message (67 characters with &quot;CQ %1 &quot;)</source>
        <translation>No enviado: una publicación en %1 debe caber en un mensaje (67 caracteres con «CQ %1 »)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not joined: %1</source>
        <translation>No se ha unido: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is not a net you joined</source>
        <translation>%1 no es una rueda a la que se haya unido</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not ignored: %1</source>
        <translation>No ignorado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignoring %1: its messages are acked but not shown</source>
        <translation>Ignorando a %1: sus mensajes se confirman pero no se muestran</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not ignored</source>
        <translation>%1 no está ignorado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No longer ignoring %1</source>
        <translation>Ya no se ignora a %1</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Ignored: %n messages</source>
        <translation>
            <numerusform>Ignorados: %n mensaje</numerusform>
            <numerusform>Ignorados: %n mensajes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/station_settings.cpp" line="+37"/>
        <source>Settings saved: the link and remote access started again with the new settings</source>
        <translation>Configuración guardada: el enlace y el acceso remoto se han reiniciado con la nueva configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: the link started again with the new settings</source>
        <translation>Configuración guardada: el enlace se ha reiniciado con la nueva configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: remote access started again with the new settings</source>
        <translation>Configuración guardada: el acceso remoto se ha reiniciado con la nueva configuración</translation>
    </message>
    <message>
        <location filename="../src/station/text_lines.cpp" line="+37"/>
        <source>Delivered to %1: %2</source>
        <translation>Entregado a %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Ack Received: %1&gt; %2</source>
        <translation>No se recibió ack: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: %1&gt; %2</source>
        <translation>Cancelado: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rejected by %1: %2</source>
        <translation>Rechazado por %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>waiting (sent once)</source>
        <translation>pendiente (enviado una vez)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>waiting (%n tries)</source>
        <translation>
            <numerusform>pendiente (%n intento)</numerusform>
            <numerusform>pendiente (%n intentos)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>delivered %1</source>
        <translation>entregado %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not delivered: No Ack Received</source>
        <translation>no entregado: no se recibió ack</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_link.cpp" line="-148"/>
        <source>AGW link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Enlace AGW no iniciado: HOME_CALLSIGN: %1; corríjalo en la configuración</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>AGW_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>AGW_PORT «%1» no es un número de puerto TCP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reconnecting to the AGW engine at %1</source>
        <translation>Reconectando con el motor AGW en %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Connected to the AGW engine at %1</source>
        <translation>Conectado al motor AGW en %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>AGW stream out of step (a frame of %1 data bytes): connection dropped, reconnecting</source>
        <translation>Flujo AGW desincronizado (una trama de %1 bytes de datos): conexión cortada, reconectando</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: nothing is sent until it is corrected in the settings</source>
        <translation>%1: no se envía nada hasta que se corrija en la configuración</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AGW_TX_PORT %1 is above the %2 radio port(s) the AGW engine reports</source>
        <translation>AGW_TX_PORT %1 supera los %2 puertos de radio que indica el motor AGW</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not sent: no connection to the AGW engine at %1</source>
        <translation>No enviado: sin conexión con el motor AGW en %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AGW engine at %1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>El motor AGW en %1 no lee nada de lo enviado (%2 KiB pendientes de escribir): conexión cortada, reconectando</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_send_checks.cpp" line="+12"/>
        <source>AGW_TX_PORT &quot;%1&quot; is not a radio port from 1 to 256: sending on radio port 1</source>
        <translation>AGW_TX_PORT «%1» no es un puerto de radio de 1 a 256: se envía por el puerto de radio 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="-174"/>
        <source>Not sent: HOME_CALLSIGN: %1</source>
        <translation>No enviado: HOME_CALLSIGN: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_link.cpp" line="+65"/>
        <source>APRS Server not connected: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Servidor APRS sin conexión: HOME_CALLSIGN: %1; corríjalo en la configuración</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server port &quot;%1&quot; is not a number from 1 to 65535: correct it in the settings</source>
        <translation>El puerto del servidor APRS «%1» no es un número de 1 a 65535: corríjalo en la configuración</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not sent: the APRS server does not pass on messages from an unverified log-on. Set the passcode (validation code, NET_VALIDATION_CODE) for your call sign in the settings.</source>
        <translation>No enviado: el servidor APRS no retransmite mensajes de una sesión sin verificar. Indique el passcode (código de validación, NET_VALIDATION_CODE) de su indicativo en la configuración.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connected to APRS Server %1:%2</source>
        <translation>Conectado al servidor APRS %1:%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not sent to the APRS Server: a line of %1 bytes is longer than the %2 bytes a server takes</source>
        <translation>No enviado al servidor APRS: una línea de %1 bytes supera los %2 bytes que acepta un servidor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server Connection dropped: the server reads nothing of what is sent (%1 KiB wait to be written)</source>
        <translation>Conexión con el servidor APRS cortada: el servidor no lee nada de lo enviado (%1 KiB pendientes de escribir)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not sent: not connected to the APRS Server</source>
        <translation>No enviado: sin conexión con el servidor APRS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to APRS Server: the message waits for the link to come back</source>
        <translation>Sin conexión con el servidor APRS: el mensaje espera a que vuelva el enlace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not sent to the APRS Server</source>
        <translation>No enviado al servidor APRS</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1: nothing received for %2</source>
        <translation>%1: nada recibido en %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1; trying again in %2</source>
        <translation>%1; reintentando en %2</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_logon_reply.cpp" line="+36"/>
        <source>APRS Server: %1. Messages you send will not be relayed: set the validation code for your call sign (NET_VALIDATION_CODE) in the settings.</source>
        <translation>Servidor APRS: %1. Los mensajes que envíe no se retransmitirán: indique el código de validación de su indicativo (NET_VALIDATION_CODE) en la configuración.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APRS Server: %1</source>
        <translation>Servidor APRS: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/connection_words.cpp" line="+6"/>
        <source>%1 Connection refused by %2</source>
        <translation>%1 Conexión rechazada por %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Connection Lost</source>
        <translation>%1 Conexión perdida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Connection Error: %2</source>
        <translation>%1 Error de conexión: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+2"/>
        <source>Not sent: UNPROTO path: %1</source>
        <translation>No enviado: ruta UNPROTO: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>KISS_TX_PORT &quot;%1&quot; is not a TNC port from 0 to 15: sending on port 0</source>
        <translation>KISS_TX_PORT «%1» no es un puerto del TNC de 0 a 15: se envía por el puerto 0</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>KISS link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Enlace KISS no iniciado: HOME_CALLSIGN: %1; corríjalo en la configuración</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Connection Error: the TNC parameters could not be written</source>
        <translation>%1 Error de conexión: no se han podido escribir los parámetros del TNC</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Not sent: Path: %1</source>
        <translation>No enviado: Ruta: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not sent: no connection to the %1</source>
        <translation>No enviado: sin conexión con el %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not sent: the %1 is not reading</source>
        <translation>No enviado: el %1 no está leyendo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>%1 no lee nada de lo enviado (%2 KiB pendientes de escribir): conexión cortada, reconectando</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_serial_connection.cpp" line="+38"/>
        <source>KISS_DEVICE is empty: choose the TNC&apos;s serial device in the settings</source>
        <translation>KISS_DEVICE está vacío: elija el dispositivo serie del TNC en la configuración</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KISS_SPEED &quot;%1&quot; is not a speed from 300 to 921600</source>
        <translation>KISS_SPEED «%1» no es una velocidad de 300 a 921600</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_tcp_connection.cpp" line="+50"/>
        <source>KISS_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>KISS_PORT «%1» no es un número de puerto TCP</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.cpp" line="+37"/>
        <source>Not sent: UI-View32 sends only the messages handed to it</source>
        <translation>No enviado: UI-View32 solo envía los mensajes que se le entregan</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.h" line="+14"/>
        <source>UI-View32 automation is not available on this system</source>
        <translation>La automatización de UI-View32 no está disponible en este sistema</translation>
    </message>
    <message>
        <location filename="../src/messaging/service_descriptions.cpp" line="+10"/>
        <source>group server: nets such as the weekly HOTG check-in, relayed to every member</source>
        <translation>servidor de grupos: ruedas como el check-in semanal HOTG, reenviadas a cada miembro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group server for first contacts with hams of like interests</source>
        <translation>servidor de grupos para primeros contactos con radioaficionados de intereses afines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway on APRS-IS</source>
        <translation>pasarela de correo electrónico en APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway, now run as EMAIL-2</source>
        <translation>pasarela de correo electrónico, ahora como EMAIL-2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weather forecast for a place (US forecasts; METAR worldwide)</source>
        <translation>previsión del tiempo para un lugar (previsiones de EE. UU.; METAR en todo el mundo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway: APRS messages to mobile phones and back</source>
        <translation>pasarela SMS: mensajes APRS a teléfonos móviles y de vuelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway</source>
        <translation>pasarela SMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>message store: holds APRS messages until the station asks for them</source>
        <translation>buzón de mensajes: guarda mensajes APRS hasta que la estación los pide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winlink e-mail through APRS (account needed)</source>
        <translation>correo Winlink a través de APRS (requiere cuenta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>net check-in and group chat bot</source>
        <translation>bot de check-in de ruedas y chat de grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>call sign lookup: the name behind a call</source>
        <translation>búsqueda de indicativos: el nombre detrás de un indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locator: the last position heard of a station on APRS-IS</source>
        <translation>localizador: la última posición oída de una estación en APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>station or object lookup, answered as an item</source>
        <translation>búsqueda de estaciones u objetos, respondida como ítem</translation>
    </message>
    <message>
        <location filename="../src/base/callsign.cpp" line="+25"/>
        <source>the call sign is empty</source>
        <translation>el indicativo está vacío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; must be letters and digits, with an optional &quot;-&quot; and SSID</source>
        <translation>el indicativo «%1» debe tener letras y dígitos, con un «-» y SSID opcionales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; has a &quot;-&quot; but no SSID</source>
        <translation>el indicativo «%1» tiene un «-» pero no SSID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than 9 characters</source>
        <translation>el indicativo «%1» tiene más de 9 caracteres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the SSID of &quot;%1&quot; is longer than 2 characters</source>
        <translation>el SSID de «%1» tiene más de 2 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than the 6 characters an AX.25 address holds before its SSID</source>
        <translation>el indicativo «%1» supera los 6 caracteres que una dirección AX.25 admite antes del SSID</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the SSID of &quot;%1&quot; is not a number from 0 to 15 (AX.25)</source>
        <translation>el SSID de «%1» no es un número de 0 a 15 (AX.25)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the addressee is empty</source>
        <translation>el destinatario está vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the addressee holds a blank, &quot;:&quot; or a character that is not printable ASCII</source>
        <translation>el destinatario contiene un espacio, «:» o un carácter que no es ASCII imprimible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the addressee &quot;%1&quot; is longer than %2 characters</source>
        <translation>el destinatario «%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <location filename="../src/messaging/bulletin_text.cpp" line="+7"/>
        <source>The bulletin has no text</source>
        <translation>El boletín no tiene texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bulletin is %1 bytes long; at most %2 fit</source>
        <translation>El boletín ocupa %1 bytes; caben como máximo %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold &quot;{&quot;</source>
        <translation>Un boletín no puede contener «{»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A bulletin cannot hold &quot;|&quot; or &quot;~&quot;</source>
        <translation>Un boletín no puede contener «|» ni «~»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold control characters</source>
        <translation>Un boletín no puede contener caracteres de control</translation>
    </message>
    <message>
        <location filename="../src/messaging/group_calls.cpp" line="+18"/>
        <source>the call is empty</source>
        <translation>el indicativo está vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is longer than 9 characters</source>
        <translation>%1 tiene más de 9 caracteres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds &quot;%2&quot;: only letters, digits and &quot;-&quot; may be used</source>
        <translation>%1 contiene «%2»: solo se admiten letras, dígitos y «-»</translation>
    </message>
    <message>
        <location filename="../src/messaging/contact.h" line="+22"/>
        <source>Unable to add a contact without a callsign</source>
        <translation>No se puede añadir un contacto sin indicativo</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="-32"/>
        <source>No Contact Selected</source>
        <translation>Ningún contacto seleccionado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Aborted Delete Contact %1</source>
        <translation>Eliminación del contacto %1 cancelada</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-62"/>
        <source>That message is no longer waiting</source>
        <translation>Ese mensaje ya no está pendiente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>That message cannot be sent again</source>
        <translation>Ese mensaje no se puede reenviar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Messages to %1 go by %2</source>
        <translation>Los mensajes a %1 van por %2</translation>
    </message>
</context>
</TS>
