<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AcquisitionSink</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the data could not be written</source>
        <translation>die Daten konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CAcquisitionRecorder</name>
    <message>
        <source>Please enter a file name in the Set Acquisition tab</source>
        <translation>Bitte geben Sie auf der Registerkarte „Aufzeichnung einstellen“ einen Dateinamen ein</translation>
    </message>
    <message>
        <source>The acquisition has no sample rate: choose Second, Minute, Hour or Day in the Set Acquisition tab.</source>
        <translation>Die Aufzeichnung hat keine Abtastrate: Wählen Sie auf der Registerkarte „Aufzeichnung einstellen“ Sekunde, Minute, Stunde oder Tag.</translation>
    </message>
    <message>
        <source>The sample rate must be 1 / 1 pulse(s) or more pulses.</source>
        <translation>Die Abtastrate muss 1 / 1 Puls(e) oder mehr Pulse betragen.</translation>
    </message>
    <message>
        <source>The duration must be at least 1 pulse.</source>
        <translation>Die Dauer muss mindestens 1 Puls betragen.</translation>
    </message>
    <message>
        <source>The sample rate must be between 1 and 10 measurements per second (or the same in minutes, hours or days).</source>
        <translation>Die Abtastrate muss zwischen 1 und 10 Messungen pro Sekunde liegen (oder gleichwertig in Minuten, Stunden oder Tagen).</translation>
    </message>
    <message>
        <source>An acquisition is already running.</source>
        <translation>Es läuft bereits eine Aufzeichnung.</translation>
    </message>
    <message>
        <source>The acquisition did not start: the file &quot;%1&quot; cannot be written (%2).</source>
        <translation>Die Aufzeichnung wurde nicht gestartet: Die Datei „%1“ kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Writing to &quot;%1&quot; failed (%2). The acquisition stopped; the %3 samples written before are kept in the file.</source>
        <translation>Das Schreiben in „%1“ ist fehlgeschlagen (%2). Die Aufzeichnung wurde gestoppt; die %3 zuvor geschriebenen Messwerte bleiben in der Datei erhalten.</translation>
    </message>
    <message>
        <source>Closing &quot;%1&quot; failed (%2); %3 samples were written.</source>
        <translation>Das Schließen von „%1“ ist fehlgeschlagen (%2); %3 Messwerte wurden geschrieben.</translation>
    </message>
    <message>
        <source>%1 samples of &quot;%2&quot; were not recorded: the monitor sent no reading for %3 s or more when they were due. The times in the file show the gaps.</source>
        <translation>%1 Messwerte von „%2“ wurden nicht aufgezeichnet: Das Messgerät hat zu ihrem Zeitpunkt %3 s oder länger keinen Messwert gesendet. Die Zeiten in der Datei zeigen die Lücken.</translation>
    </message>
    <message>
        <source>%1 samples of &quot;%2&quot; fell while the monitor was lost and were not recorded. The times in the file show the gaps.</source>
        <translation>%1 Messwerte von „%2“ fielen in die Zeit, in der die Verbindung zum Messgerät unterbrochen war, und wurden nicht aufgezeichnet. Die Zeiten in der Datei zeigen die Lücken.</translation>
    </message>
