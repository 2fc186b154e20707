<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about_box.cpp" line="+27"/>
        <source>About Tarnby</source>
        <translation>Sobre o Tarnby</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Written by the Tarnby developers</source>
        <translation>Escrito pelos desenvolvedores do Tarnby</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The guide: Help &gt; Help (F1)</source>
        <translation>O guia: Ajuda &gt; Ajuda (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual, and how to report a problem: README.md</source>
        <translation>Manual, e como relatar um problema: README.md</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A messenger for licensed radio amateurs</source>
        <translation>Um mensageiro para radioamadores licenciados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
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
        <translation>Licença: nenhuma declarada ainda; todos os direitos reservados aos autores</translation>
    </message>
</context>
<context>
    <name>ArchiveTableModel</name>
    <message>
        <location filename="../src/ui/archive_table_model.cpp" line="+94"/>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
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
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>ArchiveViewer</name>
    <message>
        <location filename="../src/ui/archive_viewer.cpp" line="+26"/>
        <source>Message Archive</source>
        <translation>Histórico de mensagens</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Messages Sent And Received</source>
        <translation>Mensagens enviadas e recebidas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search call signs and text</source>
        <translation>Buscar indicativos e texto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cannot read the archive %1: %2</source>
        <translation>Não foi possível ler o histórico %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The archive is too large to show whole: these are its newest %Ln messages.</source>
        <translation>
            <numerusform>O histórico é grande demais para mostrar inteiro: esta é a mensagem mais recente (%Ln).</numerusform>
            <numerusform>O histórico é grande demais para mostrar inteiro: estas são as %Ln mensagens mais recentes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulletinBoardView</name>
    <message>
        <location filename="../src/ui/bulletin_board_view.cpp" line="+28"/>
        <source>Bulletins</source>
        <translation>Boletins</translation>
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
            <numerusform>Texto, no máximo %n byte</numerusform>
            <numerusform>Texto, no máximo %n bytes</numerusform>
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
        <translation>&amp;Cancelar repetições</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups shown: * for all, or names such as WX, SKY; empty for none. Bulletins to everyone always show.</source>
        <translation>Grupos mostrados: * para todos, ou nomes como WX, SKY; vazio para nenhum. Boletins para todos sempre aparecem.</translation>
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
            <numerusform>&amp;Boletins (%n novo)</numerusform>
            <numerusform>&amp;Boletins (%n novos)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Bulletins</source>
        <translation>&amp;Boletins</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No bulletin of yours is repeated as &quot;%1&quot;</source>
        <translation>Nenhum boletim seu é repetido como &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>BulletinTableModel</name>
    <message>
        <location filename="../src/ui/bulletin_table_model.cpp" line="+60"/>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bulletin</source>
        <translation>Boletim</translation>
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
        <translation>Próximo envio</translation>
    </message>
</context>
<context>
    <name>ConversationDelegate</name>
    <message>
        <location filename="../src/ui/conversation_view.cpp" line="+244"/>
        <source> to </source>
        <extracomment>between the sender and the addressee of one&apos;s own line</extracomment>
        <translation> para </translation>
    </message>
</context>
<context>
    <name>ConversationModel</name>
    <message>
        <location filename="../src/ui/conversation_model.cpp" line="+152"/>
        <source>%1 to %2: %3</source>
        <extracomment>one&apos;s own line in a conversation: sender, addressee, text</extracomment>
        <translation>%1 para %2: %3</translation>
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
        <translation>%1, de %2 para %3</translation>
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
        <translation>Ajuda do Tarnby</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window.cpp" line="+63"/>
        <source>%1 Pending Outbound Messages</source>
        <extracomment>%1 is the count, written with three digits (&quot;004&quot;)</extracomment>
        <translation>
            <numerusform>%1 mensagem de saída aguardando</numerusform>
            <numerusform>%1 mensagens de saída aguardando</numerusform>
        </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Conversations</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All messages, and the stations that wrote to you and are no contact</source>
        <translation>Todas as mensagens e as estações que escreveram para você e não são contatos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to contacts</source>
        <translation>Adicionar aos contatos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the chosen station to your contacts</source>
        <translation>Adicionar a estação escolhida aos seus contatos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My Contacts</source>
        <translation>Meus contatos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a contact</source>
        <translation>Adicionar um contato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected contact</source>
        <translation>Excluir o contato selecionado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Compose Message</source>
        <translation>Escrever mensagem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My Messages Received</source>
        <translation>Minhas mensagens recebidas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect Status</source>
        <translation>Status da conexão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connection indicator</source>
        <translation>Indicador de conexão</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Archive</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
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
        <translation>Não conectado</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_compose.cpp" line="+19"/>
        <source>Send to ?</source>
        <translation>Enviar para ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send to %1 (%2)</source>
        <extracomment>%1 is the contact&apos;s call sign, %2 its name</extracomment>
        <translation>Enviar para %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to %1</source>
        <translation>Enviar para %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select a contact from the &apos; My Contacts &apos; list first</source>
        <translation>Escolha primeiro um contato na lista &quot;Meus contatos&quot;</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="+31"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+198"/>
        <source>Add Contact</source>
        <translation>Adicionar contato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Callsign</source>
        <translation>Digite o indicativo</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+0"/>
        <source>Enter Name</source>
        <translation>Digite o nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Photo FileName (without the path just the filename)</source>
        <translation>Nome do arquivo da foto (só o nome, sem a pasta)</translation>
    </message>
    <message>
        <source>No Contact Selected</source>
        <translation type="vanished">Nenhum contato selecionado</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete Contact %1 ?</source>
        <translation>Excluir o contato %1?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Contact</source>
        <translation>Excluir contato</translation>
    </message>
    <message>
        <source>Aborted Delete Contact %1</source>
        <translation type="vanished">Exclusão do contato %1 cancelada</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No picture</source>
        <translation>Sem foto</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-148"/>
        <source>Double-click a received line, or press Ctrl+R, to reply to its sender</source>
        <translation>Clique duas vezes em uma linha recebida, ou pressione Ctrl+R, para responder ao remetente</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>Tarnby (%n unread)</source>
        <translation>
            <numerusform>Tarnby (%n não lida)</numerusform>
            <numerusform>Tarnby (%n não lidas)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All</source>
        <extracomment>the entry of the conversations list that shows every message</extracomment>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Reply to %1</source>
        <translation>Responder a %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel sending</source>
        <translation>Cancelar envio</translation>
    </message>
    <message>
        <source>That message is no longer waiting</source>
        <translation type="vanished">Essa mensagem não está mais aguardando</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send again</source>
        <translation>Enviar de novo</translation>
    </message>
    <message>
        <source>That message cannot be sent again</source>
        <translation type="vanished">Essa mensagem não pode ser enviada de novo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add %1 to contacts</source>
        <translation>Adicionar %1 aos contatos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path on the radio</source>
        <translation>Caminho no rádio</translation>
    </message>
    <message>
        <source>Messages to %1 go by %2</source>
        <translation type="vanished">Mensagens para %1 vão por %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UNPROTO (%1)</source>
        <translation>UNPROTO (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direct (no digipeaters)</source>
        <translation>Direto (sem digipeaters)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom: %1...</source>
        <translation>Personalizado: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path to %1</source>
        <translation>Caminho para %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digipeaters, comma-separated (such as WIDE1-1):</source>
        <translation>Digipeaters, separados por vírgula (por exemplo WIDE1-1):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send once, no ack expected</source>
        <translation>Enviar uma vez, sem esperar ack</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_keyboard.cpp" line="+23"/>
        <source>%1 (Ctrl+N)</source>
        <translation>%1 (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Delete in the list)</source>
        <translation>%1 (Delete na lista)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the message (Ctrl+Enter)</source>
        <translation>Enviar a mensagem (Ctrl+Enter)</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_nets.cpp" line="+16"/>
        <source>&amp;Nets</source>
        <translation>&amp;Rodadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join a &amp;tactical chat...</source>
        <translation>Entrar em um chat &amp;tático...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nets...</source>
        <translation>&amp;Rodadas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to a &amp;service</source>
        <translation>Escrever para um &amp;serviço</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write: %1</source>
        <translation>Escreva: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The tactical call of the chat (1 to 9 letters, digits or &quot;-&quot;, such as MYCLUB-NET). Messages to it are shown, never acked:</source>
        <translation>O indicativo tático do chat (1 a 9 letras, dígitos ou &quot;-&quot;, por exemplo MYCLUB-NET). As mensagens para ele são mostradas, nunca confirmadas com ack:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Join a tactical chat</source>
        <translation>Entrar em um chat tático</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Stop ignoring %1</source>
        <translation>Parar de ignorar %1</translation>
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
        <translation>Rodadas</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Join a net...</source>
        <translation>Entrar em uma rodada...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (net on %2)</source>
        <comment>a net&apos;s group and its group server</comment>
        <translation>%1 (rodada em %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (tactical call)</source>
        <translation>%1 (indicativo tático)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-click to join through %1</source>
        <translation>Clique duas vezes para entrar por %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your greeting to %1 (it goes out as &quot;CQ %1 ...&quot;):</source>
        <translation>Sua saudação para %1 (sai como &quot;CQ %1 ...&quot;):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join %1</source>
        <translation>Entrar em %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The group to join on %1:</source>
        <translation>O grupo em que entrar em %1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join a net</source>
        <translation>Entrar em uma rodada</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>With AGW and Internet: how the copies of a message leave. A link that is down never takes one: the other carries everything.</source>
        <translation>Com AGW e Internet: como saem as cópias de uma mensagem. Um link fora do ar não leva nenhuma: o outro leva tudo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize on start-up</source>
        <translation>Minimizar ao iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telnet Enabled</source>
        <translation>Telnet ativado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>por exemplo MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls whose messages you see in a group conversation, comma separated. Messages to them are never acked, and yours to them go out once, unnumbered.</source>
        <translation>Indicativos táticos cujas mensagens você vê numa conversa de grupo, separados por vírgula. Mensagens para eles nunca recebem ack, e as suas saem uma só vez, sem número.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the TNC&apos;s own</source>
        <translation>o do TNC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full duplex</source>
        <translation>Full duplex</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browser Page Enabled</source>
        <translation>Página no navegador ativada</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>PEM file, for HTTPS</source>
        <translation>Arquivo PEM, para HTTPS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>such as 49.0583,-72.0292 or FN31pr</source>
        <translation>por exemplo 49.0583,-72.0292 ou FN31pr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The window speaks it from its next start.</source>
        <translation>A janela passa a usá-lo a partir da próxima inicialização.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>host:port, empty: off</source>
        <translation>host:porta, vazio: desligado</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto Setup</source>
        <translation>Configuração automática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Type</source>
        <translation>Tipo de comunicação</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send Path</source>
        <translation>Via de envio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>Hora do dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tactical Calls</source>
        <translation>Indicativos táticos</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+42"/>
        <source>IP/Host Name</source>
        <translation>IP/Nome do host</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+6"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Port to TX On</source>
        <translation>Porta de transmissão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KISS TNC</source>
        <translation>TNC KISS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial Device</source>
        <translation>Dispositivo serial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Speed</source>
        <translation>Velocidade serial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TNC Port to TX On</source>
        <translation>Porta do TNC para transmissão</translation>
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
        <translation>Acesso remoto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Username</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browser Port</source>
        <translation>Porta do navegador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Key</source>
        <translation>Chave privada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internet APRS Server</source>
        <translation>Servidor APRS na Internet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Validation Code </source>
        <translation>Código de validação </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter Param</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beacon</source>
        <translation>Beacon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio.</source>
        <translation>Sem posição o Tarnby não envia beacon, e os iGates param de repassar para você, pelo rádio, as mensagens do APRS-IS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambiguity (0-4)</source>
        <translation>Ambiguidade (0-4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status text</source>
        <translation>Texto de status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A sound-card modem such as Dire Wolf: KISS over TCP (or AGW). A hardware TNC on USB or Bluetooth: KISS over a serial line. A LoRa APRS iGate: KISS over TCP.</source>
        <translation>Um modem de placa de som como o Dire Wolf: KISS via TCP (ou AGW). Um TNC físico em USB ou Bluetooth: KISS via porta serial. Um iGate LoRa APRS: KISS via TCP.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW or KISS over TCP for Dire Wolf, KISS over a serial line for a TNC on USB or Bluetooth, Internet for an APRS-IS server) and fill in its panel, then press Save Settings.</source>
        <translation>Bem-vindo ao Tarnby. Digite seu indicativo, escolha o Tipo de comunicação (AGW ou KISS via TCP para o Dire Wolf, KISS via porta serial para um TNC em USB ou Bluetooth, Internet para um servidor APRS-IS), preencha o painel correspondente e pressione Salvar configurações.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>While the password is the built-in one, the console and the browser page answer this computer only. Choose your own to reach them from others.</source>
        <translation>Enquanto a senha for a padrão, o console e a página no navegador só atendem este computador. Escolha a sua para acessá-los de outros.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the page on a phone at %1</source>
        <extracomment>%1 is the page&apos;s address, or several joined by &quot; or &quot;</extracomment>
        <translation>Abra a página num celular em %1</translation>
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
        <translation>Impressão digital SHA-256 do certificado: %1</translation>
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
            <numerusform>(%n não lida) %1</numerusform>
            <numerusform>(%n não lidas) %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../src/base/aprs_is_port_hint.h" line="+8"/>
        <source>Port 23 sends the whole world&apos;s traffic and ignores a filter; choose 14580 with a filter such as m/50 to get your messages and the stations around you.</source>
        <translation>A porta 23 envia o tráfego do mundo inteiro e ignora o filtro; escolha 14580 com um filtro como m/50 para receber suas mensagens e as estações ao seu redor.</translation>
    </message>
    <message>
        <location filename="../src/base/setting_schema.cpp" line="+19"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet APRS Server</source>
        <translation>Servidor APRS na Internet</translation>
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
        <translation>Acesso remoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletin groups</source>
        <translation>Grupos de boletins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nets</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beacon</source>
        <translation>Beacon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kept by the program</source>
        <translation>Mantido pelo programa</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP</source>
        <translation>KISS via TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line</source>
        <translation>KISS via porta serial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP and Internet</source>
        <translation>KISS via TCP e Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line and Internet</source>
        <translation>KISS via porta serial e Internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>24-hour (15:04)</source>
        <translation>24 horas (15:04)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12-hour (3:04 PM)</source>
        <translation>12 horas (3:04 PM)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Radio first, then APRS-IS (RF_FIRST)</source>
        <translation>Primeiro o rádio, depois o APRS-IS (RF_FIRST)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio only (RF_ONLY)</source>
        <translation>Só rádio (RF_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APRS-IS only (INTERNET_ONLY)</source>
        <translation>Só APRS-IS (INTERNET_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio and APRS-IS for every copy (BOTH)</source>
        <translation>Rádio e APRS-IS para cada cópia (BOTH)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable (tent)</source>
        <translation>Portátil (barraca)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handheld (person)</source>
        <translation>Portátil de mão (pessoa)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Communication Type</source>
        <translation>Tipo de comunicação</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as G4XYZ or G4XYZ-7</source>
        <translation>por exemplo G4XYZ ou G4XYZ-7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGW IP/Host Name</source>
        <translation>IP/Nome do host do AGW</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AGW Port</source>
        <translation>Porta do AGW</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port to TX On</source>
        <translation>Porta de transmissão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a radio port from 1 to 256</source>
        <translation>uma porta de rádio de 1 a 256</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the engine&apos;s radio port, counted from 1</source>
        <translation>a porta de rádio do programa AGW, contada a partir de 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC IP/Host Name</source>
        <translation>IP/Nome do host do TNC KISS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>KISS TNC Port</source>
        <translation>Porta do TNC KISS</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KISS Serial Device</source>
        <translation>Dispositivo serial KISS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as /dev/ttyUSB0, /dev/rfcomm0 or COM3</source>
        <translation>por exemplo /dev/ttyUSB0, /dev/rfcomm0 ou COM3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS Serial Speed</source>
        <translation>Velocidade serial KISS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a speed in bits per second from 300 to 921600</source>
        <translation>uma velocidade em bits por segundo de 300 a 921600</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits per second</source>
        <translation>bits por segundo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC Port to TX On</source>
        <translation>Porta do TNC KISS para transmissão</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a TNC port from 0 to 15</source>
        <translation>uma porta do TNC de 0 a 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the TNC&apos;s port, counted from 0</source>
        <translation>a porta do TNC, contada a partir de 0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TX Delay</source>
        <translation>KISS TX Delay</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>empty or a whole number from 0 to 255 (steps of 10 ms)</source>
        <translation>vazio ou um número inteiro de 0 a 255 (passos de 10 ms)</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>steps of 10 ms; empty: the TNC&apos;s own</source>
        <translation>passos de 10 ms; vazio: o do TNC</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>KISS Persistence</source>
        <translation>KISS Persistence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty or a whole number from 0 to 255</source>
        <translation>vazio ou um número inteiro de 0 a 255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 255, such as 63; empty: the TNC&apos;s own</source>
        <translation>0 a 255, por exemplo 63; vazio: o do TNC</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KISS Slot Time</source>
        <translation>KISS Slot Time</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS TX Tail</source>
        <translation>KISS TX Tail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS Full Duplex</source>
        <translation>KISS Full Duplex</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server IP/Host Name</source>
        <translation>IP/Nome do host do servidor APRS na Internet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server Port</source>
        <translation>Porta do servidor APRS na Internet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Validation Code</source>
        <translation>Código de validação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-1 (none) or the pass code of your call sign, a whole number from 0 to 32767</source>
        <translation>-1 (nenhum) ou o passcode do seu indicativo, um número inteiro de 0 a 32767</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-1 for none</source>
        <translation>-1 para nenhum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as m/50</source>
        <translation>por exemplo m/50</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize on start-up</source>
        <translation>Minimizar ao iniciar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Username</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telnet Port</source>
        <translation>Porta do Telnet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Telnet Enabled</source>
        <translation>Telnet ativado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Browser Page Enabled</source>
        <translation>Página no navegador ativada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Browser Port</source>
        <translation>Porta do navegador</translation>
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
        <translation>Arquivo PEM, para HTTPS</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Private Key</source>
        <translation>Chave privada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send Path</source>
        <translation>Via de envio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tactical Calls</source>
        <translation>Indicativos táticos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>por exemplo MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next message number</source>
        <translation>Próximo número de mensagem</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digipeater Path</source>
        <translation>Caminho de digipeaters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>such as WIDE1-1,WIDE2-1</source>
        <translation>por exemplo WIDE1-1,WIDE2-1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Register as a UI-View32 add-on</source>
        <translation>Registrar como complemento do UI-View32</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Groups to show</source>
        <translation>Grupos a mostrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as WX,CLUB; * for all</source>
        <translation>por exemplo WX,CLUB; * para todos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group server</source>
        <translation>Servidor de grupos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nets joined</source>
        <translation>Rodadas em que você entrou</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ignored stations</source>
        <translation>Estações ignoradas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Other host names of the page</source>
        <translation>Outros nomes de host da página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a reverse proxy&apos;s, such as shack.example.org</source>
        <translation>os de um proxy reverso, por exemplo shack.example.org</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio. Such as 49.0583,-72.0292 or FN31pr</source>
        <translation>Sem posição o Tarnby não envia beacon, e os iGates param de repassar para você, pelo rádio, as mensagens do APRS-IS. Por exemplo 49.0583,-72.0292 ou FN31pr</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beacon comment</source>
        <translation>Comentário do beacon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at most 43 characters</source>
        <translation>no máximo 43 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position ambiguity</source>
        <translation>Ambiguidade da posição</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>digits of the position blanked, for privacy: 0 none, 4 about 60 nautical miles</source>
        <translation>dígitos da posição apagados, por privacidade: 0 nenhum, 4 cerca de 60 milhas náuticas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status text</source>
        <translation>Texto de status</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sent beside the beacon; at most 62 characters</source>
        <translation>enviado junto com o beacon; no máximo 62 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>host:port of a running gpsd, such as localhost:2947: its fix stands in for the position above</source>
        <translation>host:porta de um gpsd em execução, por exemplo localhost:2947: a posição dele substitui a posição acima</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time of day</source>
        <translation>Hora do dia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the window speaks it from its next start; empty follows the system&apos;s language</source>
        <translation>a janela passa a usá-lo na próxima inicialização; vazio segue o idioma do sistema</translation>
    </message>
    <message>
        <location filename="../src/messaging/position_report.cpp" line="+113"/>
        <source>%1 must be latitude and longitude in decimal degrees (such as 49.0583,-72.0292) or a Maidenhead locator of 6 or 8 characters (such as FN31pr) (it reads &quot;%2&quot;).</source>
        <translation>%1 deve ser latitude e longitude em graus decimais (por exemplo 49.0583,-72.0292) ou um localizador Maidenhead de 6 ou 8 caracteres (por exemplo FN31pr) (está &quot;%2&quot;).</translation>
    </message>
    <message>
        <location filename="../src/station/archive_writer.cpp" line="+38"/>
        <source>Cannot write the archive %1: %2 (%3 record(s) kept to write later)</source>
        <translation>Não foi possível gravar o histórico %1: %2 (%3 registro(s) guardado(s) para gravar depois)</translation>
    </message>
    <message>
        <location filename="../src/station/contact_book.cpp" line="+17"/>
        <source>Maximum Contacts Reached, Unable to add %1</source>
        <translation>Limite de contatos atingido, não é possível adicionar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has already been added</source>
        <translation>%1 já foi adicionado</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the contacts to %1: %2 (the file is left as it was; the contacts are kept and saved at the next chance)</source>
        <translation>Não foi possível salvar os contatos em %1: %2 (o arquivo ficou como estava; os contatos são mantidos e salvos na próxima oportunidade)</translation>
    </message>
    <message>
        <location filename="../src/station/conversation_paths.cpp" line="+35"/>
        <source>A path is UNPROTO, DIRECT or 1 to 8 digipeater addresses separated by commas, such as WIDE1-1,WIDE2-1 (it reads &quot;%1&quot;).</source>
        <translation>Um caminho é UNPROTO, DIRECT ou de 1 a 8 endereços de digipeater separados por vírgulas, como WIDE1-1,WIDE2-1 (está &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/station/message_desk.cpp" line="+367"/>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>No conversation to set a path for.</source>
        <translation>Nenhuma conversa para definir um caminho.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many conversations have a path of their own.</source>
        <translation>Conversas demais têm um caminho próprio.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../src/station/message_desk.cpp" line="+31"/>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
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
        <translation>Nenhum digipeater ou iGate repete esta estação há 30 minutos: as mensagens do APRS-IS podem não chegar mais a ela pelo rádio</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 just now</source>
        <translation>%1 agora mesmo</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 %n min ago</source>
        <translation>
            <numerusform>%1 há %n min</numerusform>
            <numerusform>%1 há %n min</numerusform>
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
        <translation>Link do APRS-IS fora do ar: enviando só pelo rádio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio link down: sending through APRS-IS only</source>
        <translation>Link de rádio fora do ar: enviando só pelo APRS-IS</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>UI-View32 is not attached: the message to %1 was not sent</source>
        <translation>O UI-View32 não está conectado: a mensagem para %1 não foi enviada</translation>
    </message>
    <message>
        <location filename="../src/station/message_desk.cpp" line="-356"/>
        <source>Max Pending Messages Reached</source>
        <translation>Limite de mensagens aguardando atingido</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Not sent: no transport is chosen (COMMS_TYPE %1). Choose AGW, KISS, Internet or UI-View32 in the settings.</source>
        <translation>Não enviada: nenhum link escolhido (COMMS_TYPE %1). Escolha AGW, KISS, Internet ou UI-View32 nas configurações.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: set your call sign (HOME_CALLSIGN) in the settings first (messages from NOCALL are dropped by servers and may not go on the air)</source>
        <translation>Não enviada: defina primeiro seu indicativo (HOME_CALLSIGN) nas configurações (mensagens de NOCALL são descartadas pelos servidores e podem não ir ao ar)</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/station/outgoing.cpp" line="+69"/>
        <location filename="../src/transport/agw/agw_link.cpp" line="+188"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+79"/>
        <source>Not sent: %1</source>
        <translation>Não enviada: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Not connected: the message to %1 leaves when the link is back</source>
        <translation>Não conectado: a mensagem para %1 sai quando o link voltar</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/station/outgoing.cpp" line="-4"/>
        <location filename="../src/station/station_nets.cpp" line="+118"/>
        <source>Nothing to send</source>
        <translation>Nada para enviar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Not sent to %1: %2</source>
        <translation>Não enviada para %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not connected</source>
        <translation>não conectado</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1: the message to %2 waits for its next sending</source>
        <translation>%1: a mensagem para %2 aguarda o próximo envio</translation>
    </message>
    <message numerus="yes">
        <location line="+117"/>
        <source>%1: %n damaged line(s) left out</source>
        <translation>
            <numerusform>%1: %n linha danificada omitida</numerusform>
            <numerusform>%1: %n linhas danificadas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/outgoing.cpp" line="+7"/>
        <source>Not sent: the addressee &quot;%1&quot; holds &quot;|&quot;, &quot;~&quot; or &quot;{&quot;, which the message line reserves</source>
        <translation>Não enviada: o destinatário &quot;%1&quot; contém &quot;|&quot;, &quot;~&quot; ou &quot;{&quot;, que a linha da mensagem reserva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sent: %1 is your own call sign</source>
        <translation>Não enviada: %1 é o seu próprio indicativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is nobody&apos;s call sign</source>
        <translation>Não enviada: %1 não é indicativo de ninguém</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is no bulletin addressee (BLN0-BLN9, BLNA-BLNZ, or a digit and a group of letters and digits: BLN1WX)</source>
        <translation>Não enviada: %1 não é destinatário de boletim (BLN0-BLN9, BLNA-BLNZ, ou um dígito e um grupo de letras e dígitos: BLN1WX)</translation>
    </message>
    <message>
        <location filename="../src/station/settings_checks.cpp" line="+34"/>
        <source>%1 must be a whole number from 1 to %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 deve ser um número inteiro de 1 a %2 (está &quot;%3&quot;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: enter a host name or an IP address.</source>
        <translation>%1 está vazio: digite um nome de host ou um endereço IP.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 &quot;%2&quot; is not a host name or an IP address (letters, digits, hyphens and dots only, such as rotate.aprs2.net or 127.0.0.1).</source>
        <translation>%1 &quot;%2&quot; não é um nome de host nem um endereço IP (só letras, dígitos, hífens e pontos, por exemplo rotate.aprs2.net ou 127.0.0.1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7.</source>
        <translation>O indicativo está vazio: digite seu indicativo, por exemplo G4XYZ ou G4XYZ-7.</translation>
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
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 must be %2.</source>
        <translation>%1 deve ser %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must be %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 deve ser %2 (está &quot;%3&quot;).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 must be empty or a host and a port, such as localhost:2947 (it reads &quot;%2&quot;).</source>
        <translation>%1 deve estar vazio ou ser um host e uma porta, por exemplo localhost:2947 (está &quot;%2&quot;).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 must be one of %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 deve ser um de %2 (está &quot;%3&quot;).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 must be one of %2, spelled so (it reads &quot;%3&quot;).</source>
        <translation>%1 deve ser um de %2, escrito assim (está &quot;%3&quot;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 must be true or false (it reads &quot;%2&quot;).</source>
        <translation>%1 deve ser true ou false (está &quot;%2&quot;).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be empty.</source>
        <translation>%1 não pode ficar vazio.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tactical calls: %1.</source>
        <translation>Indicativos táticos: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls: %1 is a service (%2), not a tactical call.</source>
        <translation>Indicativos táticos: %1 é um serviço (%2), não um indicativo tático.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tactical calls: %1 is your own call sign.</source>
        <translation>Indicativos táticos: %1 é o seu próprio indicativo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: nets all over the world use such names, so their traffic will show up here too. A name of your own net&apos;s (such as MYCLUB-NET) keeps the chat yours.</source>
        <translation>%1: rodadas do mundo inteiro usam nomes assim, então o tráfego delas também vai aparecer aqui. Um nome da sua própria rodada (por exemplo MYCLUB-NET) mantém o chat só seu.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the file %2 does not exist.</source>
        <translation>%1: o arquivo %2 não existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 is a folder, not a file.</source>
        <translation>%1: %2 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the file %2 cannot be read: %3.</source>
        <translation>%1: o arquivo %2 não pode ser lido: %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds a control character (such as a line break).</source>
        <translation>%1 contém um caractere de controle (por exemplo uma quebra de linha).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a setting of tarnby.ini.</source>
        <translation>%1 não é uma configuração do tarnby.ini.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>HOME_CALLSIGN %1 does not suit COMMS_TYPE %2: %3</source>
        <translation>HOME_CALLSIGN %1 não serve para COMMS_TYPE %2: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The browser page&apos;s certificate and key go together (%1, %2): name both PEM files for HTTPS, or neither for plain HTTP.</source>
        <translation>O certificado e a chave da página no navegador andam juntos (%1, %2): indique os dois arquivos PEM para HTTPS, ou nenhum para HTTP simples.</translation>
    </message>
    <message>
        <location filename="../src/station/settings_store.cpp" line="+57"/>
        <source>Cannot create the settings file %1: %2</source>
        <translation>Não foi possível criar o arquivo de configurações %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Não foi possível criar o arquivo de configurações %1: %2 (o arquivo ficou como estava; a alteração é mantida e gravada na próxima oportunidade)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Não foi possível ler o arquivo de configurações %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Não foi possível ler o arquivo de configurações %1: %2 (o arquivo ficou como estava; a alteração é mantida e gravada na próxima oportunidade)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Não foi possível gravar o arquivo de configurações %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>Não foi possível gravar o arquivo de configurações %1: %2 (o arquivo ficou como estava; a alteração é mantida e gravada na próxima oportunidade)</translation>
    </message>
    <message>
        <location filename="../src/station/setup_needed.cpp" line="+15"/>
        <source>your call sign (HOME_CALLSIGN is %1) and the link (COMMS_TYPE is NONE)</source>
        <translation>seu indicativo (HOME_CALLSIGN é %1) e o link (COMMS_TYPE é NONE)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your call sign (HOME_CALLSIGN is %1)</source>
        <translation>seu indicativo (HOME_CALLSIGN é %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link (COMMS_TYPE is NONE)</source>
        <translation>o link (COMMS_TYPE é NONE)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings needed: %1. Stop Tarnby and run tarnby --set %2 (add --data-dir DIR when the station runs with one), or set them on the browser page when WEB_ENABLED=true</source>
        <translation>Configurações necessárias: %1. Pare o Tarnby e execute tarnby --set %2 (acrescente --data-dir DIR quando a estação usa uma), ou defina-as na página no navegador quando WEB_ENABLED=true</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup needed: set %1 on the browser page&apos;s Setup, in the window&apos;s Setup, or with tarnby --set KEY=VALUE on the station&apos;s computer</source>
        <translation>Configuração necessária: defina %1 nas Configurações da página no navegador, nas Configurações da janela, ou com tarnby --set KEY=VALUE no computador da estação</translation>
    </message>
    <message>
        <location filename="../src/station/station_bulletins.cpp" line="+49"/>
        <source>Bulletins cannot be sent through UI-View32</source>
        <translation>Boletins não podem ser enviados pelo UI-View32</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No transport is configured to send bulletins through</source>
        <translation>Nenhum link configurado para enviar boletins</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is no bulletin id: 0-9 or A-Z, or a digit and a group of up to 5 characters (1WX)</source>
        <translation>&quot;%1&quot; não é id de boletim: 0-9 ou A-Z, ou um dígito e um grupo de até 5 caracteres (1WX)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 bulletins are being repeated already: cancel one first</source>
        <translation>%1 boletins já estão sendo repetidos: cancele um primeiro</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bulletin %1 not sent: no connection</source>
        <translation>Boletim %1 não enviado: sem conexão</translation>
    </message>
    <message>
        <location filename="../src/station/station_nets.cpp" line="-70"/>
        <source>Listening to the tactical call %1</source>
        <translation>Ouvindo o indicativo tático %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not a tactical call you listen to</source>
        <translation>%1 não é um indicativo tático que você ouve</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No longer listening to the tactical call %1</source>
        <translation>Não ouvindo mais o indicativo tático %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not sent: a post to %1 must fit in one message (67 characters with &quot;CQ %1 &quot;)</source>
        <translation>Não enviada: uma publicação em %1 deve caber em uma mensagem (67 caracteres com &quot;CQ %1 &quot;)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not joined: %1</source>
        <translation>Não foi possível entrar: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is not a net you joined</source>
        <translation>%1 não é uma rodada em que você entrou</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not ignored: %1</source>
        <translation>Não foi possível ignorar: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignoring %1: its messages are acked but not shown</source>
        <translation>Ignorando %1: as mensagens dele recebem ack, mas não são mostradas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not ignored</source>
        <translation>%1 não está sendo ignorado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No longer ignoring %1</source>
        <translation>%1 não é mais ignorado</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Ignored: %n messages</source>
        <translation>
            <numerusform>Ignoradas: %n mensagem</numerusform>
            <numerusform>Ignoradas: %n mensagens</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/station_settings.cpp" line="+37"/>
        <source>Settings saved: the link and remote access started again with the new settings</source>
        <translation>Configurações salvas: o link e o acesso remoto reiniciaram com as novas configurações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: the link started again with the new settings</source>
        <translation>Configurações salvas: o link reiniciou com as novas configurações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: remote access started again with the new settings</source>
        <translation>Configurações salvas: o acesso remoto reiniciou com as novas configurações</translation>
    </message>
    <message>
        <location filename="../src/station/text_lines.cpp" line="+37"/>
        <source>Delivered to %1: %2</source>
        <translation>Entregue a %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Ack Received: %1&gt; %2</source>
        <translation>Nenhum ack recebido: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: %1&gt; %2</source>
        <translation>Cancelada: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rejected by %1: %2</source>
        <translation>Rejeitada por %1: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>waiting (sent once)</source>
        <translation>aguardando (enviada uma vez)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>waiting (%n tries)</source>
        <translation>
            <numerusform>aguardando (%n tentativa)</numerusform>
            <numerusform>aguardando (%n tentativas)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>delivered %1</source>
        <translation>entregue %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not delivered: No Ack Received</source>
        <translation>não entregue: nenhum ack recebido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>rejeitada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_link.cpp" line="-148"/>
        <source>AGW link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Link AGW não iniciado: HOME_CALLSIGN: %1; corrija nas configurações</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>AGW_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>AGW_PORT &quot;%1&quot; não é um número de porta TCP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reconnecting to the AGW engine at %1</source>
        <translation>Reconectando ao programa AGW em %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Connected to the AGW engine at %1</source>
        <translation>Conectado ao programa AGW em %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>AGW stream out of step (a frame of %1 data bytes): connection dropped, reconnecting</source>
        <translation>Fluxo AGW fora de sincronia (um quadro de %1 bytes de dados): conexão derrubada, reconectando</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: nothing is sent until it is corrected in the settings</source>
        <translation>%1: nada é enviado até que seja corrigido nas configurações</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AGW_TX_PORT %1 is above the %2 radio port(s) the AGW engine reports</source>
        <translation>AGW_TX_PORT %1 está acima da(s) %2 porta(s) de rádio que o programa AGW informa</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not sent: no connection to the AGW engine at %1</source>
        <translation>Não enviada: sem conexão com o programa AGW em %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AGW engine at %1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>O programa AGW em %1 não lê nada do que é enviado (%2 KiB aguardam gravação): conexão derrubada, reconectando</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_send_checks.cpp" line="+12"/>
        <source>AGW_TX_PORT &quot;%1&quot; is not a radio port from 1 to 256: sending on radio port 1</source>
        <translation>AGW_TX_PORT &quot;%1&quot; não é uma porta de rádio de 1 a 256: enviando na porta de rádio 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="-174"/>
        <source>Not sent: HOME_CALLSIGN: %1</source>
        <translation>Não enviada: HOME_CALLSIGN: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_link.cpp" line="+65"/>
        <source>APRS Server not connected: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Servidor APRS não conectado: HOME_CALLSIGN: %1; corrija nas configurações</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server port &quot;%1&quot; is not a number from 1 to 65535: correct it in the settings</source>
        <translation>A porta do servidor APRS &quot;%1&quot; não é um número de 1 a 65535: corrija nas configurações</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not sent: the APRS server does not pass on messages from an unverified log-on. Set the passcode (validation code, NET_VALIDATION_CODE) for your call sign in the settings.</source>
        <translation>Não enviada: o servidor APRS não repassa mensagens de um acesso não verificado. Defina o passcode (código de validação, NET_VALIDATION_CODE) do seu indicativo nas configurações.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connected to APRS Server %1:%2</source>
        <translation>Conectado ao servidor APRS %1:%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not sent to the APRS Server: a line of %1 bytes is longer than the %2 bytes a server takes</source>
        <translation>Não enviada ao servidor APRS: uma linha de %1 bytes é maior que os %2 bytes que um servidor aceita</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server Connection dropped: the server reads nothing of what is sent (%1 KiB wait to be written)</source>
        <translation>Conexão com o servidor APRS derrubada: o servidor não lê nada do que é enviado (%1 KiB aguardam gravação)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not sent: not connected to the APRS Server</source>
        <translation>Não enviada: não conectado ao servidor APRS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to APRS Server: the message waits for the link to come back</source>
        <translation>Não conectado ao servidor APRS: a mensagem aguarda o link voltar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not sent to the APRS Server</source>
        <translation>Não enviada ao servidor APRS</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1: nothing received for %2</source>
        <translation>%1: nada recebido há %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1; trying again in %2</source>
        <translation>%1; tentando de novo em %2</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_logon_reply.cpp" line="+36"/>
        <source>APRS Server: %1. Messages you send will not be relayed: set the validation code for your call sign (NET_VALIDATION_CODE) in the settings.</source>
        <translation>Servidor APRS: %1. As mensagens que você enviar não serão repassadas: defina o código de validação do seu indicativo (NET_VALIDATION_CODE) nas configurações.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APRS Server: %1</source>
        <translation>Servidor APRS: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/connection_words.cpp" line="+6"/>
        <source>%1 Connection refused by %2</source>
        <translation>%1: conexão recusada por %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Connection Lost</source>
        <translation>%1: conexão perdida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Connection Error: %2</source>
        <translation>%1: erro de conexão: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+2"/>
        <source>Not sent: UNPROTO path: %1</source>
        <translation>Não enviada: caminho UNPROTO: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>KISS_TX_PORT &quot;%1&quot; is not a TNC port from 0 to 15: sending on port 0</source>
        <translation>KISS_TX_PORT &quot;%1&quot; não é uma porta do TNC de 0 a 15: enviando na porta 0</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>KISS link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>Link KISS não iniciado: HOME_CALLSIGN: %1; corrija nas configurações</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Connection Error: the TNC parameters could not be written</source>
        <translation>%1: erro de conexão: não foi possível gravar os parâmetros do TNC</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Not sent: Path: %1</source>
        <translation>Não enviada: caminho: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not sent: no connection to the %1</source>
        <translation>Não enviada: sem conexão com o %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not sent: the %1 is not reading</source>
        <translation>Não enviada: o %1 não está lendo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>%1 não lê nada do que é enviado (%2 KiB aguardam gravação): conexão derrubada, reconectando</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_serial_connection.cpp" line="+38"/>
        <source>KISS_DEVICE is empty: choose the TNC&apos;s serial device in the settings</source>
        <translation>KISS_DEVICE está vazio: escolha o dispositivo serial do TNC nas configurações</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KISS_SPEED &quot;%1&quot; is not a speed from 300 to 921600</source>
        <translation>KISS_SPEED &quot;%1&quot; não é uma velocidade de 300 a 921600</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_tcp_connection.cpp" line="+50"/>
        <source>KISS_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>KISS_PORT &quot;%1&quot; não é um número de porta TCP</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.cpp" line="+37"/>
        <source>Not sent: UI-View32 sends only the messages handed to it</source>
        <translation>Não enviada: o UI-View32 só envia as mensagens entregues a ele</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.h" line="+14"/>
        <source>UI-View32 automation is not available on this system</source>
        <translation>A automação do UI-View32 não está disponível neste sistema</translation>
    </message>
    <message>
        <location filename="../src/messaging/service_descriptions.cpp" line="+10"/>
        <source>group server: nets such as the weekly HOTG check-in, relayed to every member</source>
        <translation>servidor de grupos: rodadas como o check-in semanal HOTG, repassadas a cada membro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group server for first contacts with hams of like interests</source>
        <translation>servidor de grupos para primeiros contatos com radioamadores de interesses afins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway on APRS-IS</source>
        <translation>gateway de e-mail no APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway, now run as EMAIL-2</source>
        <translation>gateway de e-mail, agora operado como EMAIL-2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weather forecast for a place (US forecasts; METAR worldwide)</source>
        <translation>previsão do tempo para um local (previsões dos EUA; METAR no mundo todo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway: APRS messages to mobile phones and back</source>
        <translation>gateway de SMS: mensagens APRS para celulares e de volta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway</source>
        <translation>gateway de SMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>message store: holds APRS messages until the station asks for them</source>
        <translation>caixa de mensagens: guarda mensagens APRS até a estação pedi-las</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winlink e-mail through APRS (account needed)</source>
        <translation>e-mail Winlink via APRS (requer conta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>net check-in and group chat bot</source>
        <translation>bot de check-in em rodadas e bate-papo em grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>call sign lookup: the name behind a call</source>
        <translation>consulta de indicativo: o nome por trás de um indicativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locator: the last position heard of a station on APRS-IS</source>
        <translation>localizador: a última posição ouvida de uma estação no APRS-IS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>station or object lookup, answered as an item</source>
        <translation>consulta de estações ou objetos, respondida como item</translation>
    </message>
    <message>
        <location filename="../src/base/callsign.cpp" line="+25"/>
        <source>the call sign is empty</source>
        <translation>o indicativo está vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; must be letters and digits, with an optional &quot;-&quot; and SSID</source>
        <translation>o indicativo &quot;%1&quot; deve ter letras e dígitos, com &quot;-&quot; e SSID opcionais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; has a &quot;-&quot; but no SSID</source>
        <translation>o indicativo &quot;%1&quot; tem um &quot;-&quot; mas nenhum SSID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than 9 characters</source>
        <translation>o indicativo &quot;%1&quot; tem mais de 9 caracteres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the SSID of &quot;%1&quot; is longer than 2 characters</source>
        <translation>o SSID de &quot;%1&quot; tem mais de 2 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than the 6 characters an AX.25 address holds before its SSID</source>
        <translation>o indicativo &quot;%1&quot; passa dos 6 caracteres que um endereço AX.25 comporta antes do SSID</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the SSID of &quot;%1&quot; is not a number from 0 to 15 (AX.25)</source>
        <translation>o SSID de &quot;%1&quot; não é um número de 0 a 15 (AX.25)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the addressee is empty</source>
        <translation>o destinatário está vazio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the addressee holds a blank, &quot;:&quot; or a character that is not printable ASCII</source>
        <translation>o destinatário contém um espaço, &quot;:&quot; ou um caractere que não é ASCII imprimível</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the addressee &quot;%1&quot; is longer than %2 characters</source>
        <translation>o destinatário &quot;%1&quot; tem mais de %2 caracteres</translation>
    </message>
    <message>
        <location filename="../src/messaging/bulletin_text.cpp" line="+7"/>
        <source>The bulletin has no text</source>
        <translation>O boletim não tem texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bulletin is %1 bytes long; at most %2 fit</source>
        <translation>O boletim tem %1 bytes; cabem no máximo %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold &quot;{&quot;</source>
        <translation>Um boletim não pode conter &quot;{&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A bulletin cannot hold &quot;|&quot; or &quot;~&quot;</source>
        <translation>Um boletim não pode conter &quot;|&quot; nem &quot;~&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold control characters</source>
        <translation>Um boletim não pode conter caracteres de controle</translation>
    </message>
    <message>
        <location filename="../src/messaging/group_calls.cpp" line="+18"/>
        <source>the call is empty</source>
        <translation>o indicativo está vazio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is longer than 9 characters</source>
        <translation>%1 tem mais de 9 caracteres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds &quot;%2&quot;: only letters, digits and &quot;-&quot; may be used</source>
        <translation>%1 contém &quot;%2&quot;: só são permitidos letras, dígitos e &quot;-&quot;</translation>
    </message>
    <message>
        <location filename="../src/messaging/contact.h" line="+22"/>
        <source>Unable to add a contact without a callsign</source>
        <translation>Não é possível adicionar um contato sem indicativo</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="-32"/>
        <source>No Contact Selected</source>
        <translation>Nenhum contato selecionado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Aborted Delete Contact %1</source>
        <translation>Exclusão do contato %1 cancelada</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-62"/>
        <source>That message is no longer waiting</source>
        <translation>Essa mensagem não está mais aguardando</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>That message cannot be sent again</source>
        <translation>Essa mensagem não pode ser enviada de novo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Messages to %1 go by %2</source>
        <translation>Mensagens para %1 vão por %2</translation>
    </message>
</context>
</TS>
