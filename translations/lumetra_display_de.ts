<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CDigitalReadout</name>
    <message>
        <source>Disconnected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>CDisplayPageBase</name>
    <message>
        <source>Disconnected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>CStatistics</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Running %1 pulses</source>
        <translation>Läuft: %1 Pulse</translation>
    </message>
    <message>
        <source>Running since %1</source>
        <extracomment>%1 is the time since the start: days:hours:minutes:seconds</extracomment>
        <translation>Läuft seit %1</translation>
    </message>
</context>
<context>
    <name>CTabScope</name>
    <message>
        <source>Use Range</source>
        <translation>Bereich übernehmen</translation>
    </message>
    <message>
        <source>Δt</source>
        <extracomment>The time from cursor A to cursor B.</extracomment>
        <translation>Δt</translation>
    </message>
    <message>
        <source>Δvalue</source>
        <extracomment>The reading at cursor B minus the reading at cursor A.</extracomment>
        <translation>ΔWert</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings lie between the two cursors.</extracomment>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>CTabStatistics</name>
    <message>
        <source>Statistics of the samples x1 ... xn of the run:
Average Value: (x1 + ... + xn) / n
Std Deviation: sqrt(((x1 - average)^2 + ... + (xn - average)^2) / n)
RMS Stability: |deviation / average| x 100 %
PTP Stability: |(maximum - minimum) / average| x 100 %
Repetition Rate (energy): n / seconds from the start to the last sample
Average Power (energy): repetition rate x average</source>
        <translation>Statistik der Messwerte x1 ... xn der Messreihe:
Mittelwert: (x1 + ... + xn) / n
Standardabweichung: sqrt(((x1 - Mittelwert)^2 + ... + (xn - Mittelwert)^2) / n)
RMS-Stabilität: |Standardabweichung / Mittelwert| x 100 %
PTP-Stabilität: |(Maximum - Minimum) / Mittelwert| x 100 %
Wiederholrate (Energie): n / Sekunden vom Start bis zum letzten Messwert
Mittlere Leistung (Energie): Wiederholrate x Mittelwert</translation>
    </message>
</context>
<context>
    <name>StatisticsPanel</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Average Value:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Maximum Value:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Minimum Value:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>RMS Stability:</source>
        <translation>RMS-Stabilität:</translation>
    </message>
    <message>
        <source>PTP Stability:</source>
        <translation>PTP-Stabilität:</translation>
    </message>
    <message>
        <source>Repetition Rate:</source>
        <translation>Wiederholrate:</translation>
    </message>
    <message>
        <source>Average Power:</source>
        <translation>Mittlere Leistung:</translation>
    </message>
    <message>
        <source>Std Deviation:</source>
        <translation>Standardabweichung:</translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>The statistics report could not be written completely to &quot;%1&quot;: %2.</source>
        <translation>Der Statistikbericht konnte nicht vollständig in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The statistics report could not be written to &quot;%1&quot;: %2.</source>
        <translation>Der Statistikbericht konnte nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
</context>
</TS>
