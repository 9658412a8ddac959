<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AcquisitionFileRequest</name>
    <message>
        <source>Acq Files (*.ACQ)</source>
        <translation>Aufzeichnungsdateien (*.ACQ)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>CAcquisitionSettingsPage</name>
    <message>
        <source>Acquisition</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Enter your acquisition parameters below and select your file name:</source>
        <translation>Geben Sie unten die Parameter der Aufzeichnung ein und wählen Sie den Dateinamen:</translation>
    </message>
    <message>
        <source>Time Stamp:</source>
        <translation>Zeitstempel:</translation>
    </message>
</context>
<context>
    <name>CCheckedEntry</name>
    <message>
        <source>Please enter a value between %1 and %2</source>
        <translation>Bitte geben Sie einen Wert zwischen %1 und %2 ein</translation>
    </message>
</context>
<context>
    <name>CDurationEntries</name>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Maximum value for days is %1</source>
        <translation>Der Höchstwert für Tage ist %1</translation>
    </message>
    <message>
        <source>Maximum value for hours is %1</source>
        <translation>Der Höchstwert für Stunden ist %1</translation>
    </message>
    <message>
        <source>Maximum value for minutes is %1</source>
        <translation>Der Höchstwert für Minuten ist %1</translation>
    </message>
    <message>
        <source>Maximum value for seconds is %1</source>
        <translation>Der Höchstwert für Sekunden ist %1</translation>
    </message>
</context>
<context>
    <name>CSetDisplayPage</name>
    <message>
        <source>Set Number of Digits</source>
        <translation>Stellenzahl einstellen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The default settings lets the device choose the best resolution for the range</source>
        <translation>Mit der Standardeinstellung wählt das Messgerät die beste Auflösung für den Messbereich</translation>
    </message>
</context>
<context>
    <name>CStatisticsSettingsPage</name>
    <message>
        <source>Statistics Settings</source>
        <translation>Statistik-Einstellungen</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Enter the total duration of the acquisition:</source>
        <translation>Geben Sie die Gesamtdauer der Aufzeichnung ein:</translation>
    </message>
    <message>
        <source>Save statistics to the acquisition file:</source>
        <translation>Statistik in der Aufzeichnungsdatei speichern:</translation>
    </message>
    <message>
        <source>Write a PDF report beside the acquisition file</source>
        <translation>PDF-Bericht neben der Aufzeichnungsdatei anlegen</translation>
    </message>
</context>
<context>
    <name>CTabSetAcqEnergy</name>
    <message>
        <source>Sample Rate :</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Pulse(s)</source>
        <translation>Puls(e)</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>The maximum for pulses is 1 000 000</source>
        <translation>Der Höchstwert für Pulse ist 1 000 000</translation>
    </message>
    <message>
        <source>The maximum for pulse duration is 1 000 000</source>
        <translation>Der Höchstwert für die Dauer in Pulsen ist 1 000 000</translation>
    </message>
</context>
<context>
    <name>CTabSetAcqPower</name>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Sample Rate :</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Measurement(s) each</source>
        <translation>Messung(en) je</translation>
    </message>
    <message>
        <source>Enter the # of measurements per period of time.</source>
        <translation>Geben Sie die Anzahl der Messungen je Zeitraum ein.</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>The value for seconds must be between 1 and 10</source>
        <translation>Der Wert für Sekunden muss zwischen 1 und 10 liegen</translation>
    </message>
    <message>
        <source>The value for minutes must be between 1 and 600</source>
        <translation>Der Wert für Minuten muss zwischen 1 und 600 liegen</translation>
    </message>
    <message>
        <source>The value for hours must be between 1 and 36000</source>
        <translation>Der Wert für Stunden muss zwischen 1 und 36000 liegen</translation>
    </message>
    <message>
        <source>The value for days must be between 1 and 846000</source>
        <translation>Der Wert für Tage muss zwischen 1 und 846000 liegen</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayAveraging</name>
    <message>
        <source>Averaging Settings</source>
        <translation>Mittelung – Einstellungen</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Mittelungsdauer:</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayHistogram</name>
    <message>
        <source>Histogram Settings</source>
        <translation>Histogramm-Einstellungen</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayNeedle</name>
    <message>
        <source>Needle Settings</source>
        <translation>Zeiger-Einstellungen</translation>
    </message>
    <message>
        <source>Show Minimum:</source>
        <translation>Minimum anzeigen:</translation>
    </message>
    <message>
        <source>Show Maximum:</source>
        <translation>Maximum anzeigen:</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayScope</name>
    <message>
        <source>Scope Settings</source>
        <translation>Oszilloskop-Einstellungen</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Same as range</source>
        <translation>Wie Messbereich</translation>
    </message>
    <message>
        <source>Display Stats</source>
        <translation>Statistik anzeigen</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayStatsE</name>
    <message>
        <source>Pulse(s)</source>
        <translation>Puls(e)</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and 1000000 pulses.</source>
        <translation>Bitte geben Sie einen Wert zwischen 1 und 1000000 Pulsen ein.</translation>
    </message>
