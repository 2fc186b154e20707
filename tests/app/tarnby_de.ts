<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archiv</translation>
    </message>
    <message numerus="yes">
        <source>Tarnby (%n unread)</source>
        <translation>
            <numerusform>Tarnby (%n ungelesen)</numerusform>
            <numerusform>Tarnby (%n ungelesen)</numerusform>
        </translation>
    </message>
</context>
</TS>
