<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about_box.cpp" line="+27"/>
        <source>About Tarnby</source>
        <translation>Tarnby について</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Written by the Tarnby developers</source>
        <translation>Tarnby 開発者による作品</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The guide: Help &gt; Help (F1)</source>
        <translation>ガイド: ヘルプ &gt; ヘルプ (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual, and how to report a problem: README.md</source>
        <translation>マニュアルと問題の報告方法: README.md</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A messenger for licensed radio amateurs</source>
        <translation>無線局免許を持つアマチュア無線家のためのメッセンジャー</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Platform %1, Qt %2</source>
        <extracomment>%1 is the operating system, %2 Qt&apos;s version</extracomment>
        <translation>プラットフォーム %1、Qt %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Licence: none declared yet; all rights reserved by the authors</source>
        <translation>ライセンス: 未指定。すべての権利は作者に帰属します</translation>
    </message>
</context>
<context>
    <name>ArchiveTableModel</name>
    <message>
        <location filename="../src/ui/archive_table_model.cpp" line="+94"/>
        <source>Date/Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>送信元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>宛先</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>ArchiveViewer</name>
    <message>
        <location filename="../src/ui/archive_viewer.cpp" line="+26"/>
        <source>Message Archive</source>
        <translation>メッセージアーカイブ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Messages Sent And Received</source>
        <translation>送受信したメッセージ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search call signs and text</source>
        <translation>コールサインと本文を検索</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cannot read the archive %1: %2</source>
        <translation>アーカイブ %1 を読み込めません: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The archive is too large to show whole: these are its newest %Ln messages.</source>
        <translation>
            <numerusform>アーカイブが大きすぎるため、新しい %Ln 件のみ表示しています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulletinBoardView</name>
    <message>
        <location filename="../src/ui/bulletin_board_view.cpp" line="+28"/>
        <source>Bulletins</source>
        <translation>ブルテン</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>0-9, A-Z or 1WX</source>
        <translation>0-9、A-Z または 1WX</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Text, at most %n bytes</source>
        <translation>
            <numerusform>本文（最大 %n バイト）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>送信(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel repeats</source>
        <translation>繰り返しを中止(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups shown: * for all, or names such as WX, SKY; empty for none. Bulletins to everyone always show.</source>
        <translation>表示するグループ: * ですべて、または WX、SKY などの名前。空欄で表示しません。全員宛てのブルテンは常に表示されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <comment>a bulletin&apos;s text</comment>
        <translation>本文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>&amp;Bulletins (%n new)</source>
        <translation>
            <numerusform>ブルテン(&amp;B)（新着 %n）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Bulletins</source>
        <translation>ブルテン(&amp;B)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No bulletin of yours is repeated as &quot;%1&quot;</source>
        <translation>「%1」として繰り返し送信中のブルテンはありません</translation>
    </message>
</context>
<context>
    <name>BulletinTableModel</name>
    <message>
        <location filename="../src/ui/bulletin_table_model.cpp" line="+60"/>
        <source>Sender</source>
        <translation>送信者</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bulletin</source>
        <translation>ブルテン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <comment>a bulletin&apos;s text</comment>
        <translation>本文</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next sending</source>
        <translation>次回送信</translation>
    </message>
</context>
<context>
    <name>ConversationDelegate</name>
    <message>
        <location filename="../src/ui/conversation_view.cpp" line="+244"/>
        <source> to </source>
        <extracomment>between the sender and the addressee of one&apos;s own line</extracomment>
        <translation> → </translation>
    </message>
</context>
<context>
    <name>ConversationModel</name>
    <message>
        <location filename="../src/ui/conversation_model.cpp" line="+152"/>
        <source>%1 to %2: %3</source>
        <extracomment>one&apos;s own line in a conversation: sender, addressee, text</extracomment>
        <translation>%1 → %2: %3</translation>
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
        <translation>%1、%2 から %3 へ</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1, by %2</source>
        <comment>a delivery mark and the links the copies went by</comment>
        <translation>%1、経路 %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+32"/>
        <source>Tarnby Help</source>
        <translation>Tarnby ヘルプ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window.cpp" line="+63"/>
        <source>%1 Pending Outbound Messages</source>
        <extracomment>%1 is the count, written with three digits (&quot;004&quot;)</extracomment>
        <translation>
            <numerusform>送信待ちメッセージ %1 件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Conversations</source>
        <translation>会話</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All messages, and the stations that wrote to you and are no contact</source>
        <translation>すべてのメッセージと、連絡先にないがメッセージを送ってきた局</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to contacts</source>
        <translation>連絡先に追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the chosen station to your contacts</source>
        <translation>選択した局を連絡先に追加します</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a contact</source>
        <translation>連絡先を追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected contact</source>
        <translation>選択した連絡先を削除</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Compose Message</source>
        <translation>メッセージ作成</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>My Messages Received</source>
        <translation>受信メッセージ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect Status</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connection indicator</source>
        <translation>接続インジケーター</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Archive</source>
        <translation>アーカイブ(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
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
        <translation>接続中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_compose.cpp" line="+19"/>
        <source>Send to ?</source>
        <translation>送信先 ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send to %1 (%2)</source>
        <extracomment>%1 is the contact&apos;s call sign, %2 its name</extracomment>
        <translation>%1（%2）へ送信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to %1</source>
        <translation>%1 へ送信</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select a contact from the &apos; My Contacts &apos; list first</source>
        <translation>先に「連絡先」一覧から連絡先を選択してください。</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="+31"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+198"/>
        <source>Add Contact</source>
        <translation>連絡先の追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter Callsign</source>
        <translation>コールサインを入力してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ui/main_window_conversations.cpp" line="+0"/>
        <source>Enter Name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter Photo FileName (without the path just the filename)</source>
        <translation>写真のファイル名を入力してください（パスなし、ファイル名のみ）</translation>
    </message>
    <message>
        <source>No Contact Selected</source>
        <translation type="vanished">連絡先が選択されていません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete Contact %1 ?</source>
        <translation>連絡先 %1 を削除しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Contact</source>
        <translation>連絡先の削除</translation>
    </message>
    <message>
        <source>Aborted Delete Contact %1</source>
        <translation type="vanished">連絡先 %1 の削除を中止しました</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-148"/>
        <source>Double-click a received line, or press Ctrl+R, to reply to its sender</source>
        <translation>受信した行をダブルクリックするか Ctrl+R を押すと送信者に返信します</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>Tarnby (%n unread)</source>
        <translation>
            <numerusform>Tarnby（未読 %n 件）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>All</source>
        <extracomment>the entry of the conversations list that shows every message</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Reply to %1</source>
        <translation>%1 に返信</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel sending</source>
        <translation>送信を中止</translation>
    </message>
    <message>
        <source>That message is no longer waiting</source>
        <translation type="vanished">このメッセージはもう送信待ちではありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send again</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>That message cannot be sent again</source>
        <translation type="vanished">このメッセージは再送信できません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add %1 to contacts</source>
        <translation>%1 を連絡先に追加</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path on the radio</source>
        <translation>無線のパス</translation>
    </message>
    <message>
        <source>Messages to %1 go by %2</source>
        <translation type="vanished">%1 宛てのメッセージは %2 経由で送られます</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>UNPROTO (%1)</source>
        <translation>UNPROTO (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direct (no digipeaters)</source>
        <translation>直接（デジピーターなし）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom: %1...</source>
        <translation>カスタム: %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path to %1</source>
        <translation>%1 へのパス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digipeaters, comma-separated (such as WIDE1-1):</source>
        <translation>デジピーター（カンマ区切り、例: WIDE1-1）:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send once, no ack expected</source>
        <translation>1 回だけ送信（ACK を待たない）</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_keyboard.cpp" line="+23"/>
        <source>%1 (Ctrl+N)</source>
        <translation>%1 (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Delete in the list)</source>
        <translation>%1 (一覧で Delete)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the message (Ctrl+Enter)</source>
        <translation>メッセージを送信 (Ctrl+Enter)</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_nets.cpp" line="+16"/>
        <source>&amp;Nets</source>
        <translation>ネット(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join a &amp;tactical chat...</source>
        <translation>タクティカルチャットに参加(&amp;T)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Nets...</source>
        <translation>ネット一覧(&amp;N)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to a &amp;service</source>
        <translation>サービスに送信(&amp;S)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write: %1</source>
        <translation>送信方法: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The tactical call of the chat (1 to 9 letters, digits or &quot;-&quot;, such as MYCLUB-NET). Messages to it are shown, never acked:</source>
        <translation>チャットのタクティカルコール（英字・数字・「-」で 1～9 文字、例: MYCLUB-NET）。宛てのメッセージは表示されますが、ACK は返しません:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Join a tactical chat</source>
        <translation>タクティカルチャットに参加</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Stop ignoring %1</source>
        <translation>%1 の無視を解除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ignore %1</source>
        <translation>%1 を無視</translation>
    </message>
</context>
<context>
    <name>NetsDialog</name>
    <message>
        <location filename="../src/ui/nets_dialog.cpp" line="+17"/>
        <location line="+71"/>
        <location line="+30"/>
        <source>Nets</source>
        <translation>ネット</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Join a net...</source>
        <translation>ネットに参加...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 (net on %2)</source>
        <comment>a net&apos;s group and its group server</comment>
        <translation>%1（%2 のネット）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (tactical call)</source>
        <translation>%1（タクティカルコール）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-click to join through %1</source>
        <translation>ダブルクリックで %1 経由で参加</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your greeting to %1 (it goes out as &quot;CQ %1 ...&quot;):</source>
        <translation>%1 へのあいさつ（「CQ %1 ...」として送信されます）:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join %1</source>
        <translation>%1 に参加</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The group to join on %1:</source>
        <translation>%1 で参加するグループ:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Join a net</source>
        <translation>ネットに参加</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/ui/setup_dialog.cpp" line="+47"/>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>With AGW and Internet: how the copies of a message leave. A link that is down never takes one: the other carries everything.</source>
        <translation>AGW とインターネット併用時の、メッセージの各コピーの送信経路です。切断中の接続は使われず、もう一方がすべてを送ります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize on start-up</source>
        <translation>起動時に最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telnet Enabled</source>
        <translation>Telnet を有効にする</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>例: MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls whose messages you see in a group conversation, comma separated. Messages to them are never acked, and yours to them go out once, unnumbered.</source>
        <translation>グループ会話でメッセージを表示するタクティカルコール（カンマ区切り）。宛てのメッセージには ACK を返さず、自局からは番号なしで 1 回だけ送信します。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the TNC&apos;s own</source>
        <translation>TNC の既定値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full duplex</source>
        <translation>全二重</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browser Page Enabled</source>
        <translation>ブラウザーページを有効にする</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>PEM file, for HTTPS</source>
        <translation>PEM ファイル（HTTPS 用）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>such as 49.0583,-72.0292 or FN31pr</source>
        <translation>例: 49.0583,-72.0292 または FN31pr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The window speaks it from its next start.</source>
        <translation>ウィンドウには次回の起動から反映されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>host:port, empty: off</source>
        <translation>ホスト:ポート、空欄: オフ</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto Setup</source>
        <translation>自動設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Callsign</source>
        <translation>コールサイン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication Type</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send Path</source>
        <translation>送信経路</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time of day</source>
        <translation>時刻表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tactical Calls</source>
        <translation>タクティカルコール</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <location line="+42"/>
        <source>IP/Host Name</source>
        <translation>IP/ホスト名</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+6"/>
        <location line="+25"/>
        <location line="+17"/>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Port to TX On</source>
        <translation>送信ポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KISS TNC</source>
        <translation>KISS TNC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial Device</source>
        <translation>シリアルデバイス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Speed</source>
        <translation>通信速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TNC Port to TX On</source>
        <translation>TNC の送信ポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TX Delay</source>
        <translation>TX ディレイ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TX Tail</source>
        <translation>TX テール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Persistence</source>
        <translation>パーシステンス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slot Time</source>
        <translation>スロットタイム</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote access</source>
        <translation>リモートアクセス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browser Port</source>
        <translation>ブラウザーポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificate</source>
        <translation>証明書</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private Key</source>
        <translation>秘密鍵</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internet APRS Server</source>
        <translation>インターネット APRS サーバー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Validation Code </source>
        <translation>パスコード </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Filter Param</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beacon</source>
        <translation>ビーコン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio.</source>
        <translation>位置がないと Tarnby はビーコンを送信せず、iGate は APRS-IS からのメッセージを無線で中継しなくなります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambiguity (0-4)</source>
        <translation>位置のあいまい化 (0-4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status text</source>
        <translation>ステータステキスト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A sound-card modem such as Dire Wolf: KISS over TCP (or AGW). A hardware TNC on USB or Bluetooth: KISS over a serial line. A LoRa APRS iGate: KISS over TCP.</source>
        <translation>Dire Wolf などのサウンドカードモデム: KISS (TCP)（または AGW）。USB や Bluetooth のハードウェア TNC: KISS (シリアル)。LoRa APRS iGate: KISS (TCP)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Tarnby. Enter your call sign, choose the Communication Type (AGW or KISS over TCP for Dire Wolf, KISS over a serial line for a TNC on USB or Bluetooth, Internet for an APRS-IS server) and fill in its panel, then press Save Settings.</source>
        <translation>Tarnby へようこそ。コールサインを入力し、接続方式（Dire Wolf なら AGW または KISS (TCP)、USB や Bluetooth の TNC なら KISS (シリアル)、APRS-IS サーバーならインターネット）を選んで該当する欄を入力し、「設定を保存」を押してください。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>While the password is the built-in one, the console and the browser page answer this computer only. Choose your own to reach them from others.</source>
        <translation>パスワードが初期値のままの間、コンソールとブラウザーページはこのコンピューターからの接続にのみ応答します。他の機器から使うには独自のパスワードを設定してください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the page on a phone at %1</source>
        <extracomment>%1 is the page&apos;s address, or several joined by &quot; or &quot;</extracomment>
        <translation>スマートフォンで %1 を開いてください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <comment>between the page&apos;s addresses</comment>
        <translation> または </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>証明書の SHA-256 フィンガープリント: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>QR code of %1</source>
        <translation>%1 の QR コード</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <location filename="../src/ui/tray_icon.cpp" line="+27"/>
        <source>(%n unread) %1</source>
        <extracomment>the tray&apos;s tip: the count of unread messages before the last one&apos;s sender and text</extracomment>
        <translation>
            <numerusform>（未読 %n 件）%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../src/base/aprs_is_port_hint.h" line="+8"/>
        <source>Port 23 sends the whole world&apos;s traffic and ignores a filter; choose 14580 with a filter such as m/50 to get your messages and the stations around you.</source>
        <translation>ポート 23 は全世界のトラフィックを送り、フィルターを無視します。自局宛てのメッセージと周辺の局を受信するには、14580 を選び m/50 などのフィルターを指定してください。</translation>
    </message>
    <message>
        <location filename="../src/base/setting_schema.cpp" line="+19"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet APRS Server</source>
        <translation>インターネット APRS サーバー</translation>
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
        <translation>KISS TNC</translation>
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
        <translation>リモートアクセス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletin groups</source>
        <translation>ブルテングループ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nets</source>
        <translation>ネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beacon</source>
        <translation>ビーコン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kept by the program</source>
        <translation>プログラムが管理</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Internet</source>
        <translation>インターネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AGW and Internet</source>
        <translation>AGW とインターネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP</source>
        <translation>KISS (TCP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line</source>
        <translation>KISS (シリアル)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over TCP and Internet</source>
        <translation>KISS (TCP) とインターネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KISS over a serial line and Internet</source>
        <translation>KISS (シリアル) とインターネット</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>24-hour (15:04)</source>
        <translation>24 時間制 (15:04)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12-hour (3:04 PM)</source>
        <translation>12 時間制 (午後 3:04)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Radio first, then APRS-IS (RF_FIRST)</source>
        <translation>まず無線、次に APRS-IS (RF_FIRST)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio only (RF_ONLY)</source>
        <translation>無線のみ (RF_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APRS-IS only (INTERNET_ONLY)</source>
        <translation>APRS-IS のみ (INTERNET_ONLY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio and APRS-IS for every copy (BOTH)</source>
        <translation>毎回、無線と APRS-IS の両方 (BOTH)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>House</source>
        <translation>家</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car</source>
        <translation>車</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable (tent)</source>
        <translation>移動（テント）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handheld (person)</source>
        <translation>ハンディ（人）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Communication Type</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Callsign</source>
        <translation>コールサイン</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as G4XYZ or G4XYZ-7</source>
        <translation>例: JA1XYZ、JA1XYZ-7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AGW IP/Host Name</source>
        <translation>AGW IP/ホスト名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AGW Port</source>
        <translation>AGW ポート</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port to TX On</source>
        <translation>送信ポート</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a radio port from 1 to 256</source>
        <translation>1～256 の無線ポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the engine&apos;s radio port, counted from 1</source>
        <translation>エンジンの無線ポート（1 から）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC IP/Host Name</source>
        <translation>KISS TNC IP/ホスト名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>KISS TNC Port</source>
        <translation>KISS TNC ポート</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KISS Serial Device</source>
        <translation>KISS シリアルデバイス</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as /dev/ttyUSB0, /dev/rfcomm0 or COM3</source>
        <translation>例: /dev/ttyUSB0、/dev/rfcomm0、COM3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS Serial Speed</source>
        <translation>KISS 通信速度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a speed in bits per second from 300 to 921600</source>
        <translation>300～921600 の通信速度（ビット/秒）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bits per second</source>
        <translation>ビット/秒</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TNC Port to TX On</source>
        <translation>KISS TNC の送信ポート</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a TNC port from 0 to 15</source>
        <translation>0～15 の TNC ポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the TNC&apos;s port, counted from 0</source>
        <translation>TNC のポート（0 から）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KISS TX Delay</source>
        <translation>KISS TX ディレイ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>empty or a whole number from 0 to 255 (steps of 10 ms)</source>
        <translation>空欄または 0～255 の整数（10 ms 単位）</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+26"/>
        <location line="+13"/>
        <source>steps of 10 ms; empty: the TNC&apos;s own</source>
        <translation>10 ms 単位。空欄: TNC の既定値</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>KISS Persistence</source>
        <translation>KISS パーシステンス</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty or a whole number from 0 to 255</source>
        <translation>空欄または 0～255 の整数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 255, such as 63; empty: the TNC&apos;s own</source>
        <translation>0～255（例: 63）。空欄: TNC の既定値</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KISS Slot Time</source>
        <translation>KISS スロットタイム</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS TX Tail</source>
        <translation>KISS TX テール</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KISS Full Duplex</source>
        <translation>KISS 全二重</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server IP/Host Name</source>
        <translation>インターネット APRS サーバー IP/ホスト名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internet APRS Server Port</source>
        <translation>インターネット APRS サーバーポート</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Validation Code</source>
        <translation>パスコード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>-1 (none) or the pass code of your call sign, a whole number from 0 to 32767</source>
        <translation>-1（なし）または自局コールサインのパスコード（0～32767 の整数）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-1 for none</source>
        <translation>なしの場合は -1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as m/50</source>
        <translation>例: m/50</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize on start-up</source>
        <translation>起動時に最小化</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telnet Port</source>
        <translation>Telnet ポート</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Telnet Enabled</source>
        <translation>Telnet を有効にする</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Browser Page Enabled</source>
        <translation>ブラウザーページを有効にする</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Browser Port</source>
        <translation>ブラウザーポート</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Certificate</source>
        <translation>証明書</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>PEM file, for HTTPS</source>
        <translation>PEM ファイル（HTTPS 用）</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Private Key</source>
        <translation>秘密鍵</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send Path</source>
        <translation>送信経路</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tactical Calls</source>
        <translation>タクティカルコール</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>such as MYCLUB-NET,EVENT1</source>
        <translation>例: MYCLUB-NET,EVENT1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next message number</source>
        <translation>次のメッセージ番号</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Digipeater Path</source>
        <translation>デジピーターパス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>such as WIDE1-1,WIDE2-1</source>
        <translation>例: WIDE1-1,WIDE2-1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Register as a UI-View32 add-on</source>
        <translation>UI-View32 のアドオンとして登録</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Groups to show</source>
        <translation>表示するグループ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>such as WX,CLUB; * for all</source>
        <translation>例: WX,CLUB。* ですべて</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group server</source>
        <translation>グループサーバー</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nets joined</source>
        <translation>参加中のネット</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ignored stations</source>
        <translation>無視している局</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Other host names of the page</source>
        <translation>ページの別ホスト名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a reverse proxy&apos;s, such as shack.example.org</source>
        <translation>リバースプロキシのもの（例: shack.example.org）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a position Tarnby sends no beacon, and iGates stop passing messages from APRS-IS to you over the radio. Such as 49.0583,-72.0292 or FN31pr</source>
        <translation>位置がないと Tarnby はビーコンを送信せず、iGate は APRS-IS からのメッセージを無線で中継しなくなります。例: 49.0583,-72.0292 または FN31pr</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beacon comment</source>
        <translation>ビーコンコメント</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at most 43 characters</source>
        <translation>最大 43 文字</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position ambiguity</source>
        <translation>位置のあいまい化</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>digits of the position blanked, for privacy: 0 none, 4 about 60 nautical miles</source>
        <translation>プライバシーのため位置の桁を伏せます: 0 なし、4 約 60 海里</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status text</source>
        <translation>ステータステキスト</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sent beside the beacon; at most 62 characters</source>
        <translation>ビーコンと一緒に送信。最大 62 文字</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>host:port of a running gpsd, such as localhost:2947: its fix stands in for the position above</source>
        <translation>動作中の gpsd のホスト:ポート（例: localhost:2947）。その測位結果を上の位置の代わりに使います</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time of day</source>
        <translation>時刻表示</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the window speaks it from its next start; empty follows the system&apos;s language</source>
        <translation>次回の起動からウィンドウに反映されます。空欄の場合はシステムの言語に従います</translation>
    </message>
    <message>
        <location filename="../src/messaging/position_report.cpp" line="+113"/>
        <source>%1 must be latitude and longitude in decimal degrees (such as 49.0583,-72.0292) or a Maidenhead locator of 6 or 8 characters (such as FN31pr) (it reads &quot;%2&quot;).</source>
        <translation>%1 は 10 進数の緯度・経度（例: 49.0583,-72.0292）または 6 文字か 8 文字のグリッドロケーター（例: FN31pr）で指定してください（現在の値: 「%2」）。</translation>
    </message>
    <message>
        <location filename="../src/station/archive_writer.cpp" line="+38"/>
        <source>Cannot write the archive %1: %2 (%3 record(s) kept to write later)</source>
        <translation>アーカイブ %1 に書き込めません: %2（%3 件の記録を保持し、後で書き込みます）</translation>
    </message>
    <message>
        <location filename="../src/station/contact_book.cpp" line="+17"/>
        <source>Maximum Contacts Reached, Unable to add %1</source>
        <translation>連絡先が上限に達したため %1 を追加できません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has already been added</source>
        <translation>%1 はすでに追加されています</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cannot save the contacts to %1: %2 (the file is left as it was; the contacts are kept and saved at the next chance)</source>
        <translation>連絡先を %1 に保存できません: %2（ファイルは元のままです。連絡先は保持され、次の機会に保存されます）</translation>
    </message>
    <message>
        <location filename="../src/station/conversation_paths.cpp" line="+35"/>
        <source>A path is UNPROTO, DIRECT or 1 to 8 digipeater addresses separated by commas, such as WIDE1-1,WIDE2-1 (it reads &quot;%1&quot;).</source>
        <translation>経路は UNPROTO、DIRECT、またはカンマ区切りの 1～8 個のデジピーターアドレス（例: WIDE1-1,WIDE2-1）です（現在の値: 「%1」）。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/station/message_desk.cpp" line="+367"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>No conversation to set a path for.</source>
        <translation>経路を設定する会話がありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many conversations have a path of their own.</source>
        <translation>独自の経路を持つ会話が多すぎます。</translation>
    </message>
    <message>
        <location line="+48"/>
        <location filename="../src/station/message_desk.cpp" line="+31"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <location filename="../src/station/gpsd_feed.cpp" line="+27"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+123"/>
        <source>%1 connected</source>
        <translation>%1 接続中</translation>
    </message>
    <message>
        <location filename="../src/station/heard_watch.cpp" line="+14"/>
        <source>No digipeater or iGate has carried this station for 30 minutes: messages from APRS-IS may no longer reach it over the radio</source>
        <translation>30 分間、この局を中継したデジピーターや iGate がありません。APRS-IS からのメッセージが無線で届かなくなっている可能性があります</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 just now</source>
        <translation>%1 たった今</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 %n min ago</source>
        <translation>
            <numerusform>%1 %n 分前</numerusform>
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
        <translation>APRS-IS の接続が切断されました: 無線のみで送信します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio link down: sending through APRS-IS only</source>
        <translation>無線の接続が切断されました: APRS-IS のみで送信します</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>UI-View32 is not attached: the message to %1 was not sent</source>
        <translation>UI-View32 に接続されていません: %1 宛てのメッセージは送信されませんでした</translation>
    </message>
    <message>
        <location filename="../src/station/message_desk.cpp" line="-356"/>
        <source>Max Pending Messages Reached</source>
        <translation>送信待ちメッセージが上限に達しました</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Not sent: no transport is chosen (COMMS_TYPE %1). Choose AGW, KISS, Internet or UI-View32 in the settings.</source>
        <translation>送信しませんでした: 接続方式が選ばれていません（COMMS_TYPE %1）。設定で AGW、KISS、インターネット、UI-View32 のいずれかを選んでください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not sent: set your call sign (HOME_CALLSIGN) in the settings first (messages from NOCALL are dropped by servers and may not go on the air)</source>
        <translation>送信しませんでした: 先に設定で自局のコールサイン（HOME_CALLSIGN）を設定してください（NOCALL からのメッセージはサーバーで破棄され、電波に乗らないことがあります）</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/station/outgoing.cpp" line="+69"/>
        <location filename="../src/transport/agw/agw_link.cpp" line="+188"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+79"/>
        <source>Not sent: %1</source>
        <translation>送信しませんでした: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Not connected: the message to %1 leaves when the link is back</source>
        <translation>未接続: %1 宛てのメッセージは接続が回復すると送信されます</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/station/outgoing.cpp" line="-4"/>
        <location filename="../src/station/station_nets.cpp" line="+118"/>
        <source>Nothing to send</source>
        <translation>送信する内容がありません</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Not sent to %1: %2</source>
        <translation>%1 へ送信しませんでした: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1: the message to %2 waits for its next sending</source>
        <translation>%1: %2 宛てのメッセージは次回の送信を待っています</translation>
    </message>
    <message numerus="yes">
        <location line="+117"/>
        <source>%1: %n damaged line(s) left out</source>
        <translation>
            <numerusform>%1: 破損した %n 行を除外しました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/outgoing.cpp" line="+7"/>
        <source>Not sent: the addressee &quot;%1&quot; holds &quot;|&quot;, &quot;~&quot; or &quot;{&quot;, which the message line reserves</source>
        <translation>送信しませんでした: 宛先「%1」にメッセージ行で予約されている「|」「~」「{」が含まれています</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sent: %1 is your own call sign</source>
        <translation>送信しませんでした: %1 は自局のコールサインです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is nobody&apos;s call sign</source>
        <translation>送信しませんでした: %1 はどの局のコールサインでもありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not sent: %1 is no bulletin addressee (BLN0-BLN9, BLNA-BLNZ, or a digit and a group of letters and digits: BLN1WX)</source>
        <translation>送信しませんでした: %1 はブルテンの宛先ではありません（BLN0-BLN9、BLNA-BLNZ、または数字と英数字のグループ: BLN1WX）</translation>
    </message>
    <message>
        <location filename="../src/station/settings_checks.cpp" line="+34"/>
        <source>%1 must be a whole number from 1 to %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 は 1～%2 の整数である必要があります（現在の値: 「%3」）。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: enter a host name or an IP address.</source>
        <translation>%1 が空欄です: ホスト名または IP アドレスを入力してください。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 &quot;%2&quot; is not a host name or an IP address (letters, digits, hyphens and dots only, such as rotate.aprs2.net or 127.0.0.1).</source>
        <translation>%1「%2」はホスト名でも IP アドレスでもありません（英字・数字・ハイフン・ドットのみ。例: rotate.aprs2.net、127.0.0.1）。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Callsign is empty: enter your call sign, such as G4XYZ or G4XYZ-7.</source>
        <translation>コールサインが空欄です: JA1XYZ や JA1XYZ-7 のように自局のコールサインを入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Callsign: %1.</source>
        <translation>コールサイン: %1。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a whole number from %1 to %2</source>
        <translation>%1～%2 の整数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 must be %2.</source>
        <translation>%1 は %2 である必要があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must be %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 は %2 である必要があります（現在の値: 「%3」）。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 must be empty or a host and a port, such as localhost:2947 (it reads &quot;%2&quot;).</source>
        <translation>%1 は空欄、またはホストとポート（例: localhost:2947）である必要があります（現在の値: 「%2」）。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 must be one of %2 (it reads &quot;%3&quot;).</source>
        <translation>%1 は %2 のいずれかである必要があります（現在の値: 「%3」）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 must be one of %2, spelled so (it reads &quot;%3&quot;).</source>
        <translation>%1 は %2 のいずれかを、その綴りのとおりに指定する必要があります（現在の値: 「%3」）。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 must be true or false (it reads &quot;%2&quot;).</source>
        <translation>%1 は true または false である必要があります（現在の値: 「%2」）。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be empty.</source>
        <translation>%1 は空欄にできません。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Tactical calls: %1.</source>
        <translation>タクティカルコール: %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tactical calls: %1 is a service (%2), not a tactical call.</source>
        <translation>タクティカルコール: %1 はサービス（%2）であり、タクティカルコールではありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tactical calls: %1 is your own call sign.</source>
        <translation>タクティカルコール: %1 は自局のコールサインです。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: nets all over the world use such names, so their traffic will show up here too. A name of your own net&apos;s (such as MYCLUB-NET) keeps the chat yours.</source>
        <translation>%1: この名前は世界中のネットで使われているため、それらのトラフィックもここに表示されます。自分のネット独自の名前（例: MYCLUB-NET）にすると、チャットを自分たちだけのものにできます。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: the file %2 does not exist.</source>
        <translation>%1: ファイル %2 が存在しません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 is a folder, not a file.</source>
        <translation>%1: %2 はフォルダーであり、ファイルではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the file %2 cannot be read: %3.</source>
        <translation>%1: ファイル %2 を読み込めません: %3。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 holds a control character (such as a line break).</source>
        <translation>%1 に制御文字（改行など）が含まれています。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a setting of tarnby.ini.</source>
        <translation>%1 は tarnby.ini の設定項目ではありません。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>HOME_CALLSIGN %1 does not suit COMMS_TYPE %2: %3</source>
        <translation>HOME_CALLSIGN %1 は COMMS_TYPE %2 に適しません: %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The browser page&apos;s certificate and key go together (%1, %2): name both PEM files for HTTPS, or neither for plain HTTP.</source>
        <translation>ブラウザーページの証明書と鍵（%1、%2）は対で指定します。HTTPS なら両方の PEM ファイルを、HTTP ならどちらも指定しないでください。</translation>
    </message>
    <message>
        <location filename="../src/station/settings_store.cpp" line="+57"/>
        <source>Cannot create the settings file %1: %2</source>
        <translation>設定ファイル %1 を作成できません: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>設定ファイル %1 を作成できません: %2（ファイルは元のままです。変更は保持され、次の機会に書き込まれます）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>設定ファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>設定ファイル %1 を読み込めません: %2（ファイルは元のままです。変更は保持され、次の機会に書き込まれます）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>設定ファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write the settings file %1: %2 (the file is left as it was; the change is kept and written at the next chance)</source>
        <translation>設定ファイル %1 に書き込めません: %2（ファイルは元のままです。変更は保持され、次の機会に書き込まれます）</translation>
    </message>
    <message>
        <location filename="../src/station/setup_needed.cpp" line="+15"/>
        <source>your call sign (HOME_CALLSIGN is %1) and the link (COMMS_TYPE is NONE)</source>
        <translation>自局のコールサイン（HOME_CALLSIGN は %1）と接続（COMMS_TYPE は NONE）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your call sign (HOME_CALLSIGN is %1)</source>
        <translation>自局のコールサイン（HOME_CALLSIGN は %1）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link (COMMS_TYPE is NONE)</source>
        <translation>接続（COMMS_TYPE は NONE）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings needed: %1. Stop Tarnby and run tarnby --set %2 (add --data-dir DIR when the station runs with one), or set them on the browser page when WEB_ENABLED=true</source>
        <translation>設定が必要です: %1。Tarnby を終了して tarnby --set %2 を実行するか（局が --data-dir DIR 付きで動いている場合はそれも付けてください）、WEB_ENABLED=true ならブラウザーページで設定してください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup needed: set %1 on the browser page&apos;s Setup, in the window&apos;s Setup, or with tarnby --set KEY=VALUE on the station&apos;s computer</source>
        <translation>設定が必要です: ブラウザーページの設定、ウィンドウの設定、または局のコンピューターで tarnby --set KEY=VALUE により %1 を設定してください</translation>
    </message>
    <message>
        <location filename="../src/station/station_bulletins.cpp" line="+49"/>
        <source>Bulletins cannot be sent through UI-View32</source>
        <translation>UI-View32 経由ではブルテンを送信できません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No transport is configured to send bulletins through</source>
        <translation>ブルテンを送信できる接続方式が設定されていません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is no bulletin id: 0-9 or A-Z, or a digit and a group of up to 5 characters (1WX)</source>
        <translation>「%1」はブルテン ID ではありません: 0-9 または A-Z、または数字と 5 文字以内のグループ（1WX）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 bulletins are being repeated already: cancel one first</source>
        <translation>すでに %1 件のブルテンを繰り返し送信中です: 先にどれかを中止してください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bulletin %1 not sent: no connection</source>
        <translation>ブルテン %1 を送信しませんでした: 接続がありません</translation>
    </message>
    <message>
        <location filename="../src/station/station_nets.cpp" line="-70"/>
        <source>Listening to the tactical call %1</source>
        <translation>タクティカルコール %1 を受信しています</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not a tactical call you listen to</source>
        <translation>%1 は受信中のタクティカルコールではありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No longer listening to the tactical call %1</source>
        <translation>タクティカルコール %1 の受信をやめました</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not sent: a post to %1 must fit in one message (67 characters with &quot;CQ %1 &quot;)</source>
        <translation>送信しませんでした: %1 への投稿は 1 通のメッセージに収まる必要があります（「CQ %1 」を含めて 67 文字）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not joined: %1</source>
        <translation>参加しませんでした: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is not a net you joined</source>
        <translation>%1 は参加中のネットではありません</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not ignored: %1</source>
        <translation>無視しませんでした: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignoring %1: its messages are acked but not shown</source>
        <translation>%1 を無視しています: メッセージには ACK を返しますが表示しません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not ignored</source>
        <translation>%1 は無視していません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No longer ignoring %1</source>
        <translation>%1 の無視を解除しました</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Ignored: %n messages</source>
        <translation>
            <numerusform>無視: %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/station/station_settings.cpp" line="+37"/>
        <source>Settings saved: the link and remote access started again with the new settings</source>
        <translation>設定を保存しました: 接続とリモートアクセスを新しい設定で再開しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: the link started again with the new settings</source>
        <translation>設定を保存しました: 接続を新しい設定で再開しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings saved: remote access started again with the new settings</source>
        <translation>設定を保存しました: リモートアクセスを新しい設定で再開しました</translation>
    </message>
    <message>
        <location filename="../src/station/text_lines.cpp" line="+37"/>
        <source>Delivered to %1: %2</source>
        <translation>%1 に配信済み: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Ack Received: %1&gt; %2</source>
        <translation>ACK なし: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: %1&gt; %2</source>
        <translation>中止: %1&gt; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rejected by %1: %2</source>
        <translation>%1 に拒否されました: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>waiting (sent once)</source>
        <translation>送信待ち（1 回送信）</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>waiting (%n tries)</source>
        <translation>
            <numerusform>送信待ち（%n 回送信）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>delivered %1</source>
        <translation>配信済み %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not delivered: No Ack Received</source>
        <translation>配信失敗: ACK なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cancelled</source>
        <translation>中止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rejected</source>
        <translation>拒否されました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_link.cpp" line="-148"/>
        <source>AGW link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>AGW 接続を開始しませんでした: HOME_CALLSIGN: %1。設定で修正してください</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>AGW_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>AGW_PORT「%1」は TCP ポート番号ではありません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reconnecting to the AGW engine at %1</source>
        <translation>%1 の AGW エンジンに再接続しています</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Connected to the AGW engine at %1</source>
        <translation>%1 の AGW エンジンに接続しました</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>AGW stream out of step (a frame of %1 data bytes): connection dropped, reconnecting</source>
        <translation>AGW のデータの流れが乱れました（%1 データバイトのフレーム）: 接続を切断し、再接続します</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: nothing is sent until it is corrected in the settings</source>
        <translation>%1: 設定で修正されるまで何も送信しません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AGW_TX_PORT %1 is above the %2 radio port(s) the AGW engine reports</source>
        <translation>AGW_TX_PORT %1 は AGW エンジンが報告する無線ポート数（%2）を超えています</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not sent: no connection to the AGW engine at %1</source>
        <translation>送信しませんでした: %1 の AGW エンジンに接続していません</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AGW engine at %1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>%1 の AGW エンジンが送信データを読み取りません（%2 KiB が書き込み待ち）: 接続を切断し、再接続します</translation>
    </message>
    <message>
        <location filename="../src/transport/agw/agw_send_checks.cpp" line="+12"/>
        <source>AGW_TX_PORT &quot;%1&quot; is not a radio port from 1 to 256: sending on radio port 1</source>
        <translation>AGW_TX_PORT「%1」は 1～256 の無線ポートではありません: 無線ポート 1 で送信します</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="-174"/>
        <source>Not sent: HOME_CALLSIGN: %1</source>
        <translation>送信しませんでした: HOME_CALLSIGN: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_link.cpp" line="+65"/>
        <source>APRS Server not connected: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>APRS サーバーに接続していません: HOME_CALLSIGN: %1。設定で修正してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server port &quot;%1&quot; is not a number from 1 to 65535: correct it in the settings</source>
        <translation>APRS サーバーのポート「%1」は 1～65535 の数値ではありません: 設定で修正してください</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Not sent: the APRS server does not pass on messages from an unverified log-on. Set the passcode (validation code, NET_VALIDATION_CODE) for your call sign in the settings.</source>
        <translation>送信しませんでした: APRS サーバーは未認証のログインからのメッセージを中継しません。設定で自局コールサインのパスコード（NET_VALIDATION_CODE）を設定してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connected to APRS Server %1:%2</source>
        <translation>APRS サーバー %1:%2 に接続しました</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not sent to the APRS Server: a line of %1 bytes is longer than the %2 bytes a server takes</source>
        <translation>APRS サーバーへ送信しませんでした: %1 バイトの行は、サーバーが受け付ける %2 バイトを超えています</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>APRS Server Connection dropped: the server reads nothing of what is sent (%1 KiB wait to be written)</source>
        <translation>APRS サーバーとの接続を切断しました: サーバーが送信データを読み取りません（%1 KiB が書き込み待ち）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not sent: not connected to the APRS Server</source>
        <translation>送信しませんでした: APRS サーバーに接続していません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to APRS Server: the message waits for the link to come back</source>
        <translation>APRS サーバーに接続していません: メッセージは接続の回復を待っています</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not sent to the APRS Server</source>
        <translation>APRS サーバーへ送信しませんでした</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1: nothing received for %2</source>
        <translation>%1: %2 の間、何も受信していません</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1; trying again in %2</source>
        <translation>%1。%2 後に再試行します</translation>
    </message>
    <message>
        <location filename="../src/transport/aprsis/aprs_is_logon_reply.cpp" line="+36"/>
        <source>APRS Server: %1. Messages you send will not be relayed: set the validation code for your call sign (NET_VALIDATION_CODE) in the settings.</source>
        <translation>APRS サーバー: %1。送信したメッセージは中継されません: 設定で自局コールサインのパスコード（NET_VALIDATION_CODE）を設定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APRS Server: %1</source>
        <translation>APRS サーバー: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/connection_words.cpp" line="+6"/>
        <source>%1 Connection refused by %2</source>
        <translation>%1 接続が %2 に拒否されました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Connection Lost</source>
        <translation>%1 接続が切れました</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Connection Error: %2</source>
        <translation>%1 接続エラー: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_link.cpp" line="+2"/>
        <source>Not sent: UNPROTO path: %1</source>
        <translation>送信しませんでした: UNPROTO パス: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>KISS_TX_PORT &quot;%1&quot; is not a TNC port from 0 to 15: sending on port 0</source>
        <translation>KISS_TX_PORT「%1」は 0～15 の TNC ポートではありません: ポート 0 で送信します</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>KISS link not started: HOME_CALLSIGN: %1; correct it in the settings</source>
        <translation>KISS 接続を開始しませんでした: HOME_CALLSIGN: %1。設定で修正してください</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 Connection Error: the TNC parameters could not be written</source>
        <translation>%1 接続エラー: TNC パラメーターを書き込めませんでした</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Not sent: Path: %1</source>
        <translation>送信しませんでした: パス: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not sent: no connection to the %1</source>
        <translation>送信しませんでした: %1 に接続していません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not sent: the %1 is not reading</source>
        <translation>送信しませんでした: %1 がデータを読み取っていません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 reads nothing of what is sent (%2 KiB wait to be written): connection dropped, reconnecting</source>
        <translation>%1 が送信データを読み取りません（%2 KiB が書き込み待ち）: 接続を切断し、再接続します</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_serial_connection.cpp" line="+38"/>
        <source>KISS_DEVICE is empty: choose the TNC&apos;s serial device in the settings</source>
        <translation>KISS_DEVICE が空欄です: 設定で TNC のシリアルデバイスを選んでください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KISS_SPEED &quot;%1&quot; is not a speed from 300 to 921600</source>
        <translation>KISS_SPEED「%1」は 300～921600 の通信速度ではありません</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/kiss/kiss_tcp_connection.cpp" line="+50"/>
        <source>KISS_PORT &quot;%1&quot; is not a TCP port number</source>
        <translation>KISS_PORT「%1」は TCP ポート番号ではありません</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.cpp" line="+37"/>
        <source>Not sent: UI-View32 sends only the messages handed to it</source>
        <translation>送信しませんでした: UI-View32 は渡されたメッセージしか送信しません</translation>
    </message>
    <message>
        <location filename="../src/transport/uiview32/uiview32_link.h" line="+14"/>
        <source>UI-View32 automation is not available on this system</source>
        <translation>UI-View32 の自動操作はこのシステムでは利用できません</translation>
    </message>
    <message>
        <location filename="../src/messaging/service_descriptions.cpp" line="+10"/>
        <source>group server: nets such as the weekly HOTG check-in, relayed to every member</source>
        <translation>グループサーバー: 毎週の HOTG チェックインなどのネットを全メンバーに中継します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group server for first contacts with hams of like interests</source>
        <translation>同じ趣味を持つハムとの最初の交信のためのグループサーバー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway on APRS-IS</source>
        <translation>APRS-IS 上の電子メールゲートウェイ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e-mail gateway, now run as EMAIL-2</source>
        <translation>電子メールゲートウェイ（現在は EMAIL-2 で運用）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weather forecast for a place (US forecasts; METAR worldwide)</source>
        <translation>地点の天気予報（予報は米国のみ、METAR は全世界）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway: APRS messages to mobile phones and back</source>
        <translation>SMS ゲートウェイ: APRS メッセージを携帯電話へ送受信します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMS gateway</source>
        <translation>SMS ゲートウェイ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>message store: holds APRS messages until the station asks for them</source>
        <translation>メッセージ保管: 局が要求するまで APRS メッセージを預かります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winlink e-mail through APRS (account needed)</source>
        <translation>APRS 経由の Winlink 電子メール（アカウントが必要）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>net check-in and group chat bot</source>
        <translation>ネットのチェックインとグループチャットのボット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>call sign lookup: the name behind a call</source>
        <translation>コールサイン検索: コールサインの持ち主の名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>locator: the last position heard of a station on APRS-IS</source>
        <translation>位置検索: APRS-IS で最後に受信された局の位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>station or object lookup, answered as an item</source>
        <translation>局またはオブジェクトの検索（アイテムとして応答）</translation>
    </message>
    <message>
        <location filename="../src/base/callsign.cpp" line="+25"/>
        <source>the call sign is empty</source>
        <translation>コールサインが空です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; must be letters and digits, with an optional &quot;-&quot; and SSID</source>
        <translation>コールサイン「%1」は英数字と、必要なら「-」と SSID で書いてください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; has a &quot;-&quot; but no SSID</source>
        <translation>コールサイン「%1」に「-」がありますが SSID がありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than 9 characters</source>
        <translation>コールサイン「%1」が 9 文字を超えています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the SSID of &quot;%1&quot; is longer than 2 characters</source>
        <translation>「%1」の SSID が 2 文字を超えています</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the call sign &quot;%1&quot; is longer than the 6 characters an AX.25 address holds before its SSID</source>
        <translation>コールサイン「%1」が、AX.25 アドレスの SSID の前に入る 6 文字を超えています</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the SSID of &quot;%1&quot; is not a number from 0 to 15 (AX.25)</source>
        <translation>「%1」の SSID が 0 から 15 の数字ではありません（AX.25）</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the addressee is empty</source>
        <translation>宛先が空です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the addressee holds a blank, &quot;:&quot; or a character that is not printable ASCII</source>
        <translation>宛先に空白、「:」、または印字可能な ASCII 以外の文字が含まれています</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the addressee &quot;%1&quot; is longer than %2 characters</source>
        <translation>宛先「%1」が %2 文字を超えています</translation>
    </message>
    <message>
        <location filename="../src/messaging/bulletin_text.cpp" line="+7"/>
        <source>The bulletin has no text</source>
        <translation>ブルテンに本文がありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bulletin is %1 bytes long; at most %2 fit</source>
        <translation>ブルテンは %1 バイトあります。入るのは最大 %2 バイトです</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold &quot;{&quot;</source>
        <translation>ブルテンに「{」は使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A bulletin cannot hold &quot;|&quot; or &quot;~&quot;</source>
        <translation>ブルテンに「|」や「~」は使えません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A bulletin cannot hold control characters</source>
        <translation>ブルテンに制御文字は使えません</translation>
    </message>
    <message>
        <location filename="../src/messaging/group_calls.cpp" line="+18"/>
        <source>the call is empty</source>
        <translation>コールが空です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is longer than 9 characters</source>
        <translation>%1 が 9 文字を超えています</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds &quot;%2&quot;: only letters, digits and &quot;-&quot; may be used</source>
        <translation>%1 に「%2」が含まれています。使えるのは英数字と「-」だけです</translation>
    </message>
    <message>
        <location filename="../src/messaging/contact.h" line="+22"/>
        <source>Unable to add a contact without a callsign</source>
        <translation>コールサインのない連絡先は追加できません</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_contacts.cpp" line="-32"/>
        <source>No Contact Selected</source>
        <translation>連絡先が選択されていません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Aborted Delete Contact %1</source>
        <translation>連絡先 %1 の削除を中止しました</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window_conversations.cpp" line="-62"/>
        <source>That message is no longer waiting</source>
        <translation>このメッセージはもう送信待ちではありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>That message cannot be sent again</source>
        <translation>このメッセージは再送信できません</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Messages to %1 go by %2</source>
        <translation>%1 宛てのメッセージは %2 経由で送られます</translation>
    </message>
</context>
</TS>
