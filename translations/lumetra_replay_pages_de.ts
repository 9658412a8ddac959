<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>RecordingTexts</name>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>the mark of a stretch of the live trace</comment>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>%1 pulses</source>
        <translation>%1 Pulse</translation>
    </message>
    <message>
        <source>%1 samples over %2</source>
        <extracomment>%2 is the stretch&apos;s length: days:hours:minutes:seconds</extracomment>
        <translation>%1 Messwerte über %2</translation>
    </message>
</context>
</TS>
