<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CReplayBanner</name>
    <message>
        <source>en</source>
        <comment>the language of the recording&apos;s date, as a locale name</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>aufgezeichnet am %1</translation>
    </message>
    <message>
        <source>Replay: %1</source>
        <translation>Wiedergabe: %1</translation>
    </message>
    <message>
        <source>Replay: %1 (%2)</source>
        <translation>Wiedergabe: %1 (%2)</translation>
    </message>
    <message>
        <source>pulse %1 of %2</source>
        <translation>Impuls %1 von %2</translation>
    </message>
    <message>
        <source>%1 s of %2 s</source>
        <translation>%1 s von %2 s</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Verglichen mit %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Back to the live readings; the link was never interrupted</source>
        <translation>Zurück zu den laufenden Messwerten; die Verbindung war nie unterbrochen</translation>
    </message>
    <message>
        <source>Play the recording from the playhead, as it came live</source>
        <translation>Die Aufzeichnung ab der Abspielposition so wiedergeben, wie sie live kam</translation>
    </message>
    <message>
        <source>The playhead: drag it through the recording</source>
        <translation>Die Abspielposition: durch die Aufzeichnung ziehen</translation>
    </message>
    <message>
        <source>How many times faster than it was recorded</source>
        <translation>Wie viel schneller als aufgezeichnet</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>the recording&apos;s date (QDateTime format)</comment>
        <translation>d. MMM yyyy HH:mm</translation>
    </message>
</context>
<context>
    <name>CReplayControl</name>
    <message>
        <source>Opening a Recording</source>
        <translation>Aufzeichnung wird geöffnet</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Acquisition Files (*.acq *.ACQ)</source>
        <translation>Aufzeichnungsdateien (*.acq *.ACQ)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The acquisition file &quot;%1&quot; does not exist. Nothing was opened.</source>
        <translation>Die Aufzeichnungsdatei „%1“ existiert nicht. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The acquisition file &quot;%1&quot; cannot be shown: %2. The window shows what it showed before.</source>
        <translation>Die Aufzeichnungsdatei „%1“ kann nicht angezeigt werden: %2. Das Fenster zeigt weiter, was es vorher zeigte.</translation>
    </message>
</context>
<context>
    <name>CReplayLiveBanner</name>
    <message>
        <source>Averaging, Histogram and Statistics show %1 s to %2 s of the live trace (1 reading)</source>
        <translation>Mittelung, Histogramm und Statistik zeigen %1 s bis %2 s der laufenden Kurve (1 Messwert)</translation>
    </message>
    <message>
        <source>Averaging, Histogram and Statistics show %1 s to %2 s of the live trace (%3 readings)</source>
        <translation>Mittelung, Histogramm und Statistik zeigen %1 s bis %2 s der laufenden Kurve (%3 Messwerte)</translation>
    </message>
    <message>
        <source>%1 older readings in it are left out: the trace keeps them only folded together</source>
        <translation>%1 ältere Messwerte darin fehlen: die Kurve hält sie nur zusammengefasst</translation>
    </message>
    <message>
        <source>Back to Live</source>
        <translation>Zurück zur Live-Anzeige</translation>
    </message>
    <message>
        <source>Averaging, Histogram and Statistics show the live readings again</source>
        <translation>Mittelung, Histogramm und Statistik zeigen wieder die laufenden Messwerte</translation>
    </message>
</context>
<context>
    <name>CReplayRecentMenu</name>
    <message>
        <source>No acquisition opened yet</source>
        <translation>Noch keine Aufzeichnung geöffnet</translation>
    </message>
    <message>
        <source>Recent Acqu&amp;isitions</source>
        <translation>Zuletzt ge&amp;öffnet</translation>
    </message>
</context>
</TS>