</context>
<context>
    <name>CLumetraMonitor</name>
    <message>
        <source>not activated</source>
        <translation>nicht aktiviert</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>Enable to set up connection with Lumetra. Please verify your connection and try again</source>
        <translation>Die Verbindung mit dem LUMETRA konnte nicht aufgebaut werden. Bitte überprüfen Sie Ihre Verbindung und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Restart communication after switching mode failed. Please disconnect, connect and try again.</source>
        <translation>Der Neustart der Kommunikation nach dem Moduswechsel ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Stop communication command failed. Please connect and try again.</source>
        <translation>Der Befehl zum Beenden der Kommunikation ist fehlgeschlagen. Bitte verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Failed to set power db scale. Please disconnect, connect and try again.</source>
        <translation>Der dBm-Messbereich konnte nicht eingestellt werden. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Program Error - Please restart the application (V1 001)</source>
        <translation>Programmfehler – Bitte starten Sie die Anwendung neu (V1 001)</translation>
    </message>
    <message>
        <source>Set anticipation command failed. Please disconnect the monitor, connect it and try this command again.</source>
        <translation>Der Befehl zum Einstellen der Antizipation ist fehlgeschlagen. Bitte trennen Sie das Messgerät, verbinden Sie es neu und versuchen Sie den Befehl erneut.</translation>
    </message>
    <message>
        <source>Program Error - Please restart the application (V1 002)</source>
        <translation>Programmfehler – Bitte starten Sie die Anwendung neu (V1 002)</translation>
    </message>
    <message>
        <source>Set attenuator command failed. Please disconnect the monitor, connect it and try this command again.</source>
        <translation>Der Befehl zum Einstellen des Abschwächers ist fehlgeschlagen. Bitte trennen Sie das Messgerät, verbinden Sie es neu und versuchen Sie den Befehl erneut.</translation>
    </message>
    <message>
        <source>Set external trigger command failed. Please disconnect the monitor, connect it and try this command again.</source>
        <translation>Der Befehl zum Einstellen des externen Triggers ist fehlgeschlagen. Bitte trennen Sie das Messgerät, verbinden Sie es neu und versuchen Sie den Befehl erneut.</translation>
    </message>
    <message>
        <source>Set multiplier failed. Please disconnect, connect and try again.</source>
        <translation>Der Multiplikator konnte nicht eingestellt werden. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Set offset failed. Please disconnect, connect and try again.</source>
        <translation>Der Offset konnte nicht eingestellt werden. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Set trigger level failed. Please disconnect, connect and try again.</source>
        <translation>Die Triggerschwelle konnte nicht eingestellt werden. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Stop communication before switching mode failed. Please disconnect, connect and try again.</source>
        <translation>Das Beenden der Kommunikation vor dem Moduswechsel ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Set zero offset failed. Please disconnect, connect and try again.</source>
        <translation>Der Nullabgleich ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Set zero offset to all scales.</source>
        <translation>Nullabgleich für alle Messbereiche.</translation>
    </message>
    <message>
        <source>Activated binary mode failed. Please disconnect, connect and try again.</source>
        <translation>Das Einschalten des Binärmodus ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Desactivated binary mode failed. Please disconnect, connect and try again.</source>
        <translation>Das Ausschalten des Binärmodus ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>CMonitor</name>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
</context>
<context>
    <name>CUpdateCheck</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The server&apos;s address was not found.</source>
        <translation>Die Adresse des Servers wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed: %1.</source>
        <translation>Die sichere Verbindung zum Server ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Network error: %1.</source>
        <translation>Netzwerkfehler: %1.</translation>
    </message>
    <message>
        <source>The server sent the request to another address (%1).</source>
        <translation>Der Server hat die Anfrage an eine andere Adresse umgeleitet (%1).</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Der Server antwortete %1.</translation>
    </message>
    <message>
        <source>The answer is too large (more than %1 KiB).</source>
        <translation>Die Antwort ist zu groß (mehr als %1 KiB).</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address: %1</source>
        <translation>Die Update-Adresse ist keine sichere (https-)Adresse: %1</translation>
    </message>
