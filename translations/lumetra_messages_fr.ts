<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AcquisitionSink</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the data could not be written</source>
        <translation>les données n&apos;ont pas pu être écrites</translation>
    </message>
</context>
<context>
    <name>CAcquisitionRecorder</name>
    <message>
        <source>Please enter a file name in the Set Acquisition tab</source>
        <translation>Veuillez saisir un nom de fichier dans l&apos;onglet Paramètres d&apos;acquisition</translation>
    </message>
    <message>
        <source>The acquisition has no sample rate: choose Second, Minute, Hour or Day in the Set Acquisition tab.</source>
        <translation>L&apos;acquisition n&apos;a pas de cadence d&apos;échantillonnage : choisissez Seconde, Minute, Heure ou Jour dans l&apos;onglet Paramètres d&apos;acquisition.</translation>
    </message>
    <message>
        <source>The sample rate must be 1 / 1 pulse(s) or more pulses.</source>
        <translation>La cadence d&apos;échantillonnage doit être de 1 / 1 impulsion(s) ou plus d&apos;impulsions.</translation>
    </message>
    <message>
        <source>The duration must be at least 1 pulse.</source>
        <translation>La durée doit être d&apos;au moins 1 impulsion.</translation>
    </message>
    <message>
        <source>The sample rate must be between 1 and 10 measurements per second (or the same in minutes, hours or days).</source>
        <translation>La cadence d&apos;échantillonnage doit être comprise entre 1 et 10 mesures par seconde (ou l&apos;équivalent en minutes, heures ou jours).</translation>
    </message>
    <message>
        <source>An acquisition is already running.</source>
        <translation>Une acquisition est déjà en cours.</translation>
    </message>
    <message>
        <source>The acquisition did not start: the file &quot;%1&quot; cannot be written (%2).</source>
        <translation>L&apos;acquisition n&apos;a pas démarré : le fichier « %1 » ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>Writing to &quot;%1&quot; failed (%2). The acquisition stopped; the %3 samples written before are kept in the file.</source>
        <translation>L&apos;écriture dans « %1 » a échoué (%2). L&apos;acquisition s&apos;est arrêtée ; les %3 échantillons écrits auparavant restent dans le fichier.</translation>
    </message>
    <message>
        <source>Closing &quot;%1&quot; failed (%2); %3 samples were written.</source>
        <translation>La fermeture de « %1 » a échoué (%2) ; %3 échantillons ont été écrits.</translation>
    </message>
    <message>
        <source>%1 samples of &quot;%2&quot; were not recorded: the monitor sent no reading for %3 s or more when they were due. The times in the file show the gaps.</source>
        <translation>%1 échantillons de « %2 » n&apos;ont pas été enregistrés : l&apos;appareil n&apos;a envoyé aucune mesure pendant %3 s ou plus au moment où ils étaient attendus. Les temps du fichier montrent les lacunes.</translation>
    </message>
    <message>
        <source>%1 samples of &quot;%2&quot; fell while the monitor was lost and were not recorded. The times in the file show the gaps.</source>
        <translation>%1 échantillons de « %2 » étaient attendus pendant la perte de l&apos;appareil et n&apos;ont pas été enregistrés. Les temps du fichier montrent les lacunes.</translation>
    </message>