</context>
<context>
    <name>CTabSetMeasure</name>
    <message>
        <source>Power (W)</source>
        <translation>Leistung (W)</translation>
    </message>
    <message>
        <source>Energy (J)</source>
        <translation>Energie (J)</translation>
    </message>
    <message>
        <source>Moving Average (W)</source>
        <translation>Gleitender Mittelwert (W)</translation>
    </message>
    <message>
        <source>Single Shot Energy (J)</source>
        <translation>Einzelpuls-Energie (J)</translation>
    </message>
    <message>
        <source>Average Power (W)</source>
        <translation>Mittlere Leistung (W)</translation>
    </message>
    <message>
        <source>Power (dBm)</source>
        <translation>Leistung (dBm)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>pulses</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Watt(s)</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Choose a range from the list or select &quot;Auto&quot;:</source>
        <translation>Wählen Sie einen Messbereich aus der Liste oder „Auto“:</translation>
    </message>
    <message>
        <source>Measure Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Choose your measurement mode:</source>
        <translation>Wählen Sie den Messmodus:</translation>
    </message>
    <message>
        <source>Set Moving Average</source>
        <translation>Gleitender Mittelwert</translation>
    </message>
    <message>
        <source>Anticipation</source>
        <translation>Antizipation</translation>
    </message>
    <message>
        <source>Attenuator</source>
        <translation>Abschwächer</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>Apply a multiplier and/or an offset to your measure:</source>
        <translation>Multiplikator und/oder Offset auf die Messung anwenden:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Multiplikator:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>The equation used is: Result = (Value * Multiplier) + Offset</source>
        <translation>Verwendete Formel: Ergebnis = (Wert * Multiplikator) + Offset</translation>
    </message>
    <message>
        <source>Trigger Level</source>
        <translation>Triggerpegel</translation>
    </message>
    <message>
        <source>Adjust the trigger level in 0.1% steps, from 0.1% to 99.9 %</source>
        <translation>Triggerpegel in Schritten von 0.1&#xa0;% einstellen, von 0.1&#xa0;% bis 99.9&#xa0;%</translation>
    </message>
    <message>
        <source>Trigger Level:</source>
        <translation>Triggerpegel:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>External Trigger</source>
        <translation>Externer Trigger</translation>
    </message>
