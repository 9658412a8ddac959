<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>Nom du modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>Range Min:</source>
        <translation>Gamme min.&#xa0;:</translation>
    </message>
    <message>
        <source>Range Max:</source>
        <translation>Gamme max.&#xa0;:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Multiplicateur&#xa0;:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage&#xa0;:</translation>
    </message>
    <message>
        <source>Wavelength:</source>
        <translation>Longueur d&apos;onde&#xa0;:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Trigger Level:</source>
        <translation>Niveau de déclenchement&#xa0;:</translation>
    </message>
    <message>
        <source>PC-LUMETRA: GPL-3.0-or-later. Qt 6: LGPL-3.0-only.
Icons: Lucide, ISC (a few from Feather: MIT).
Fonts in the PDF manual: Liberation, GPL-2.0
with the font exception.</source>
        <translation>PC-LUMETRA&#xa0;: GPL-3.0-or-later. Qt 6&#xa0;: LGPL-3.0-only.
Icônes&#xa0;: Lucide, ISC (quelques-unes de Feather&#xa0;: MIT).
Polices du manuel PDF&#xa0;: Liberation, GPL-2.0
avec l&apos;exception pour les polices.</translation>
    </message>
    <message>
        <source>About PC-LUMETRA</source>
        <translation>À propos de PC-LUMETRA</translation>
    </message>
    <message>
        <source>Last Update:</source>
        <translation>Dernière mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>not yet available</source>
        <translation>pas encore disponible</translation>
    </message>
    <message>
        <source>About monitor</source>
        <translation>À propos de l&apos;appareil</translation>
    </message>
    <message>
        <source>About Detector Head</source>
        <translation>À propos de la tête de mesure</translation>
    </message>
    <message>
        <source>For Service:</source>
        <translation>Assistance&#xa0;:</translation>
    </message>
    <message>
        <source>Licences:</source>
        <translation>Licences&#xa0;:</translation>
    </message>
    <message>
        <source>PC-LUMETRA, Version %1</source>
        <translation>PC-LUMETRA, version %1</translation>
    </message>
    <message>
        <source>Licence texts</source>
        <translation>Textes des licences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
</context>
<context>
    <name>CAcquisitionControl</name>
    <message>
        <source>Please enter a file name in the Set Acquisition tab</source>
        <translation>Veuillez saisir un nom de fichier dans l&apos;onglet Paramètres d&apos;acquisition</translation>
    </message>
    <message>
        <source>Acquisitions record in the Power, Energy, Moving Average and Single Shot Energy modes. Choose one of them in the Set Measure tab to record.</source>
        <translation>Les acquisitions s&apos;enregistrent dans les modes Puissance, Énergie, Moyenne glissante et Énergie impulsion unique. Choisissez l&apos;un d&apos;eux dans l&apos;onglet Paramètres de mesure pour enregistrer.</translation>
    </message>
    <message>
        <source>The acquisition was stopped: the measurement changed, and one file cannot mix units. The file &quot;%1&quot; keeps the %2 samples recorded.</source>
        <translation>L&apos;acquisition a été arrêtée&#xa0;: la mesure a changé, et un fichier ne peut pas mélanger les unités. Le fichier «&#xa0;%1&#xa0;» conserve les %2 échantillons enregistrés.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Replace it with the new acquisition?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Le remplacer par la nouvelle acquisition&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CConnectionDlg</name>
    <message>
        <source>in use</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>pas un port série</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection to LUMETRA</source>
        <translation>Connexion à LUMETRA</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Press scan to find available ports</source>
        <translation>Cliquez sur Rechercher pour trouver les ports disponibles</translation>
    </message>
    <message>
        <source>Bluetooth serial port may take longer to scan</source>
        <translation>La recherche d&apos;un port série Bluetooth peut prendre plus de temps</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Wait for me to do my stuff...</source>
        <translation>Un instant, je m&apos;en occupe...</translation>
    </message>
    <message>
        <source>Scanning for serial port.</source>
        <translation>Recherche des ports série.</translation>
    </message>
    <message>
        <source>Scanning for serial port %1.</source>
        <translation>Recherche sur le port série %1.</translation>
    </message>
