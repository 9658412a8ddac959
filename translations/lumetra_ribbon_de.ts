<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>COutlookBar</name>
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
        <source>Shortcuts</source>
        <translation>Verknüpfungen</translation>
    </message>
</context>
<context>
    <name>CRibbonBar</name>
    <message>
        <source>Connect or disconnect a LUMETRA
 Connect or Disconnect</source>
        <translation>Ein LUMETRA verbinden oder trennen
 Verbinden oder Trennen</translation>
    </message>
    <message>
        <source>Set zero offset
 On or Off</source>
        <translation>Nullabgleich vornehmen
 Ein oder Aus</translation>
    </message>
    <message>
        <source>Start or stop acquisition
 Start or Stop</source>
        <translation>Aufzeichnung starten oder stoppen
 Starten oder Stoppen</translation>
    </message>
    <message>
        <source>Start or stop statistics
 Start or Stop</source>
        <translation>Statistik starten oder stoppen
 Starten oder Stoppen</translation>
    </message>
    <message>
        <source>Turn on or off the Joulemeter Turbo mode
 On or Off</source>
        <translation>Turbo-Modus des Joulemeters ein- oder ausschalten
 Ein oder Aus</translation>
    </message>
    <message>
        <source>Save the current settings to a file
 Save Settings</source>
        <translation>Die aktuellen Einstellungen in einer Datei speichern
 Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load settings from a file
 Load Settings</source>
        <translation>Einstellungen aus einer Datei laden
 Einstellungen laden</translation>
    </message>
    <message>
        <source>Go back to the default settings
 Default Settings</source>
        <translation>Zu den Standardeinstellungen zurückkehren
 Standardeinstellungen</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and the meter&apos;s data
 About</source>
        <translation>Die Version des Programms und die Daten des Messgeräts anzeigen
 Über</translation>
    </message>
    <message>
        <source>Open the user manual
 Help</source>
        <translation>Das Benutzerhandbuch öffnen
 Hilfe</translation>
    </message>
    <message>
        <source>Show the commands sent to the monitor and the lines it answered, other than readings
 Transcript</source>
        <translation>Die an das Messgerät gesendeten Befehle und seine Antworten (außer den Messwerten) anzeigen
 Protokoll</translation>
    </message>
    <message>
        <source>Let scripts of this user reach the meter through the window
 Instrument Server</source>
        <translation>Skripten dieses Benutzers über das Fenster Zugriff auf das Messgerät geben
 Geräteserver</translation>
    </message>
    <message>
        <source>Close PC-LUMETRA
 Exit</source>
        <translation>PC-LUMETRA schließen
 Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>VERBINDUNG</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>STEUERUNG</translation>
    </message>
    <message>
        <source>Set   Zero</source>
        <translation>Nullabgleich</translation>
    </message>
    <message>
        <source>Start Acquisition</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Start Statistics</source>
        <translation>Statistik starten</translation>
    </message>
    <message>
        <source>Turbo OFF</source>
        <translation>Turbo AUS</translation>
    </message>
    <message>
        <source>Instrument Server</source>
        <translation>Geräteserver</translation>
    </message>
    <message>
        <source>STARTUP CONFIG</source>
        <translation>START KONFIG.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Protokoll</translation>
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
        <source>Undo  Zero</source>
        <translation>Nullabgleich aufheben</translation>
    </message>
    <message>
        <source>Stop  Acquisition</source>
        <translation>Aufzeichnung stoppen</translation>
    </message>
    <message>
        <source>Stop  Statistics</source>
        <translation>Statistik stoppen</translation>
    </message>
    <message>
        <source>Turbo  ON</source>
        <translation>Turbo  EIN</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
