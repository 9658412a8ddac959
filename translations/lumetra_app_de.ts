<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>Modellname:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Range Min:</source>
        <translation>Messbereich min.:</translation>
    </message>
    <message>
        <source>Range Max:</source>
        <translation>Messbereich max.:</translation>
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
        <source>Wavelength:</source>
        <translation>Wellenlänge:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Trigger Level:</source>
        <translation>Triggerpegel:</translation>
    </message>
    <message>
        <source>PC-LUMETRA: GPL-3.0-or-later. Qt 6: LGPL-3.0-only.
Icons: Lucide, ISC (a few from Feather: MIT).
Fonts in the PDF manual: Liberation, GPL-2.0
with the font exception.</source>
        <translation>PC-LUMETRA: GPL-3.0-or-later. Qt 6: LGPL-3.0-only.
Symbole: Lucide, ISC (einige aus Feather: MIT).
Schriften im PDF-Handbuch: Liberation, GPL-2.0
mit der Font-Ausnahme.</translation>
    </message>
    <message>
        <source>About PC-LUMETRA</source>
        <translation>Über PC-LUMETRA</translation>
    </message>
    <message>
        <source>Last Update:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>not yet available</source>
        <translation>noch nicht verfügbar</translation>
    </message>
    <message>
        <source>About monitor</source>
        <translation>Über das Messgerät</translation>
    </message>
    <message>
        <source>About Detector Head</source>
        <translation>Über den Messkopf</translation>
    </message>
    <message>
        <source>For Service:</source>
        <translation>Kundendienst:</translation>
    </message>
    <message>
        <source>Licences:</source>
        <translation>Lizenzen:</translation>
    </message>
    <message>
        <source>PC-LUMETRA, Version %1</source>
        <translation>PC-LUMETRA, Version %1</translation>
    </message>
    <message>
        <source>Licence texts</source>
        <translation>Lizenztexte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
</context>
<context>
    <name>CAcquisitionControl</name>
    <message>
        <source>Please enter a file name in the Set Acquisition tab</source>
        <translation>Bitte geben Sie auf der Registerkarte „Aufzeichnung einstellen“ einen Dateinamen ein</translation>
    </message>
    <message>
        <source>Acquisitions record in the Power, Energy, Moving Average and Single Shot Energy modes. Choose one of them in the Set Measure tab to record.</source>
        <translation>Aufzeichnungen sind in den Modi Leistung, Energie, Gleitender Mittelwert und Einzelpuls-Energie möglich. Wählen Sie einen davon auf der Registerkarte „Messung einstellen“, um aufzuzeichnen.</translation>
    </message>
    <message>
        <source>The acquisition was stopped: the measurement changed, and one file cannot mix units. The file &quot;%1&quot; keeps the %2 samples recorded.</source>
        <translation>Die Aufzeichnung wurde gestoppt: Die Messung hat sich geändert, und eine Datei kann keine Einheiten mischen. Die Datei „%1“ behält die %2 aufgezeichneten Messwerte.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Replace it with the new acquisition?</source>
        <translation>Die Datei „%1“ ist bereits vorhanden. Durch die neue Aufzeichnung ersetzen?</translation>
    </message>
</context>
<context>
    <name>CConnectionDlg</name>
    <message>
        <source>in use</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>keine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection to LUMETRA</source>
        <translation>Verbindung mit LUMETRA</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Press scan to find available ports</source>
        <translation>Klicken Sie auf „Suchen“, um verfügbare Anschlüsse zu finden</translation>
    </message>
    <message>
        <source>Bluetooth serial port may take longer to scan</source>
        <translation>Die Suche nach seriellen Bluetooth-Anschlüssen kann länger dauern</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Wait for me to do my stuff...</source>
        <translation>Einen Moment, ich bin gleich fertig...</translation>
    </message>
    <message>
        <source>Scanning for serial port.</source>
        <translation>Suche nach seriellen Anschlüssen.</translation>
    </message>
    <message>
        <source>Scanning for serial port %1.</source>
        <translation>Suche am seriellen Anschluss %1.</translation>
    </message>