</context>
<context>
    <name>CInstrumentServerControl</name>
    <message>
        <source>Instrument server: 127.0.0.1:%1, 1 client</source>
        <translation>Serveur d&apos;instrument&#xa0;: 127.0.0.1:%1, 1 client</translation>
    </message>
    <message>
        <source>Instrument server: 127.0.0.1:%1, %2 clients</source>
        <translation>Serveur d&apos;instrument&#xa0;: 127.0.0.1:%1, %2 clients</translation>
    </message>
    <message>
        <source>The instrument server cannot listen on 127.0.0.1:%1 (%2). It stays off.</source>
        <translation>Le serveur d&apos;instrument ne peut pas écouter sur 127.0.0.1:%1 (%2). Il reste désactivé.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>PC-Lumetra ON</source>
        <translation>PC-Lumetra ACTIF</translation>
    </message>
    <message>
        <source>Real Scale Range</source>
        <translation>Gamme réelle</translation>
    </message>
    <message>
        <source>* Virtual Scale (Multiplier or Offset ON)</source>
        <translation>* Gamme virtuelle (multiplicateur ou décalage ACTIF)</translation>
    </message>
    <message>
        <source>   Connect   </source>
        <translation>  Connecter  </translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Set   Zero</source>
        <translation>Mise à zéro</translation>
    </message>
    <message>
        <source>Undo  Zero</source>
        <translation>Annuler le zéro</translation>
    </message>
    <message>
        <source>Start Acquisition</source>
        <translation>Démarrer l&apos;acquisition</translation>
    </message>
    <message>
        <source>Stop  Acquisition</source>
        <translation>Arrêter l&apos;acquisition</translation>
    </message>
    <message>
        <source>Start Statistics</source>
        <translation>Démarrer les statistiques</translation>
    </message>
    <message>
        <source>Stop  Statistics</source>
        <translation>Arrêter les statistiques</translation>
    </message>
    <message>
        <source>Turbo OFF</source>
        <translation>Turbo INACTIF</translation>
    </message>
    <message>
        <source>Turbo  ON</source>
        <translation>Turbo  ACTIF</translation>
    </message>
    <message>
        <source>&amp;Connect to a Port...</source>
        <translation>&amp;Connecter à un port...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Dé&amp;connecter</translation>
    </message>
    <message>
        <source>No readings from the monitor: check the monitor, its head and the cable.</source>
        <translation>Aucune mesure de l&apos;appareil&#xa0;: vérifiez l&apos;appareil, sa tête de mesure et le câble.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Aiguille</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Moyennage</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Anglais</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>A&amp;llemand</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>The acquisition ended: %1 is complete, with %2 samples.</source>
        <translation>L&apos;acquisition est terminée&#xa0;: %1 est complet, avec %2 échantillons.</translation>
    </message>
    <message>
        <source>The statistics run ended.</source>
        <translation>Les statistiques sont terminées.</translation>
    </message>
    <message>
        <source>The statistics run ended: its report is in %1.</source>
        <translation>Les statistiques sont terminées&#xa0;: leur rapport est dans %1.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Instru&amp;ment Server</source>
        <translation>Ser&amp;veur d&apos;instrument</translation>
    </message>
    <message>
        <source>Reconnect by Itsel&amp;f</source>
        <translation>&amp;Reconnexion automatique</translation>
    </message>
</context>
<context>
    <name>CPC_LUMETRAApp</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Wait for me to do my stuff...</source>
        <translation>Un instant, je m&apos;en occupe...</translation>
    </message>
    <message>
        <source>Scanning for serial port for Auto-Connecting.</source>
        <translation>Recherche du port série pour la connexion automatique.</translation>
    </message>
    <message>
        <source>Connecting to the monitor.</source>
        <translation>Connexion à l&apos;appareil en cours.</translation>
    </message>
    <message>
        <source>Initialize informations from the monitor.</source>
        <translation>Lecture des informations de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Could not find the help file : %1 Please look manually to this file location.**</source>
        <translation>Fichier d&apos;aide introuvable&#xa0;: %1 Veuillez chercher vous-même à cet emplacement.**</translation>
    </message>
    <message>
        <source>Could not find the help file : %1 Please look manually to this file location.*</source>
        <translation>Fichier d&apos;aide introuvable&#xa0;: %1 Veuillez chercher vous-même à cet emplacement.*</translation>
    </message>
    <message>
        <source>No program on this computer opens the manual (a PDF file, or the same manual as a web page). It is here: %1
Open the folder that holds it?</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre le manuel (un fichier PDF, ou le même manuel en page web). Il se trouve ici&#xa0;: %1
Ouvrir le dossier qui le contient&#xa0;?</translation>
    </message>
    <message>
        <source> The acquisition file &quot;%1&quot; was kept, complete, with %2 samples.</source>
        <translation> Le fichier d&apos;acquisition «&#xa0;%1&#xa0;» a été conservé, complet, avec %2 échantillons.</translation>
    </message>