</context>
<context>
    <name>CLumetraMonitor</name>
    <message>
        <source>not activated</source>
        <translation>non activé</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Enable to set up connection with Lumetra. Please verify your connection and try again</source>
        <translation>Impossible d&apos;établir la connexion avec le LUMETRA. Veuillez vérifier votre connexion et réessayer</translation>
    </message>
    <message>
        <source>Restart communication after switching mode failed. Please disconnect, connect and try again.</source>
        <translation>La reprise de la communication après le changement de mode a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Stop communication command failed. Please connect and try again.</source>
        <translation>La commande d&apos;arrêt de la communication a échoué. Veuillez connecter et réessayer.</translation>
    </message>
    <message>
        <source>Failed to set power db scale. Please disconnect, connect and try again.</source>
        <translation>Impossible de régler la gamme de puissance en dBm. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Program Error - Please restart the application (V1 001)</source>
        <translation>Erreur du programme – Veuillez redémarrer l&apos;application (V1 001)</translation>
    </message>
    <message>
        <source>Set anticipation command failed. Please disconnect the monitor, connect it and try this command again.</source>
        <translation>La commande de réglage de l&apos;anticipation a échoué. Veuillez déconnecter l&apos;appareil, le reconnecter et réessayer cette commande.</translation>
    </message>
    <message>
        <source>Program Error - Please restart the application (V1 002)</source>
        <translation>Erreur du programme – Veuillez redémarrer l&apos;application (V1 002)</translation>
    </message>
    <message>
        <source>Set attenuator command failed. Please disconnect the monitor, connect it and try this command again.</source>
        <translation>La commande de réglage de l&apos;atténuateur a échoué. Veuillez déconnecter l&apos;appareil, le reconnecter et réessayer cette commande.</translation>
    </message>
    <message>
        <source>Set external trigger command failed. Please disconnect the monitor, connect it and try this command again.</source>
        <translation>La commande de réglage du déclenchement externe a échoué. Veuillez déconnecter l&apos;appareil, le reconnecter et réessayer cette commande.</translation>
    </message>
    <message>
        <source>Set multiplier failed. Please disconnect, connect and try again.</source>
        <translation>Le réglage du multiplicateur a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Set offset failed. Please disconnect, connect and try again.</source>
        <translation>Le réglage de l&apos;offset a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Set trigger level failed. Please disconnect, connect and try again.</source>
        <translation>Le réglage du seuil de déclenchement a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Stop communication before switching mode failed. Please disconnect, connect and try again.</source>
        <translation>L&apos;arrêt de la communication avant le changement de mode a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Set zero offset failed. Please disconnect, connect and try again.</source>
        <translation>La mise à zéro a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Set zero offset to all scales.</source>
        <translation>Mise à zéro de toutes les gammes.</translation>
    </message>
    <message>
        <source>Activated binary mode failed. Please disconnect, connect and try again.</source>
        <translation>L&apos;activation du mode binaire a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Desactivated binary mode failed. Please disconnect, connect and try again.</source>
        <translation>La désactivation du mode binaire a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
</context>
<context>
    <name>CMonitor</name>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
</context>
<context>
    <name>CUpdateCheck</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>The server&apos;s address was not found.</source>
        <translation>L&apos;adresse du serveur est introuvable.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed: %1.</source>
        <translation>La connexion sécurisée au serveur a échoué : %1.</translation>
    </message>
    <message>
        <source>Network error: %1.</source>
        <translation>Erreur réseau : %1.</translation>
    </message>
    <message>
        <source>The server sent the request to another address (%1).</source>
        <translation>Le serveur a renvoyé la requête vers une autre adresse (%1).</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Le serveur a répondu %1.</translation>
    </message>
    <message>
        <source>The answer is too large (more than %1 KiB).</source>
        <translation>La réponse est trop volumineuse (plus de %1 Kio).</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address: %1</source>
        <translation>L&apos;adresse de mise à jour n&apos;est pas une adresse sécurisée (https) : %1</translation>
    </message>