</context>
<context>
    <name>FileNameRow</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it ends before %1</source>
        <translation>sie endet vor dem Feld „%1“</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>das Feld „%1“ hat den Wert %2, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>das Feld „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 claims %2 characters</source>
        <translation>das Feld „%1“ gibt %2 Zeichen an</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>das Feld „%1“ ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>das Feld „%1“ hat den Wert %2, außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>the digit choice</source>
        <translation>Stellenzahl</translation>
    </message>
    <message>
        <source>the statistics days</source>
        <translation>Tage der Statistik</translation>
    </message>
    <message>
        <source>the statistics hours</source>
        <translation>Stunden der Statistik</translation>
    </message>
    <message>
        <source>the statistics minutes</source>
        <translation>Minuten der Statistik</translation>
    </message>
    <message>
        <source>the statistics seconds</source>
        <translation>Sekunden der Statistik</translation>
    </message>
    <message>
        <source>the acquisition days</source>
        <translation>Tage der Aufzeichnung</translation>
    </message>
    <message>
        <source>the acquisition hours</source>
        <translation>Stunden der Aufzeichnung</translation>
    </message>
    <message>
        <source>the acquisition minutes</source>
        <translation>Minuten der Aufzeichnung</translation>
    </message>
    <message>
        <source>the acquisition seconds</source>
        <translation>Sekunden der Aufzeichnung</translation>
    </message>
    <message>
        <source>%1 of the acquisition&apos;s rate units are set, not one</source>
        <translation>%1 Zeiteinheiten der Aufzeichnungsrate sind gesetzt statt genau einer</translation>
    </message>
    <message>
        <source>the acquisition&apos;s samples per period</source>
        <translation>Messwerte je Zeitraum der Aufzeichnung</translation>
    </message>
    <message>
        <source>the acquisition&apos;s pulses per sample</source>
        <translation>Pulse je Messwert der Aufzeichnung</translation>
    </message>
    <message>
        <source>the acquisition&apos;s pulses</source>
        <translation>Pulse der Aufzeichnung</translation>
    </message>
    <message>
        <source>the statistics pulses</source>
        <translation>Pulse der Statistik</translation>
    </message>
    <message>
        <source>the monitor type</source>
        <translation>Messgerätetyp</translation>
    </message>
    <message>
        <source>the measure mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>the head category</source>
        <translation>Messkopfkategorie</translation>
    </message>
    <message>
        <source>the wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>the range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>the mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>the moving-average period</source>
        <translation>Periode des gleitenden Mittelwerts</translation>
    </message>
    <message>
        <source>the anticipation flag</source>
        <translation>Antizipation ein/aus</translation>
    </message>
    <message>
        <source>the attenuator flag</source>
        <translation>Abschwächer ein/aus</translation>
    </message>
    <message>
        <source>the multiplier flag</source>
        <translation>Multiplikator ein/aus</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>the offset flag</source>
        <translation>Offset ein/aus</translation>
    </message>
    <message>
        <source>the offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>the trigger level</source>
        <translation>Triggerpegel</translation>
    </message>
    <message>
        <source>the external trigger flag</source>
        <translation>externer Trigger ein/aus</translation>
    </message>
    <message>
        <source>the scope span</source>
        <translation>Zeitspanne des Oszilloskops</translation>
    </message>
    <message>
        <source>the scope statistics flag</source>
        <translation>Statistik des Oszilloskops ein/aus</translation>
    </message>
    <message>
        <source>the needle minimum flag</source>
        <translation>Minimum des Zeigers ein/aus</translation>
    </message>
    <message>
        <source>the needle maximum flag</source>
        <translation>Maximum des Zeigers ein/aus</translation>
    </message>
    <message>
        <source>the averaging period</source>
        <translation>Mittelungsdauer</translation>
    </message>
    <message>
        <source>the power statistics continuous flag</source>
        <translation>Leistungsstatistik fortlaufend ein/aus</translation>
    </message>
    <message>
        <source>the power statistics fixed flag</source>
        <translation>Leistungsstatistik feste Dauer ein/aus</translation>
    </message>
    <message>
        <source>the power statistics save flag</source>
        <translation>Leistungsstatistik speichern ein/aus</translation>
    </message>
    <message>
        <source>the power statistics file name</source>
        <translation>Dateiname der Leistungsstatistik</translation>
    </message>
    <message>
        <source>the energy statistics continuous flag</source>
        <translation>Energiestatistik fortlaufend ein/aus</translation>
    </message>
    <message>
        <source>the energy statistics fixed flag</source>
        <translation>Energiestatistik feste Dauer ein/aus</translation>
    </message>
    <message>
        <source>the energy statistics save flag</source>
        <translation>Energiestatistik speichern ein/aus</translation>
    </message>
    <message>
        <source>the energy statistics file name</source>
        <translation>Dateiname der Energiestatistik</translation>
    </message>
    <message>
        <source>the histogram bars</source>
        <translation>Balken des Histogramms</translation>
    </message>
    <message>
        <source>the histogram period</source>
        <translation>Periode des Histogramms</translation>
    </message>
    <message>
        <source>the per-second flag</source>
        <translation>je Sekunde ein/aus</translation>
    </message>
    <message>
        <source>the per-minute flag</source>
        <translation>je Minute ein/aus</translation>
    </message>
    <message>
        <source>the per-hour flag</source>
        <translation>je Stunde ein/aus</translation>
    </message>
    <message>
        <source>the per-day flag</source>
        <translation>je Tag ein/aus</translation>
    </message>
    <message>
        <source>the power acquisition file name</source>
        <translation>Dateiname der Leistungsaufzeichnung</translation>
    </message>
    <message>
        <source>the power time stamp flag</source>
        <translation>Zeitstempel der Leistungsaufzeichnung ein/aus</translation>
    </message>
    <message>
        <source>the energy acquisition file name</source>
        <translation>Dateiname der Energieaufzeichnung</translation>
    </message>
    <message>
        <source>the energy time stamp flag</source>
        <translation>Zeitstempel der Energieaufzeichnung ein/aus</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es handelt sich um einen Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file but a named pipe</source>
        <translation>es ist keine reguläre Datei, sondern eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is not a regular file but a device</source>
        <translation>es ist keine reguläre Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>it is not a regular file but a socket</source>
        <translation>es ist keine reguläre Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
</context>
</TS>