</context>
<context>
    <name>CPC_LUMETRA_View</name>
    <message>
        <source>Set Measure</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>Set Display</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Set Acquisition</source>
        <translation>Paramètres d&apos;acquisition</translation>
    </message>
</context>
<context>
    <name>CPageExport</name>
    <message>
        <source>PNG Image (*.png);;SVG Drawing (*.svg)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>l&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Spreadsheet (this system&apos;s locale) (*.csv)</source>
        <translation>CSV (*.csv);;Tableur (paramètres régionaux de ce système) (*.csv)</translation>
    </message>
    <message>
        <source>The %1 page shows the latest reading only and has no data table to export. The Scope, Averaging, Histogram and Statistics pages have one.</source>
        <translation>La page «&#xa0;%1&#xa0;» n&apos;affiche que la dernière mesure et n&apos;a pas de tableau de données à exporter. Les pages Oscilloscope, Moyennage, Histogramme et Statistiques en ont un.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2. Nothing was written; any file of that name is as it was.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a été écrit&#xa0;; tout fichier de ce nom est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>CReconnectBanner</name>
    <message>
        <source>Stop waiting</source>
        <translation>Ne plus attendre</translation>
    </message>
</context>
<context>
    <name>CReconnectControl</name>
    <message>
        <source>The monitor came back, but its measure mode could not be set as before. The connection was ended.</source>
        <translation>L&apos;appareil est revenu, mais son mode de mesure n&apos;a pas pu être rétabli comme avant. La connexion a été fermée.</translation>
    </message>
    <message>
        <source>The monitor was lost at %1. Waiting for it to come back… %2</source>
        <translation>La connexion avec l&apos;appareil a été perdue à %1. En attente de son retour… %2</translation>
    </message>
    <message>
        <source>Another monitor or head answered at %1 (%2, head serial number %3, where %4, %5 was lost). The connection was ended.</source>
        <translation>Un autre appareil ou une autre tête a répondu sur %1 (%2, numéro de série de la tête %3, là où %4, %5 a été perdu). La connexion a été fermée.</translation>
    </message>
    <message>
        <source>The monitor did not come back within %1 minutes. The connection was ended.</source>
        <translation>L&apos;appareil n&apos;est pas revenu dans les %1 minutes. La connexion a été fermée.</translation>
    </message>
    <message>
        <source>You stopped waiting for the monitor. The connection was ended.</source>
        <translation>Vous avez cessé d&apos;attendre l&apos;appareil. La connexion a été fermée.</translation>
    </message>
</context>
<context>
    <name>CReportExport</name>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the report &quot;%1&quot;: %2. Nothing was written; any file of that name is as it was.</source>
        <translation>Impossible d&apos;écrire le rapport «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a été écrit&#xa0;; tout fichier de ce nom est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>CSettingsFileCommands</name>
    <message>
        <source>Settings Files (*.LUMETRA);;Text Files (*.txt);;All Files (*.*)</source>
        <translation>Fichiers de paramètres (*.LUMETRA);;Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Settings Files (*.LUMETRA);;All Files (*.*)</source>
        <translation>Fichiers de paramètres (*.LUMETRA);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>the link cannot be replaced</source>
        <translation>le lien ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written; the disk may be full</source>
        <translation>seuls %1 de ses %2 octets ont pu être écrits&#xa0;; le disque est peut-être plein</translation>
    </message>
    <message>
        <source>The monitor type is not the same, you can not load settings from a different monitor. Please choose an application settings file that matches your monitor</source>
        <translation>Le type d&apos;appareil n&apos;est pas le même&#xa0;: vous ne pouvez pas charger les paramètres d&apos;un autre appareil. Veuillez choisir un fichier de paramètres qui correspond à votre appareil</translation>
    </message>
    <message>
        <source>The head type is not the same, you can not load settings from a different head. Please choose an application settings file that matches your head</source>
        <translation>Le type de tête n&apos;est pas le même&#xa0;: vous ne pouvez pas charger les paramètres d&apos;une autre tête. Veuillez choisir un fichier de paramètres qui correspond à votre tête</translation>
    </message>
    <message>
        <source>Set the monitor and every page back to their default settings? What is set now is lost unless you save it first with Save Settings.</source>
        <translation>Remettre l&apos;appareil et toutes les pages à leurs paramètres par défaut&#xa0;? Les réglages actuels seront perdus si vous ne les enregistrez pas d&apos;abord avec Enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>Settings cannot be loaded or reset while an acquisition or a statistics run is in progress: the unit of its file would no longer match its lines. Stop it first.</source>
        <translation>Les paramètres ne peuvent pas être chargés ni réinitialisés pendant une acquisition ou des statistiques en cours&#xa0;: l&apos;unité de leur fichier ne correspondrait plus à ses lignes. Arrêtez-les d&apos;abord.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged or incomplete (%2). Nothing was changed.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est endommagé ou incomplet (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Nothing was changed.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» ne peut pas être lu (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to &quot;%2&quot;, which does not exist. Replace the link with the settings file?</source>
        <translation>«&#xa0;%1&#xa0;» est un lien vers «&#xa0;%2&#xa0;», qui n&apos;existe pas. Remplacer le lien par le fichier de paramètres&#xa0;?</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot; (%2). Any earlier file of that name is unchanged.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;» (%2). Tout fichier antérieur de ce nom est inchangé.</translation>
    </message>
