<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>COutlookBar</name>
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
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
</context>
<context>
    <name>CRibbonBar</name>
    <message>
        <source>Connect or disconnect a LUMETRA
 Connect or Disconnect</source>
        <translation>Connecter ou déconnecter un LUMETRA
 Connecter ou Déconnecter</translation>
    </message>
    <message>
        <source>Set zero offset
 On or Off</source>
        <translation>Effectuer la mise à zéro
 Activer ou désactiver</translation>
    </message>
    <message>
        <source>Start or stop acquisition
 Start or Stop</source>
        <translation>Démarrer ou arrêter l&apos;acquisition
 Démarrer ou Arrêter</translation>
    </message>
    <message>
        <source>Start or stop statistics
 Start or Stop</source>
        <translation>Démarrer ou arrêter les statistiques
 Démarrer ou Arrêter</translation>
    </message>
    <message>
        <source>Turn on or off the Joulemeter Turbo mode
 On or Off</source>
        <translation>Activer ou désactiver le mode Turbo du joulemètre
 Activer ou désactiver</translation>
    </message>
    <message>
        <source>Save the current settings to a file
 Save Settings</source>
        <translation>Enregistrer les paramètres actuels dans un fichier
 Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Load settings from a file
 Load Settings</source>
        <translation>Charger les paramètres depuis un fichier
 Charger les paramètres</translation>
    </message>
    <message>
        <source>Go back to the default settings
 Default Settings</source>
        <translation>Revenir aux paramètres par défaut
 Paramètres par défaut</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and the meter&apos;s data
 About</source>
        <translation>Afficher la version du programme et les données de l&apos;appareil de mesure
 À propos</translation>
    </message>
    <message>
        <source>Open the user manual
 Help</source>
        <translation>Ouvrir le manuel d&apos;utilisation
 Aide</translation>
    </message>
    <message>
        <source>Show the commands sent to the monitor and the lines it answered, other than readings
 Transcript</source>
        <translation>Afficher les commandes envoyées à l&apos;appareil et ses réponses, hors mesures
 Journal</translation>
    </message>
    <message>
        <source>Let scripts of this user reach the meter through the window
 Instrument Server</source>
        <translation>Permettre aux scripts de cet utilisateur d&apos;accéder à l&apos;appareil de mesure via la fenêtre
 Serveur d&apos;instrument</translation>
    </message>
    <message>
        <source>Close PC-LUMETRA
 Exit</source>
        <translation>Fermer PC-LUMETRA
 Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Touches : %1</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>MESURE</translation>
    </message>
    <message>
        <source>Set   Zero</source>
        <translation>Mise à zéro</translation>
    </message>
    <message>
        <source>Start Acquisition</source>
        <translation>Démarrer l&apos;acquisition</translation>
    </message>
    <message>
        <source>Start Statistics</source>
        <translation>Démarrer les statistiques</translation>
    </message>
    <message>
        <source>Turbo OFF</source>
        <translation>Turbo INACTIF</translation>
    </message>
    <message>
        <source>Instrument Server</source>
        <translation>Serveur d&apos;instrument</translation>
    </message>
    <message>
        <source>STARTUP CONFIG</source>
        <translation>CONFIG. INITIALE</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Journal</translation>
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
        <source>Undo  Zero</source>
        <translation>Annuler le zéro</translation>
    </message>
    <message>
        <source>Stop  Acquisition</source>
        <translation>Arrêter l&apos;acquisition</translation>
    </message>
    <message>
        <source>Stop  Statistics</source>
        <translation>Arrêter les statistiques</translation>
    </message>
    <message>
        <source>Turbo  ON</source>
        <translation>Turbo  ACTIF</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