</context>
<context>
    <name>ConnectionMessages</name>
    <message>
        <source>No monitor answered on %1.</source>
        <translation>Auf %1 hat kein Messgerät geantwortet.</translation>
    </message>
    <message>
        <source>The monitor reports range %1, which this program does not know (it knows ranges 0 to %2). The monitor&apos;s firmware may be newer than this program: look for an update of PC-LUMETRA. The connection was closed.</source>
        <translation>Das Messgerät meldet den Messbereich %1, den dieses Programm nicht kennt (es kennt die Messbereiche 0 bis %2). Die Firmware des Messgeräts ist möglicherweise neuer als dieses Programm: Suchen Sie nach einem Update von PC-LUMETRA. Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source>No LUMETRA was found on your computer. Please verify your connection setup and your serial command settings.</source>
        <translation>Auf Ihrem Computer wurde kein LUMETRA gefunden. Bitte überprüfen Sie Ihren Verbindungsaufbau und die Einstellungen der seriellen Schnittstelle.</translation>
    </message>
    <message>
        <source>Can not init the communication with the monitor. Please disconnect, connect and try again.</source>
        <translation>Die Kommunikation mit dem Messgerät kann nicht aufgebaut werden. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Connection time out. Please verify your connection and try again.</source>
        <translation>Zeitüberschreitung der Verbindung. Bitte überprüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No connector is attached to the monitor. Please verify your connection and try again.</source>
        <translation>Am Messgerät ist kein Messkopf angeschlossen. Bitte überprüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the monitor was lost. Please verify the cable and the monitor&apos;s power, then connect again.</source>
        <translation>Die Verbindung zum Messgerät wurde unterbrochen. Bitte überprüfen Sie das Kabel und die Stromversorgung des Messgeräts und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>Please select a valid serial port</source>
        <translation>Bitte wählen Sie einen gültigen seriellen Anschluss</translation>
    </message>
</context>
<context>
    <name>MeasureEntry</name>
    <message>
        <source>Please enter a value between %1 and %2</source>
        <translation>Bitte geben Sie einen Wert zwischen %1 und %2 ein</translation>
    </message>
</context>
<context>
    <name>MeasureLists</name>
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
        <source>Joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Watt(s)</source>
        <translation>Watt</translation>
    </message>
</context>
<context>
    <name>MeasureMode</name>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Gleitender Mittelwert</translation>
    </message>
    <message>
        <source>Single Shot Energy</source>
        <translation>Einzelpuls-Energie</translation>
    </message>
    <message>
        <source>Average Power</source>
        <translation>Mittlere Leistung</translation>
    </message>
    <message>
        <source>Power (dBm)</source>
        <translation>Leistung (dBm)</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
</context>
<context>
    <name>MeasurementSettings</name>
    <message>
        <source>No monitor is connected.</source>
        <translation>Es ist kein Messgerät verbunden.</translation>
    </message>
    <message>
        <source>This functionality is not yet available</source>
        <translation>Diese Funktion ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Changing measure mode.</source>
        <translation>Der Messmodus wird gewechselt.</translation>
    </message>
    <message>
        <source>Please choose a range between 0 and %1</source>
        <translation>Bitte wählen Sie einen Messbereich zwischen 0 und %1</translation>
    </message>
    <message>
        <source>Auto set range failed. Please disconnect, connect and try again.</source>
        <translation>Die automatische Messbereichswahl ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>The head does not offer the measure mode %1.</source>
        <translation>Der Messkopf bietet den Messmodus %1 nicht an.</translation>
    </message>
    <message>
        <source>Stop real time acquisition before switching mode failed. Please restart the application.</source>
        <translation>Das Stoppen der Echtzeitmessung vor dem Moduswechsel ist fehlgeschlagen. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>Retrieve informations from the head failed. Please disconnect, connect and try again.</source>
        <translation>Das Abrufen der Daten des Messkopfs ist fehlgeschlagen. Bitte trennen, neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>Anticipation cannot be switched with this head and measure mode.</source>
        <translation>Die Antizipation lässt sich mit diesem Messkopf und Messmodus nicht umschalten.</translation>
    </message>
    <message>
        <source>The head has no attenuator.</source>
        <translation>Der Messkopf hat keinen Abschwächer.</translation>
    </message>
    <message>
        <source>The external trigger is not used with this head.</source>
        <translation>Der externe Trigger wird mit diesem Messkopf nicht verwendet.</translation>
    </message>
    <message>
        <source>Turbo is available in the energy measure modes only.</source>
        <translation>Turbo ist nur in den Energie-Messmodi verfügbar.</translation>
    </message>