</context>
<context>
    <name>ConnectionMessages</name>
    <message>
        <source>No monitor answered on %1.</source>
        <translation>Aucun appareil n&apos;a répondu sur %1.</translation>
    </message>
    <message>
        <source>The monitor reports range %1, which this program does not know (it knows ranges 0 to %2). The monitor&apos;s firmware may be newer than this program: look for an update of PC-LUMETRA. The connection was closed.</source>
        <translation>L&apos;appareil indique la gamme %1, que ce programme ne connaît pas (il connaît les gammes 0 à %2). Le firmware de l&apos;appareil est peut-être plus récent que ce programme : recherchez une mise à jour de PC-LUMETRA. La connexion a été fermée.</translation>
    </message>
    <message>
        <source>No LUMETRA was found on your computer. Please verify your connection setup and your serial command settings.</source>
        <translation>Aucun LUMETRA n&apos;a été trouvé sur votre ordinateur. Veuillez vérifier votre installation et les paramètres de la liaison série.</translation>
    </message>
    <message>
        <source>Can not init the communication with the monitor. Please disconnect, connect and try again.</source>
        <translation>Impossible d&apos;initialiser la communication avec l&apos;appareil. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Connection time out. Please verify your connection and try again.</source>
        <translation>Délai de connexion dépassé. Veuillez vérifier votre connexion et réessayer.</translation>
    </message>
    <message>
        <source>No connector is attached to the monitor. Please verify your connection and try again.</source>
        <translation>Aucune tête de mesure n&apos;est branchée sur l&apos;appareil. Veuillez vérifier votre connexion et réessayer.</translation>
    </message>
    <message>
        <source>The connection to the monitor was lost. Please verify the cable and the monitor&apos;s power, then connect again.</source>
        <translation>La connexion avec l&apos;appareil a été perdue. Veuillez vérifier le câble et l&apos;alimentation de l&apos;appareil, puis reconnecter.</translation>
    </message>
    <message>
        <source>Please select a valid serial port</source>
        <translation>Veuillez choisir un port série valide</translation>
    </message>
</context>
<context>
    <name>MeasureEntry</name>
    <message>
        <source>Please enter a value between %1 and %2</source>
        <translation>Veuillez saisir une valeur comprise entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>MeasureLists</name>
    <message>
        <source>Power (W)</source>
        <translation>Puissance (W)</translation>
    </message>
    <message>
        <source>Energy (J)</source>
        <translation>Énergie (J)</translation>
    </message>
    <message>
        <source>Moving Average (W)</source>
        <translation>Moyenne glissante (W)</translation>
    </message>
    <message>
        <source>Single Shot Energy (J)</source>
        <translation>Énergie monocoup (J)</translation>
    </message>
    <message>
        <source>Average Power (W)</source>
        <translation>Puissance moyenne (W)</translation>
    </message>
    <message>
        <source>Power (dBm)</source>
        <translation>Puissance (dBm)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>pulses</source>
        <translation>impulsions</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joules</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Watts</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Seconde(s)</translation>
    </message>
    <message>
        <source>Watt(s)</source>
        <translation>Watt(s)</translation>
    </message>
</context>
<context>
    <name>MeasureMode</name>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Moving Average</source>
        <translation>Moyenne glissante</translation>
    </message>
    <message>
        <source>Single Shot Energy</source>
        <translation>Énergie monocoup</translation>
    </message>
    <message>
        <source>Average Power</source>
        <translation>Puissance moyenne</translation>
    </message>
    <message>
        <source>Power (dBm)</source>
        <translation>Puissance (dBm)</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
</context>
<context>
    <name>MeasurementSettings</name>
    <message>
        <source>No monitor is connected.</source>
        <translation>Aucun appareil n&apos;est connecté.</translation>
    </message>
    <message>
        <source>This functionality is not yet available</source>
        <translation>Cette fonction n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Changing measure mode.</source>
        <translation>Changement du mode de mesure.</translation>
    </message>
    <message>
        <source>Please choose a range between 0 and %1</source>
        <translation>Veuillez choisir une gamme entre 0 et %1</translation>
    </message>
    <message>
        <source>Auto set range failed. Please disconnect, connect and try again.</source>
        <translation>Le réglage automatique de la gamme a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>The head does not offer the measure mode %1.</source>
        <translation>La tête de mesure ne propose pas le mode de mesure %1.</translation>
    </message>
    <message>
        <source>Stop real time acquisition before switching mode failed. Please restart the application.</source>
        <translation>L&apos;arrêt de l&apos;acquisition en temps réel avant le changement de mode a échoué. Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>Retrieve informations from the head failed. Please disconnect, connect and try again.</source>
        <translation>La lecture des informations de la tête de mesure a échoué. Veuillez déconnecter, reconnecter et réessayer.</translation>
    </message>
    <message>
        <source>Anticipation cannot be switched with this head and measure mode.</source>
        <translation>L&apos;anticipation ne peut pas être modifiée avec cette tête de mesure et ce mode de mesure.</translation>
    </message>
    <message>
        <source>The head has no attenuator.</source>
        <translation>La tête de mesure n&apos;a pas d&apos;atténuateur.</translation>
    </message>
    <message>
        <source>The external trigger is not used with this head.</source>
        <translation>Le déclenchement externe n&apos;est pas utilisé avec cette tête de mesure.</translation>
    </message>
    <message>
        <source>Turbo is available in the energy measure modes only.</source>
        <translation>Le mode Turbo n&apos;est disponible que dans les modes de mesure d&apos;énergie.</translation>
    </message>
