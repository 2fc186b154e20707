<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ArchiveViewer</name>
    <message numerus="yes">
        <location filename="../src/ui/archive_viewer.cpp" line="+98"/>
        <source>The archive is too large to show whole: these are its newest %Ln messages.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulletinBoardView</name>
    <message numerus="yes">
        <location filename="../src/ui/bulletin_board_view.cpp" line="+44"/>
        <source>Text, at most %n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>&amp;Bulletins (%n new)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window.cpp" line="+63"/>
        <source>%1 Pending Outbound Messages</source>
        <extracomment>%1 is the count, written with three digits (&quot;004&quot;)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/main_window_conversations.cpp" line="+75"/>
        <source>Tarnby (%n unread)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <location filename="../src/ui/tray_icon.cpp" line="+27"/>
        <source>(%n unread) %1</source>
        <extracomment>the tray&apos;s tip: the count of unread messages before the last one&apos;s sender and text</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <location filename="../src/station/heard_watch.cpp" line="+58"/>
        <source>%1 %n min ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/station/message_desk.cpp" line="+380"/>
        <source>%1: %n damaged line(s) left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/station/station_nets.cpp" line="+172"/>
        <source>Ignored: %n messages</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/station/text_lines.cpp" line="+74"/>
        <source>waiting (%n tries)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