</context>
<context>
    <name>MonitorScan</name>
    <message>
        <source>Scanning for serial port for Auto-Connecting.</source>
        <translation>Suche nach dem seriellen Anschluss für das automatische Verbinden.</translation>
    </message>
    <message>
        <source>Scanning for serial port %1.</source>
        <translation>Serieller Anschluss %1 wird geprüft.</translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>%1 (pid %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>a process</source>
        <translation>ein Prozess</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>processes %1</source>
        <translation>Prozesse %1</translation>
    </message>
    <message>
        <source>The serial port %1 is used by another PC-LUMETRA window, %2: disconnect it there, or close that window, then try again.</source>
        <translation>Der serielle Anschluss %1 wird von einem anderen PC-LUMETRA-Fenster verwendet, %2: Trennen Sie ihn dort oder schließen Sie dieses Fenster und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The serial port %1 is used by PC-LUMETRA, %2: turn on its instrument server, or disconnect it.</source>
        <translation>Der serielle Anschluss %1 wird von PC-LUMETRA verwendet, %2: Schalten Sie dort den Instrumentenserver ein oder trennen Sie die Verbindung.</translation>
    </message>
    <message>
        <source>Or install PC-LUMETRA&apos;s udev rule (%1; it is not installed on this machine), which gives the meter&apos;s USB port to the user logged in at the computer (uaccess), with no group needed.</source>
        <translation>Oder installieren Sie die udev-Regel von PC-LUMETRA (%1; sie ist auf diesem Rechner nicht installiert), die den USB-Anschluss des Messgeräts dem am Computer angemeldeten Benutzer zuweist (uaccess), ohne dass eine Gruppe nötig ist.</translation>
    </message>
    <message>
        <source>Install PC-LUMETRA&apos;s udev rule (%1; it is not installed on this machine), which gives the meter&apos;s USB port to the user logged in at the computer (uaccess), with no group needed.</source>
        <translation>Installieren Sie die udev-Regel von PC-LUMETRA (%1; sie ist auf diesem Rechner nicht installiert), die den USB-Anschluss des Messgeräts dem am Computer angemeldeten Benutzer zuweist (uaccess), ohne dass eine Gruppe nötig ist.</translation>
    </message>
    <message>
        <source>PC-LUMETRA&apos;s udev rule (%1) is installed on this machine but gave no access here: it covers the meter&apos;s own USB port and the user logged in at the computer (not over ssh); unplug the monitor and plug it in again to have it applied.</source>
        <translation>Die udev-Regel von PC-LUMETRA (%1) ist auf diesem Rechner installiert, hat hier aber keinen Zugriff gewährt: Sie gilt für den USB-Anschluss des Messgeräts und den am Computer angemeldeten Benutzer (nicht über ssh); ziehen Sie das Messgerät ab und stecken Sie es wieder an, damit sie angewendet wird.</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %1.</source>
        <translation>Zugriff auf den seriellen Anschluss %1 verweigert.</translation>
    </message>
    <message>
        <source>Serial ports usually belong to the group dialout: add your user with sudo usermod -aG dialout %1, then log out and log in again (the group counts from the next login).</source>
        <translation>Serielle Anschlüsse gehören meist der Gruppe dialout: Fügen Sie Ihren Benutzer mit sudo usermod -aG dialout %1 hinzu, melden Sie sich dann ab und wieder an (die Gruppe gilt ab der nächsten Anmeldung).</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %1 (%2 %3:%4).</source>
        <translation>Zugriff auf den seriellen Anschluss %1 verweigert (%2 %3:%4).</translation>
    </message>
    <message>
        <source>It belongs to your user %1, but its mode does not let its owner read and write it.</source>
        <translation>Er gehört Ihrem Benutzer %1, aber seine Zugriffsrechte erlauben seinem Eigentümer nicht, ihn zu lesen und zu schreiben.</translation>
    </message>
    <message>
        <source>It belongs to your user %1, yet the system refused (%2): an access rule beyond the mode (an ACL or a security module) keeps it out.</source>
        <translation>Er gehört Ihrem Benutzer %1, dennoch hat das System den Zugriff verweigert (%2): Eine Zugriffsregel jenseits der Rechte (eine ACL oder ein Sicherheitsmodul) sperrt ihn.</translation>
    </message>
    <message>
        <source>Only its owner %1 may read and write it; joining its group %2 would not help.</source>
        <translation>Nur sein Eigentümer %1 darf ihn lesen und schreiben; ein Beitritt zu seiner Gruppe %2 würde nicht helfen.</translation>
    </message>
    <message>
        <source>Your user %1 is not in the group %2. Add it with sudo usermod -aG %2 %1, then log out and log in again: the new group counts only from the next login.</source>
        <translation>Ihr Benutzer %1 ist nicht in der Gruppe %2. Fügen Sie ihn mit sudo usermod -aG %2 %1 hinzu, melden Sie sich dann ab und wieder an: Die neue Gruppe gilt erst ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>Your user %1 is in the group %2, but not in this session, which started before it was added: log out and log in again (or restart the computer).</source>
        <translation>Ihr Benutzer %1 ist in der Gruppe %2, aber nicht in dieser Sitzung, die begann, bevor er hinzugefügt wurde: Melden Sie sich ab und wieder an (oder starten Sie den Computer neu).</translation>
    </message>
    <message>
        <source>Your user %1 is in the group %2, yet the system refused (%3): an access rule beyond the mode (an ACL or a security module) keeps it out.</source>
        <translation>Ihr Benutzer %1 ist in der Gruppe %2, dennoch hat das System den Zugriff verweigert (%3): Eine Zugriffsregel jenseits der Rechte (eine ACL oder ein Sicherheitsmodul) sperrt ihn.</translation>
    </message>
    <message>
        <source>ModemManager probes every new serial port for a modem and lets it go after a few seconds; PC-LUMETRA&apos;s udev rule (%1, %2) keeps it off the meter&apos;s ports, or stop it with: sudo systemctl stop ModemManager.</source>
        <translation>ModemManager prüft jeden neuen seriellen Anschluss auf ein Modem und gibt ihn nach einigen Sekunden wieder frei; die udev-Regel von PC-LUMETRA (%1, %2) hält ihn von den Anschlüssen des Messgeräts fern, oder beenden Sie ihn mit: sudo systemctl stop ModemManager.</translation>
    </message>
    <message>
        <source>installed on this machine</source>
        <translation>auf diesem Rechner installiert</translation>
    </message>
    <message>
        <source>not installed on this machine</source>
        <translation>auf diesem Rechner nicht installiert</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program, which could not be named (the processes of other users can only be looked at as root: sudo fuser -v %1 names it).</source>
        <translation>Der serielle Anschluss %1 wird von einem anderen Programm verwendet, das nicht ermittelt werden konnte (die Prozesse anderer Benutzer lassen sich nur als root einsehen: sudo fuser -v %1 nennt es).</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program, which could not be named.</source>
        <translation>Der serielle Anschluss %1 wird von einem anderen Programm verwendet, das nicht ermittelt werden konnte.</translation>
    </message>
    <message>
        <source>ModemManager is running (pid %1) and may be the one.</source>
        <translation>ModemManager läuft (PID %1) und könnte es sein.</translation>
    </message>
    <message>
        <source>Close that program and try again.</source>
        <translation>Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program: %2.</source>
        <translation>Der serielle Anschluss %1 wird von einem anderen Programm verwendet: %2.</translation>
    </message>
    <message>
        <source>It is open in %1 as well.</source>
        <translation>Er ist außerdem in %1 geöffnet.</translation>
    </message>
    <message>
        <source>That is another copy of PC-LUMETRA: disconnect or close it there, then try again.</source>
        <translation>Das ist eine weitere Instanz von PC-LUMETRA: Trennen oder schließen Sie sie dort und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Close that program too.</source>
        <translation>Schließen Sie auch dieses Programm.</translation>
    </message>
    <message>
        <source>its Bluetooth link to the monitor is not bound (bind it with: sudo rfcomm bind %1 &lt;the monitor&apos;s Bluetooth address&gt;) or the monitor is switched off.</source>
        <translation>seine Bluetooth-Verbindung zum Messgerät ist nicht gebunden (binden Sie sie mit: sudo rfcomm bind %1 &lt;die Bluetooth-Adresse des Messgeräts&gt;) oder das Messgerät ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>the monitor is unplugged or switched off, or its cable is loose. Plug it in, switch it on and try again.</source>
        <translation>das Messgerät ist nicht angeschlossen oder ausgeschaltet, oder sein Kabel sitzt locker. Schließen Sie es an, schalten Sie es ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>The serial port %1 is a link to %2, which does not exist any more: %3</source>
        <translation>Der serielle Anschluss %1 ist ein Link auf %2; dieses Ziel existiert nicht mehr: %3</translation>
    </message>
    <message>
        <source>The serial port %1 is there, but no device answers behind it (%2): %3</source>
        <translation>Der serielle Anschluss %1 ist vorhanden, aber kein Gerät antwortet dahinter (%2): %3</translation>
    </message>
    <message>
        <source>The serial port %1 does not exist (any more): %2</source>
        <translation>Der serielle Anschluss %1 existiert nicht (mehr): %2</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 ist kein serieller Anschluss.</translation>
    </message>
    <message>
        <source>The serial port %1 could not be used: %2.</source>
        <translation>Der serielle Anschluss %1 konnte nicht verwendet werden: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressWait</name>
    <message>
        <source>Working</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Click Cancel to cancel the operation</source>
        <translation>Klicken Sie auf „Abbrechen“, um den Vorgang abzubrechen</translation>
    </message>
</context>
<context>
    <name>UpdateAnswer</name>
    <message>
        <source>The version file was not understood: %1.</source>
        <translation>Die Versionsdatei wurde nicht verstanden: %1.</translation>
    </message>
    <message>
        <source>The program&apos;s own product code or version is not valid.</source>
        <translation>Der eigene Produktcode oder die Version des Programms ist ungültig.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>the server sent a web page</source>
        <translation>der Server hat eine Webseite gesendet</translation>
    </message>
    <message>
        <source>line %1 is empty</source>
        <translation>Zeile %1 ist leer</translation>
    </message>
    <message>
        <source>line %1 is not a product code</source>
        <translation>Zeile %1 ist kein Produktcode</translation>
    </message>
    <message>
        <source>the product code on line %1 has no version</source>
        <translation>der Produktcode in Zeile %1 hat keine Version</translation>
    </message>
    <message>
        <source>line %1 is not a version of the form d.dd.dd</source>
        <translation>Zeile %1 ist keine Version der Form d.dd.dd</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Your version is up to date</source>
        <translation>Ihre Version ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>A new update is available:</source>
        <translation>Ein neues Update ist verfügbar:</translation>
    </message>
    <message>
        <source>Click this link to download the new version</source>
        <translation>Klicken Sie auf diesen Link, um die neue Version herunterzuladen</translation>
    </message>
    <message>
        <source>Unable to download the version file. Please verify your internet connection.</source>
        <translation>Die Versionsdatei konnte nicht heruntergeladen werden. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Es konnte nicht nach einer neuen Version gesucht werden.</translation>
    </message>
</context>
</TS>