</context>
<context>
    <name>MonitorScan</name>
    <message>
        <source>Scanning for serial port for Auto-Connecting.</source>
        <translation>Recherche des ports série pour la connexion automatique.</translation>
    </message>
    <message>
        <source>Scanning for serial port %1.</source>
        <translation>Recherche sur le port série %1.</translation>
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
        <translation>un processus</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>processes %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>The serial port %1 is used by another PC-LUMETRA window, %2: disconnect it there, or close that window, then try again.</source>
        <translation>Le port série %1 est utilisé par une autre fenêtre de PC-LUMETRA, %2 : déconnectez-le dans celle-ci ou fermez cette fenêtre, puis réessayez.</translation>
    </message>
    <message>
        <source>The serial port %1 is used by PC-LUMETRA, %2: turn on its instrument server, or disconnect it.</source>
        <translation>Le port série %1 est utilisé par PC-LUMETRA, %2 : activez son serveur d&apos;instrument ou déconnectez-le.</translation>
    </message>
    <message>
        <source>Or install PC-LUMETRA&apos;s udev rule (%1; it is not installed on this machine), which gives the meter&apos;s USB port to the user logged in at the computer (uaccess), with no group needed.</source>
        <translation>Ou installez la règle udev de PC-LUMETRA (%1 ; elle n&apos;est pas installée sur cette machine), qui attribue le port USB de l&apos;appareil de mesure à l&apos;utilisateur connecté à l&apos;ordinateur (uaccess), sans qu&apos;aucun groupe soit nécessaire.</translation>
    </message>
    <message>
        <source>Install PC-LUMETRA&apos;s udev rule (%1; it is not installed on this machine), which gives the meter&apos;s USB port to the user logged in at the computer (uaccess), with no group needed.</source>
        <translation>Installez la règle udev de PC-LUMETRA (%1 ; elle n&apos;est pas installée sur cette machine), qui attribue le port USB de l&apos;appareil de mesure à l&apos;utilisateur connecté à l&apos;ordinateur (uaccess), sans qu&apos;aucun groupe soit nécessaire.</translation>
    </message>
    <message>
        <source>PC-LUMETRA&apos;s udev rule (%1) is installed on this machine but gave no access here: it covers the meter&apos;s own USB port and the user logged in at the computer (not over ssh); unplug the monitor and plug it in again to have it applied.</source>
        <translation>La règle udev de PC-LUMETRA (%1) est installée sur cette machine mais n&apos;a pas donné accès ici : elle couvre le port USB propre à l&apos;appareil de mesure et l&apos;utilisateur connecté à l&apos;ordinateur (pas par ssh) ; débranchez l&apos;appareil puis rebranchez-le pour qu&apos;elle s&apos;applique.</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %1.</source>
        <translation>Accès refusé au port série %1.</translation>
    </message>
    <message>
        <source>Serial ports usually belong to the group dialout: add your user with sudo usermod -aG dialout %1, then log out and log in again (the group counts from the next login).</source>
        <translation>Les ports série appartiennent généralement au groupe dialout : ajoutez votre utilisateur avec sudo usermod -aG dialout %1, puis déconnectez-vous et reconnectez-vous (le groupe compte à partir de la prochaine connexion).</translation>
    </message>
    <message>
        <source>Permission denied on the serial port %1 (%2 %3:%4).</source>
        <translation>Accès refusé au port série %1 (%2 %3:%4).</translation>
    </message>
    <message>
        <source>It belongs to your user %1, but its mode does not let its owner read and write it.</source>
        <translation>Il appartient à votre utilisateur %1, mais ses droits ne permettent pas à son propriétaire de le lire et de l&apos;écrire.</translation>
    </message>
    <message>
        <source>It belongs to your user %1, yet the system refused (%2): an access rule beyond the mode (an ACL or a security module) keeps it out.</source>
        <translation>Il appartient à votre utilisateur %1, et pourtant le système a refusé (%2) : une règle d&apos;accès au-delà des droits (une ACL ou un module de sécurité) l&apos;en empêche.</translation>
    </message>
    <message>
        <source>Only its owner %1 may read and write it; joining its group %2 would not help.</source>
        <translation>Seul son propriétaire %1 peut le lire et l&apos;écrire ; rejoindre son groupe %2 n&apos;y changerait rien.</translation>
    </message>
    <message>
        <source>Your user %1 is not in the group %2. Add it with sudo usermod -aG %2 %1, then log out and log in again: the new group counts only from the next login.</source>
        <translation>Votre utilisateur %1 ne fait pas partie du groupe %2. Ajoutez-le avec sudo usermod -aG %2 %1, puis déconnectez-vous et reconnectez-vous : le nouveau groupe ne compte qu&apos;à partir de la prochaine connexion.</translation>
    </message>
    <message>
        <source>Your user %1 is in the group %2, but not in this session, which started before it was added: log out and log in again (or restart the computer).</source>
        <translation>Votre utilisateur %1 fait partie du groupe %2, mais pas dans cette session, ouverte avant son ajout : déconnectez-vous et reconnectez-vous (ou redémarrez l&apos;ordinateur).</translation>
    </message>
    <message>
        <source>Your user %1 is in the group %2, yet the system refused (%3): an access rule beyond the mode (an ACL or a security module) keeps it out.</source>
        <translation>Votre utilisateur %1 fait partie du groupe %2, et pourtant le système a refusé (%3) : une règle d&apos;accès au-delà des droits (une ACL ou un module de sécurité) l&apos;en empêche.</translation>
    </message>
    <message>
        <source>ModemManager probes every new serial port for a modem and lets it go after a few seconds; PC-LUMETRA&apos;s udev rule (%1, %2) keeps it off the meter&apos;s ports, or stop it with: sudo systemctl stop ModemManager.</source>
        <translation>ModemManager sonde chaque nouveau port série à la recherche d&apos;un modem et le libère après quelques secondes ; la règle udev de PC-LUMETRA (%1, %2) le tient à l&apos;écart des ports de l&apos;appareil de mesure, sinon arrêtez-le avec : sudo systemctl stop ModemManager.</translation>
    </message>
    <message>
        <source>installed on this machine</source>
        <translation>installée sur cette machine</translation>
    </message>
    <message>
        <source>not installed on this machine</source>
        <translation>non installée sur cette machine</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program, which could not be named (the processes of other users can only be looked at as root: sudo fuser -v %1 names it).</source>
        <translation>Le port série %1 est utilisé par un autre programme, qui n&apos;a pas pu être identifié (les processus des autres utilisateurs ne sont visibles qu&apos;en root : sudo fuser -v %1 l&apos;indique).</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program, which could not be named.</source>
        <translation>Le port série %1 est utilisé par un autre programme, qui n&apos;a pas pu être identifié.</translation>
    </message>
    <message>
        <source>ModemManager is running (pid %1) and may be the one.</source>
        <translation>ModemManager est en cours d&apos;exécution (PID %1) et pourrait en être la cause.</translation>
    </message>
    <message>
        <source>Close that program and try again.</source>
        <translation>Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program: %2.</source>
        <translation>Le port série %1 est utilisé par un autre programme : %2.</translation>
    </message>
    <message>
        <source>It is open in %1 as well.</source>
        <translation>Il est également ouvert dans %1.</translation>
    </message>
    <message>
        <source>That is another copy of PC-LUMETRA: disconnect or close it there, then try again.</source>
        <translation>Il s&apos;agit d&apos;une autre instance de PC-LUMETRA : déconnectez-la ou fermez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>Close that program too.</source>
        <translation>Fermez aussi ce programme.</translation>
    </message>
    <message>
        <source>its Bluetooth link to the monitor is not bound (bind it with: sudo rfcomm bind %1 &lt;the monitor&apos;s Bluetooth address&gt;) or the monitor is switched off.</source>
        <translation>sa liaison Bluetooth avec l&apos;appareil n&apos;est pas liée (liez-la avec : sudo rfcomm bind %1 &lt;l&apos;adresse Bluetooth de l&apos;appareil&gt;) ou l&apos;appareil est éteint.</translation>
    </message>
    <message>
        <source>the monitor is unplugged or switched off, or its cable is loose. Plug it in, switch it on and try again.</source>
        <translation>l&apos;appareil est débranché ou éteint, ou son câble est mal branché. Branchez-le, allumez-le et réessayez.</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>The serial port %1 is a link to %2, which does not exist any more: %3</source>
        <translation>Le port série %1 est un lien vers %2, qui n&apos;existe plus : %3</translation>
    </message>
    <message>
        <source>The serial port %1 is there, but no device answers behind it (%2): %3</source>
        <translation>Le port série %1 existe, mais aucun périphérique ne répond derrière (%2) : %3</translation>
    </message>
    <message>
        <source>The serial port %1 does not exist (any more): %2</source>
        <translation>Le port série %1 n&apos;existe pas (ou plus) : %2</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 n&apos;est pas un port série.</translation>
    </message>
    <message>
        <source>The serial port %1 could not be used: %2.</source>
        <translation>Le port série %1 n&apos;a pas pu être utilisé : %2.</translation>
    </message>