</context>
<context>
    <name>CInstrumentServerControl</name>
    <message>
        <source>Instrument server: 127.0.0.1:%1, 1 client</source>
        <translation>Geräteserver: 127.0.0.1:%1, 1 Client</translation>
    </message>
    <message>
        <source>Instrument server: 127.0.0.1:%1, %2 clients</source>
        <translation>Geräteserver: 127.0.0.1:%1, %2 Clients</translation>
    </message>
    <message>
        <source>The instrument server cannot listen on 127.0.0.1:%1 (%2). It stays off.</source>
        <translation>Der Geräteserver kann nicht auf 127.0.0.1:%1 lauschen (%2). Er bleibt ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>PC-Lumetra ON</source>
        <translation>PC-Lumetra EIN</translation>
    </message>
    <message>
        <source>Real Scale Range</source>
        <translation>Realer Messbereich</translation>
    </message>
    <message>
        <source>* Virtual Scale (Multiplier or Offset ON)</source>
        <translation>* Virtueller Messbereich (Multiplikator oder Offset EIN)</translation>
    </message>
    <message>
        <source>   Connect   </source>
        <translation>  Verbinden  </translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Set   Zero</source>
        <translation>Nullabgleich</translation>
    </message>
    <message>
        <source>Undo  Zero</source>
        <translation>Nullabgleich aufheben</translation>
    </message>
    <message>
        <source>Start Acquisition</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop  Acquisition</source>
        <translation>Aufzeichnung stoppen</translation>
    </message>
    <message>
        <source>Start Statistics</source>
        <translation>Statistik starten</translation>
    </message>
    <message>
        <source>Stop  Statistics</source>
        <translation>Statistik stoppen</translation>
    </message>
    <message>
        <source>Turbo OFF</source>
        <translation>Turbo AUS</translation>
    </message>
    <message>
        <source>Turbo  ON</source>
        <translation>Turbo  EIN</translation>
    </message>
    <message>
        <source>&amp;Connect to a Port...</source>
        <translation>&amp;Mit Anschluss verbinden...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>No readings from the monitor: check the monitor, its head and the cable.</source>
        <translation>Keine Messwerte vom Messgerät: Prüfen Sie das Messgerät, seinen Messkopf und das Kabel.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>The acquisition ended: %1 is complete, with %2 samples.</source>
        <translation>Die Aufzeichnung ist beendet: %1 ist vollständig, mit %2 Messwerten.</translation>
    </message>
    <message>
        <source>The statistics run ended.</source>
        <translation>Die Statistik ist beendet.</translation>
    </message>
    <message>
        <source>The statistics run ended: its report is in %1.</source>
        <translation>Die Statistik ist beendet: Ihr Bericht steht in %1.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Instru&amp;ment Server</source>
        <translation>&amp;Geräteserver</translation>
    </message>
    <message>
        <source>Reconnect by Itsel&amp;f</source>
        <translation>Automatisch &amp;wieder verbinden</translation>
    </message>
</context>
<context>
    <name>CPC_LUMETRAApp</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Wait for me to do my stuff...</source>
        <translation>Einen Moment, ich bin gleich fertig...</translation>
    </message>
    <message>
        <source>Scanning for serial port for Auto-Connecting.</source>
        <translation>Suche nach dem seriellen Anschluss für die automatische Verbindung.</translation>
    </message>
    <message>
        <source>Connecting to the monitor.</source>
        <translation>Verbindung mit dem Messgerät wird hergestellt.</translation>
    </message>
    <message>
        <source>Initialize informations from the monitor.</source>
        <translation>Die Daten des Messgeräts werden gelesen.</translation>
    </message>
    <message>
        <source>Could not find the help file : %1 Please look manually to this file location.**</source>
        <translation>Die Hilfedatei wurde nicht gefunden: %1 Bitte sehen Sie selbst an diesem Speicherort nach.**</translation>
    </message>
    <message>
        <source>Could not find the help file : %1 Please look manually to this file location.*</source>
        <translation>Die Hilfedatei wurde nicht gefunden: %1 Bitte sehen Sie selbst an diesem Speicherort nach.*</translation>
    </message>
    <message>
        <source>No program on this computer opens the manual (a PDF file, or the same manual as a web page). It is here: %1
Open the folder that holds it?</source>
        <translation>Kein Programm auf diesem Computer öffnet das Handbuch (eine PDF-Datei oder dasselbe Handbuch als Webseite). Es liegt hier: %1
Den Ordner öffnen, in dem es liegt?</translation>
    </message>
    <message>
        <source> The acquisition file &quot;%1&quot; was kept, complete, with %2 samples.</source>
        <translation> Die Aufzeichnungsdatei „%1“ wurde vollständig behalten, mit %2 Messwerten.</translation>
    </message>
</context>
<context>
    <name>CPC_LUMETRA_View</name>
    <message>
        <source>Set Measure</source>
        <translation>Messung einstellen</translation>
    </message>
    <message>
        <source>Set Display</source>
        <translation>Anzeige einstellen</translation>
    </message>
    <message>
        <source>Set Acquisition</source>
        <translation>Aufzeichnung einstellen</translation>
    </message>
