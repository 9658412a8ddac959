<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CReplayBanner</name>
    <message>
        <source>en</source>
        <comment>the language of the recording&apos;s date, as a locale name</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>recorded %1</source>
        <translation>enregistrée le %1</translation>
    </message>
    <message>
        <source>Replay: %1</source>
        <translation>Relecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replay: %1 (%2)</source>
        <translation>Relecture&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>pulse %1 of %2</source>
        <translation>impulsion %1 sur %2</translation>
    </message>
    <message>
        <source>%1 s of %2 s</source>
        <translation>%1 s sur %2 s</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Comparée à %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Back to the live readings; the link was never interrupted</source>
        <translation>Retour aux mesures en direct&#xa0;; la liaison n&apos;a jamais été interrompue</translation>
    </message>
    <message>
        <source>Play the recording from the playhead, as it came live</source>
        <translation>Rejouer l&apos;enregistrement depuis la tête de lecture, comme en direct</translation>
    </message>
    <message>
        <source>The playhead: drag it through the recording</source>
        <translation>La tête de lecture&#xa0;: faites-la glisser dans l&apos;enregistrement</translation>
    </message>
    <message>
        <source>How many times faster than it was recorded</source>
        <translation>Combien de fois plus vite qu&apos;à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>the recording&apos;s date (QDateTime format)</comment>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
</context>
<context>
    <name>CReplayControl</name>
    <message>
        <source>Opening a Recording</source>
        <translation>Ouverture d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Acquisition Files (*.acq *.ACQ)</source>
        <translation>Fichiers d&apos;acquisition (*.acq *.ACQ)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The acquisition file &quot;%1&quot; does not exist. Nothing was opened.</source>
        <translation>Le fichier d&apos;acquisition «&#xa0;%1&#xa0;» n&apos;existe pas. Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>The acquisition file &quot;%1&quot; cannot be shown: %2. The window shows what it showed before.</source>
        <translation>Le fichier d&apos;acquisition «&#xa0;%1&#xa0;» ne peut pas être affiché&#xa0;: %2. La fenêtre garde ce qu&apos;elle montrait.</translation>
    </message>
</context>
<context>
    <name>CReplayLiveBanner</name>
    <message>
        <source>Averaging, Histogram and Statistics show %1 s to %2 s of the live trace (1 reading)</source>
        <translation>Moyennage, Histogramme et Statistiques montrent %1 s à %2 s de la courbe en direct (1 mesure)</translation>
    </message>
    <message>
        <source>Averaging, Histogram and Statistics show %1 s to %2 s of the live trace (%3 readings)</source>
        <translation>Moyennage, Histogramme et Statistiques montrent %1 s à %2 s de la courbe en direct (%3 mesures)</translation>
    </message>
    <message>
        <source>%1 older readings in it are left out: the trace keeps them only folded together</source>
        <translation>%1 mesures plus anciennes en sont exclues&#xa0;: la courbe ne les garde que regroupées</translation>
    </message>
    <message>
        <source>Back to Live</source>
        <translation>Retour au direct</translation>
    </message>
    <message>
        <source>Averaging, Histogram and Statistics show the live readings again</source>
        <translation>Moyennage, Histogramme et Statistiques montrent de nouveau les mesures en direct</translation>
    </message>
</context>
<context>
    <name>CReplayRecentMenu</name>
    <message>
        <source>No acquisition opened yet</source>
        <translation>Aucune acquisition ouverte pour l&apos;instant</translation>
    </message>
    <message>
        <source>Recent Acqu&amp;isitions</source>
        <translation>Acquisitions r&amp;écentes</translation>
    </message>
</context>
</TS>