</context>
<context>
    <name>ProgressWait</name>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Click Cancel to cancel the operation</source>
        <translation>Cliquez sur Annuler pour annuler l&apos;opération</translation>
    </message>
</context>
<context>
    <name>UpdateAnswer</name>
    <message>
        <source>The version file was not understood: %1.</source>
        <translation>Le fichier de version n&apos;a pas été compris : %1.</translation>
    </message>
    <message>
        <source>The program&apos;s own product code or version is not valid.</source>
        <translation>Le code produit ou la version du programme lui-même n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>the server sent a web page</source>
        <translation>le serveur a envoyé une page web</translation>
    </message>
    <message>
        <source>line %1 is empty</source>
        <translation>la ligne %1 est vide</translation>
    </message>
    <message>
        <source>line %1 is not a product code</source>
        <translation>la ligne %1 n&apos;est pas un code produit</translation>
    </message>
    <message>
        <source>the product code on line %1 has no version</source>
        <translation>le code produit de la ligne %1 n&apos;a pas de version</translation>
    </message>
    <message>
        <source>line %1 is not a version of the form d.dd.dd</source>
        <translation>la ligne %1 n&apos;est pas une version de la forme d.dd.dd</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Your version is up to date</source>
        <translation>Votre version est à jour</translation>
    </message>
    <message>
        <source>A new update is available:</source>
        <translation>Une nouvelle mise à jour est disponible :</translation>
    </message>
    <message>
        <source>Click this link to download the new version</source>
        <translation>Cliquez sur ce lien pour télécharger la nouvelle version</translation>
    </message>
    <message>
        <source>Unable to download the version file. Please verify your internet connection.</source>
        <translation>Impossible de télécharger le fichier de version. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Impossible de rechercher une nouvelle version.</translation>
    </message>
</context>
</TS>