</context>
<context>
    <name>CPageExport</name>
    <message>
        <source>PNG Image (*.png);;SVG Drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Spreadsheet (this system&apos;s locale) (*.csv)</source>
        <translation>CSV (*.csv);;Tabellenkalkulation (Gebietsschema dieses Systems) (*.csv)</translation>
    </message>
    <message>
        <source>The %1 page shows the latest reading only and has no data table to export. The Scope, Averaging, Histogram and Statistics pages have one.</source>
        <translation>Die Seite „%1“ zeigt nur den letzten Messwert und hat keine Datentabelle zum Exportieren. Die Seiten Oszilloskop, Mittelung, Histogramm und Statistik haben eine.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2. Nothing was written; any file of that name is as it was.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2. Es wurde nichts geschrieben; eine Datei dieses Namens ist unverändert.</translation>
    </message>
</context>
<context>
    <name>CReconnectBanner</name>
    <message>
        <source>Stop waiting</source>
        <translation>Nicht mehr warten</translation>
    </message>
</context>
<context>
    <name>CReconnectControl</name>
    <message>
        <source>The monitor came back, but its measure mode could not be set as before. The connection was ended.</source>
        <translation>Das Messgerät ist zurück, aber sein Messmodus konnte nicht wie zuvor eingestellt werden. Die Verbindung wurde beendet.</translation>
    </message>
    <message>
        <source>The monitor was lost at %1. Waiting for it to come back… %2</source>
        <translation>Die Verbindung zum Messgerät ging um %1 verloren. Warten auf seine Rückkehr… %2</translation>
    </message>
    <message>
        <source>Another monitor or head answered at %1 (%2, head serial number %3, where %4, %5 was lost). The connection was ended.</source>
        <translation>An %1 hat ein anderes Messgerät oder ein anderer Messkopf geantwortet (%2, Seriennummer des Messkopfs %3, wo %4, %5 verloren ging). Die Verbindung wurde beendet.</translation>
    </message>
    <message>
        <source>The monitor did not come back within %1 minutes. The connection was ended.</source>
        <translation>Das Messgerät ist nicht innerhalb von %1 Minuten zurückgekehrt. Die Verbindung wurde beendet.</translation>
    </message>
    <message>
        <source>You stopped waiting for the monitor. The connection was ended.</source>
        <translation>Sie haben das Warten auf das Messgerät beendet. Die Verbindung wurde beendet.</translation>
    </message>
</context>
<context>
    <name>CReportExport</name>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the report &quot;%1&quot;: %2. Nothing was written; any file of that name is as it was.</source>
        <translation>Der Bericht „%1“ konnte nicht geschrieben werden: %2. Es wurde nichts geschrieben; eine Datei dieses Namens ist unverändert.</translation>
    </message>
