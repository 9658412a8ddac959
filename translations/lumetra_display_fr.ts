<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CDigitalReadout</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>CDisplayPageBase</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>CStatistics</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Running %1 pulses</source>
        <translation>En cours : %1 impulsions</translation>
    </message>
    <message>
        <source>Running since %1</source>
        <extracomment>%1 is the time since the start: days:hours:minutes:seconds</extracomment>
        <translation>En cours depuis %1</translation>
    </message>
</context>
<context>
    <name>CTabScope</name>
    <message>
        <source>Use Range</source>
        <translation>Utiliser la plage</translation>
    </message>
    <message>
        <source>Δt</source>
        <extracomment>The time from cursor A to cursor B.</extracomment>
        <translation>Δt</translation>
    </message>
    <message>
        <source>Δvalue</source>
        <extracomment>The reading at cursor B minus the reading at cursor A.</extracomment>
        <translation>Δvaleur</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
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
        <translation>Statistiques des échantillons x1 ... xn de la série :
Moyenne : (x1 + ... + xn) / n
Écart type : sqrt(((x1 - moyenne)^2 + ... + (xn - moyenne)^2) / n)
Stabilité RMS : |écart type / moyenne| x 100 %
Stabilité PTP : |(maximum - minimum) / moyenne| x 100 %
Fréquence de répétition (énergie) : n / secondes du début au dernier échantillon
Puissance moyenne (énergie) : fréquence de répétition x moyenne</translation>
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
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Maximum Value:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Minimum Value:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>RMS Stability:</source>
        <translation>Stabilité RMS :</translation>
    </message>
    <message>
        <source>PTP Stability:</source>
        <translation>Stabilité PTP :</translation>
    </message>
    <message>
        <source>Repetition Rate:</source>
        <translation>Fréquence de répétition :</translation>
    </message>
    <message>
        <source>Average Power:</source>
        <translation>Puissance moyenne :</translation>
    </message>
    <message>
        <source>Std Deviation:</source>
        <translation>Écart type :</translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>The statistics report could not be written completely to &quot;%1&quot;: %2.</source>
        <translation>Le rapport de statistiques n&apos;a pas pu être écrit entièrement dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The statistics report could not be written to &quot;%1&quot;: %2.</source>
        <translation>Le rapport de statistiques n&apos;a pas pu être écrit dans « %1 » : %2.</translation>
    </message>
</context>
</TS>