</context>
<context>
    <name>CStatisticsControl</name>
    <message>
        <source> The results are still shown on the Statistics page.</source>
        <translation> Les résultats restent affichés sur la page Statistiques.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Please enter a file name in the Statistics Settings tab</source>
        <translation>Veuillez saisir un nom de fichier dans l&apos;onglet Paramètres des statistiques</translation>
    </message>
    <message>
        <source>The statistics run was stopped: the measurement changed, and one run cannot mix units. Start it again to measure in the new unit.</source>
        <translation>Les statistiques ont été arrêtées&#xa0;: la mesure a changé, et une série ne peut pas mélanger les unités. Relancez-les pour mesurer dans la nouvelle unité.</translation>
    </message>
</context>
<context>
    <name>CTranscriptDlg</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save as text...</source>
        <translation>&amp;Enregistrer en texte...</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>The transcript could not be saved to %1 (%2). It is still in the Transcript window: choose another place.</source>
        <translation>Le journal n&apos;a pas pu être enregistré dans %1 (%2). Il reste dans la fenêtre Journal&#xa0;: choisissez un autre emplacement.</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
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
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Click Cancel to cancel the operation</source>
        <translation>Cliquez sur Annuler pour annuler l&apos;opération</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CommandKeys</name>
    <message>
        <source>Connect or &amp;Disconnect</source>
        <translation>Connecter ou déco&amp;nnecter</translation>
    </message>
    <message>
        <source>Set &amp;Zero</source>
        <translation>Mise à &amp;zéro</translation>
    </message>
    <message>
        <source>Start or Stop Ac&amp;quisition</source>
        <translation>Démarrer ou arrêter l&apos;acquisi&amp;tion</translation>
    </message>
    <message>
        <source>Start or Stop &amp;Statistics</source>
        <translation>Dé&amp;marrer ou arrêter les statistiques</translation>
    </message>
    <message>
        <source>T&amp;urbo</source>
        <translation>Tur&amp;bo</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings...</source>
        <translation>Enre&amp;gistrer les paramètres...</translation>
    </message>
    <message>
        <source>Export &amp;Picture...</source>
        <translation>E&amp;xporter l&apos;image...</translation>
    </message>
    <message>
        <source>Copy Picture to the Clip&amp;board</source>
        <translation>Cop&amp;ier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Export Data...</source>
        <translation>Exporter les &amp;données...</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>&amp;Exporter le rapport...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Transcript</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Load Settin&amp;gs...</source>
        <translation>C&amp;harger des paramètres...</translation>
    </message>
    <message>
        <source>Bac&amp;k to Default Settings</source>
        <translation>Paramètres par dé&amp;faut</translation>
    </message>
    <message>
        <source>Ope&amp;n Acquisition...</source>
        <translation>Ouvrir une acqui&amp;sition...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Comparer &amp;à...</translation>
    </message>
    <message>
        <source>Cl&amp;ose Replay</source>
        <translation>Fermer la relect&amp;ure</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>%1 samples</source>
        <translation>%1 échantillons</translation>
    </message>
    <message>
        <source>%1 of %2 pulses, %3 left</source>
        <translation>%1 sur %2 impulsions, %3 restantes</translation>
    </message>
    <message>
        <source>%1 pulses</source>
        <translation>%1 impulsions</translation>
    </message>
    <message>
        <source>%1 of %2, %3 left</source>
        <translation>%1 sur %2, %3 restant</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the run and its file: how far it is</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StatisticsPdf</name>
    <message>
        <source>the PDF document could not be started</source>
        <translation>le document PDF n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>WidgetPrompt</name>
    <message>
        <source>&quot;%1&quot; is a pattern, not a file name: type the name of the file to write.</source>
        <translation>«&#xa0;%1&#xa0;» est un motif, pas un nom de fichier&#xa0;: saisissez le nom du fichier à écrire.</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
</context>
</TS>