</context>
<context>
    <name>CSettingsFileCommands</name>
    <message>
        <source>Settings Files (*.LUMETRA);;Text Files (*.txt);;All Files (*.*)</source>
        <translation>Einstellungsdateien (*.LUMETRA);;Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Settings Files (*.LUMETRA);;All Files (*.*)</source>
        <translation>Einstellungsdateien (*.LUMETRA);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>the link cannot be replaced</source>
        <translation>der Link kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written; the disk may be full</source>
        <translation>nur %1 der %2 Bytes konnten geschrieben werden; der Datenträger ist möglicherweise voll</translation>
    </message>
    <message>
        <source>The monitor type is not the same, you can not load settings from a different monitor. Please choose an application settings file that matches your monitor</source>
        <translation>Der Messgerätetyp ist nicht derselbe; Einstellungen eines anderen Messgeräts können nicht geladen werden. Bitte wählen Sie eine Einstellungsdatei, die zu Ihrem Messgerät passt</translation>
    </message>
    <message>
        <source>The head type is not the same, you can not load settings from a different head. Please choose an application settings file that matches your head</source>
        <translation>Der Messkopftyp ist nicht derselbe; Einstellungen eines anderen Messkopfs können nicht geladen werden. Bitte wählen Sie eine Einstellungsdatei, die zu Ihrem Messkopf passt</translation>
    </message>
    <message>
        <source>Set the monitor and every page back to their default settings? What is set now is lost unless you save it first with Save Settings.</source>
        <translation>Das Messgerät und alle Seiten auf ihre Standardeinstellungen zurücksetzen? Die aktuellen Einstellungen gehen verloren, wenn Sie sie nicht zuerst mit „Einstellungen speichern“ sichern.</translation>
    </message>
    <message>
        <source>Settings cannot be loaded or reset while an acquisition or a statistics run is in progress: the unit of its file would no longer match its lines. Stop it first.</source>
        <translation>Einstellungen können nicht geladen oder zurückgesetzt werden, während eine Aufzeichnung oder eine Statistik läuft: Die Einheit ihrer Datei würde nicht mehr zu ihren Zeilen passen. Stoppen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged or incomplete (%2). Nothing was changed.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt oder unvollständig (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Nothing was changed.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;, which does not exist. Replace the link with the settings file?</source>
        <translation>„%1“ ist ein Link auf „%2“, das nicht existiert. Den Link durch die Einstellungsdatei ersetzen?</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot; (%2). Any earlier file of that name is unchanged.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden (%2). Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
</context>
<context>
    <name>CStatisticsControl</name>
    <message>
        <source> The results are still shown on the Statistics page.</source>
        <translation> Die Ergebnisse werden weiterhin auf der Seite Statistik angezeigt.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Please enter a file name in the Statistics Settings tab</source>
        <translation>Bitte geben Sie auf der Registerkarte „Statistik-Einstellungen“ einen Dateinamen ein</translation>
    </message>
    <message>
        <source>The statistics run was stopped: the measurement changed, and one run cannot mix units. Start it again to measure in the new unit.</source>
        <translation>Die Statistik wurde gestoppt: Die Messung hat sich geändert, und eine Statistik kann keine Einheiten mischen. Starten Sie sie erneut, um in der neuen Einheit zu messen.</translation>
    </message>
</context>
<context>
    <name>CTranscriptDlg</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as text...</source>
        <translation>Als Text &amp;speichern...</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>The transcript could not be saved to %1 (%2). It is still in the Transcript window: choose another place.</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden (%2). Es steht weiterhin im Protokollfenster: Wählen Sie einen anderen Speicherort.</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CWaitDialog</name>
    <message>
        <source>Working</source>
        <translation>Vorgang läuft</translation>
    </message>
    <message>
        <source>Click Cancel to cancel the operation</source>
        <translation>Klicken Sie auf „Abbrechen“, um den Vorgang abzubrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CommandKeys</name>
    <message>
        <source>Connect or &amp;Disconnect</source>
        <translation>&amp;Verbinden oder trennen</translation>
    </message>
    <message>
        <source>Set &amp;Zero</source>
        <translation>&amp;Nullabgleich</translation>
    </message>
    <message>
        <source>Start or Stop Ac&amp;quisition</source>
        <translation>&amp;Aufzeichnung starten oder stoppen</translation>
    </message>
    <message>
        <source>Start or Stop &amp;Statistics</source>
        <translation>Statisti&amp;k starten oder stoppen</translation>
    </message>
    <message>
        <source>T&amp;urbo</source>
        <translation>T&amp;urbo</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings...</source>
        <translation>Einstellungen spei&amp;chern...</translation>
    </message>
    <message>
        <source>Export &amp;Picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Copy Picture to the Clip&amp;board</source>
        <translation>Bild in die &amp;Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Export Data...</source>
        <translation>Daten &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>Bericht expo&amp;rtieren...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Transcript</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Load Settin&amp;gs...</source>
        <translation>Einstellungen &amp;laden...</translation>
    </message>
    <message>
        <source>Bac&amp;k to Default Settings</source>
        <translation>Stan&amp;dardeinstellungen</translation>
    </message>
    <message>
        <source>Ope&amp;n Acquisition...</source>
        <translation>Aufzeichnung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Vergleichen mi&amp;t...</translation>
    </message>
    <message>
        <source>Cl&amp;ose Replay</source>
        <translation>Wiedergabe schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>%1 samples</source>
        <translation>%1 Messwerte</translation>
    </message>
    <message>
        <source>%1 of %2 pulses, %3 left</source>
        <translation>%1 von %2 Pulsen, %3 verbleibend</translation>
    </message>
    <message>
        <source>%1 pulses</source>
        <translation>%1 Pulse</translation>
    </message>
    <message>
        <source>%1 of %2, %3 left</source>
        <translation>%1 von %2, %3 verbleibend</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the run and its file: how far it is</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StatisticsPdf</name>
    <message>
        <source>the PDF document could not be started</source>
        <translation>das PDF-Dokument konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>WidgetPrompt</name>
    <message>
        <source>&quot;%1&quot; is a pattern, not a file name: type the name of the file to write.</source>
        <translation>„%1“ ist ein Muster, kein Dateiname: Geben Sie den Namen der zu schreibenden Datei ein.</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
</context>
</TS>
