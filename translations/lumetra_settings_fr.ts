<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AcquisitionFileRequest</name>
    <message>
        <source>Acq Files (*.ACQ)</source>
        <translation>Fichiers d&apos;acquisition (*.ACQ)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>CAcquisitionSettingsPage</name>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Enter your acquisition parameters below and select your file name:</source>
        <translation>Saisissez ci-dessous les paramètres d&apos;acquisition et choisissez le nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Time Stamp:</source>
        <translation>Horodatage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CCheckedEntry</name>
    <message>
        <source>Please enter a value between %1 and %2</source>
        <translation>Veuillez saisir une valeur comprise entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>CDurationEntries</name>
    <message>
        <source>Day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>seconde(s)</translation>
    </message>
    <message>
        <source>Maximum value for days is %1</source>
        <translation>La valeur maximale pour les jours est %1</translation>
    </message>
    <message>
        <source>Maximum value for hours is %1</source>
        <translation>La valeur maximale pour les heures est %1</translation>
    </message>
    <message>
        <source>Maximum value for minutes is %1</source>
        <translation>La valeur maximale pour les minutes est %1</translation>
    </message>
    <message>
        <source>Maximum value for seconds is %1</source>
        <translation>La valeur maximale pour les secondes est %1</translation>
    </message>
</context>
<context>
    <name>CSetDisplayPage</name>
    <message>
        <source>Set Number of Digits</source>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>The default settings lets the device choose the best resolution for the range</source>
        <translation>Le réglage par défaut laisse l&apos;appareil choisir la meilleure résolution pour la gamme</translation>
    </message>
</context>
<context>
    <name>CStatisticsSettingsPage</name>
    <message>
        <source>Statistics Settings</source>
        <translation>Paramètres des statistiques</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Enter the total duration of the acquisition:</source>
        <translation>Saisissez la durée totale de l&apos;acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Save statistics to the acquisition file:</source>
        <translation>Enregistrer les statistiques dans le fichier d&apos;acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Write a PDF report beside the acquisition file</source>
        <translation>Écrire un rapport PDF à côté du fichier d&apos;acquisition</translation>
    </message>
</context>
<context>
    <name>CTabSetAcqEnergy</name>
    <message>
        <source>Sample Rate :</source>
        <translation>Cadence&#xa0;:</translation>
    </message>
    <message>
        <source>Pulse(s)</source>
        <translation>impulsion(s)</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée&#xa0;: </translation>
    </message>
    <message>
        <source>The maximum for pulses is 1 000 000</source>
        <translation>Le maximum pour les impulsions est de 1 000 000</translation>
    </message>
    <message>
        <source>The maximum for pulse duration is 1 000 000</source>
        <translation>Le maximum pour la durée en impulsions est de 1 000 000</translation>
    </message>
</context>
<context>
    <name>CTabSetAcqPower</name>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Sample Rate :</source>
        <translation>Cadence&#xa0;:</translation>
    </message>
    <message>
        <source>Measurement(s) each</source>
        <translation>mesure(s) par</translation>
    </message>
    <message>
        <source>Enter the # of measurements per period of time.</source>
        <translation>Saisissez le nombre de mesures par période.</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée&#xa0;: </translation>
    </message>
    <message>
        <source>The value for seconds must be between 1 and 10</source>
        <translation>La valeur pour les secondes doit être comprise entre 1 et 10</translation>
    </message>
    <message>
        <source>The value for minutes must be between 1 and 600</source>
        <translation>La valeur pour les minutes doit être comprise entre 1 et 600</translation>
    </message>
    <message>
        <source>The value for hours must be between 1 and 36000</source>
        <translation>La valeur pour les heures doit être comprise entre 1 et 36000</translation>
    </message>
    <message>
        <source>The value for days must be between 1 and 846000</source>
        <translation>La valeur pour les jours doit être comprise entre 1 et 846000</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayAveraging</name>
    <message>
        <source>Averaging Settings</source>
        <translation>Paramètres du moyennage</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Période de moyennage&#xa0;:</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>seconde(s)</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayHistogram</name>
    <message>
        <source>Histogram Settings</source>
        <translation>Paramètres de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>échantillons</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayNeedle</name>
    <message>
        <source>Needle Settings</source>
        <translation>Paramètres de l&apos;aiguille</translation>
    </message>
    <message>
        <source>Show Minimum:</source>
        <translation>Afficher le minimum&#xa0;:</translation>
    </message>
    <message>
        <source>Show Maximum:</source>
        <translation>Afficher le maximum&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayScope</name>
    <message>
        <source>Scope Settings</source>
        <translation>Paramètres de l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>seconde(s)</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Same as range</source>
        <translation>Selon la gamme</translation>
    </message>
    <message>
        <source>Display Stats</source>
        <translation>Afficher les statistiques</translation>
    </message>
</context>
<context>
    <name>CTabSetDisplayStatsE</name>
    <message>
        <source>Pulse(s)</source>
        <translation>impulsion(s)</translation>
    </message>
    <message>
        <source>Please enter a value between 1 and 1000000 pulses.</source>
        <translation>Veuillez saisir une valeur comprise entre 1 et 1000000 impulsions.</translation>
    </message>
</context>
<context>
    <name>CTabSetMeasure</name>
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
        <source>Second(s)</source>
        <translation>seconde(s)</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>joules</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <source>Watt(s)</source>
        <translation>watt(s)</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Choose a range from the list or select &quot;Auto&quot;:</source>
        <translation>Choisissez une gamme dans la liste ou sélectionnez «&#xa0;Auto&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Measure Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Choose your measurement mode:</source>
        <translation>Choisissez le mode de mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Set Moving Average</source>
        <translation>Moyenne glissante</translation>
    </message>
    <message>
        <source>Anticipation</source>
        <translation>Anticipation</translation>
    </message>
    <message>
        <source>Attenuator</source>
        <translation>Atténuateur</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Apply a multiplier and/or an offset to your measure:</source>
        <translation>Appliquer un multiplicateur et/ou un décalage à la mesure&#xa0;:</translation>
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
        <source>The equation used is: Result = (Value * Multiplier) + Offset</source>
        <translation>Formule utilisée&#xa0;: Résultat = (Valeur * Multiplicateur) + Décalage</translation>
    </message>
    <message>
        <source>Trigger Level</source>
        <translation>Niveau de déclenchement</translation>
    </message>
    <message>
        <source>Adjust the trigger level in 0.1% steps, from 0.1% to 99.9 %</source>
        <translation>Réglez le niveau de déclenchement par pas de 0.1&#xa0;%, de 0.1&#xa0;% à 99.9&#xa0;%</translation>
    </message>
    <message>
        <source>Trigger Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>External Trigger</source>
        <translation>Déclenchement externe</translation>
    </message>
</context>
<context>
    <name>FileNameRow</name>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it ends before %1</source>
        <translation>il s&apos;arrête avant le champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>le champ «&#xa0;%1&#xa0;» vaut %2, et non 0 ou 1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>le champ «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 claims %2 characters</source>
        <translation>le champ «&#xa0;%1&#xa0;» annonce %2 caractères</translation>
    </message>
    <message>
        <source>%1 is cut short</source>
        <translation>le champ «&#xa0;%1&#xa0;» est tronqué</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>le champ «&#xa0;%1&#xa0;» vaut %2, hors de l&apos;intervalle de %3 à %4</translation>
    </message>
    <message>
        <source>the digit choice</source>
        <translation>nombre de chiffres</translation>
    </message>
    <message>
        <source>the statistics days</source>
        <translation>jours des statistiques</translation>
    </message>
    <message>
        <source>the statistics hours</source>
        <translation>heures des statistiques</translation>
    </message>
    <message>
        <source>the statistics minutes</source>
        <translation>minutes des statistiques</translation>
    </message>
    <message>
        <source>the statistics seconds</source>
        <translation>secondes des statistiques</translation>
    </message>
    <message>
        <source>the acquisition days</source>
        <translation>jours de l&apos;acquisition</translation>
    </message>
    <message>
        <source>the acquisition hours</source>
        <translation>heures de l&apos;acquisition</translation>
    </message>
    <message>
        <source>the acquisition minutes</source>
        <translation>minutes de l&apos;acquisition</translation>
    </message>
    <message>
        <source>the acquisition seconds</source>
        <translation>secondes de l&apos;acquisition</translation>
    </message>
    <message>
        <source>%1 of the acquisition&apos;s rate units are set, not one</source>
        <translation>%1 unités de cadence d&apos;acquisition sont cochées au lieu d&apos;une seule</translation>
    </message>
    <message>
        <source>the acquisition&apos;s samples per period</source>
        <translation>échantillons par période de l&apos;acquisition</translation>
    </message>
    <message>
        <source>the acquisition&apos;s pulses per sample</source>
        <translation>impulsions par échantillon de l&apos;acquisition</translation>
    </message>
    <message>
        <source>the acquisition&apos;s pulses</source>
        <translation>impulsions de l&apos;acquisition</translation>
    </message>
    <message>
        <source>the statistics pulses</source>
        <translation>impulsions des statistiques</translation>
    </message>
    <message>
        <source>the monitor type</source>
        <translation>type d&apos;appareil</translation>
    </message>
    <message>
        <source>the measure mode</source>
        <translation>mode de mesure</translation>
    </message>
    <message>
        <source>the head category</source>
        <translation>catégorie de tête</translation>
    </message>
    <message>
        <source>the wavelength</source>
        <translation>longueur d&apos;onde</translation>
    </message>
    <message>
        <source>the range</source>
        <translation>gamme</translation>
    </message>
    <message>
        <source>the mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>the moving-average period</source>
        <translation>période de la moyenne glissante</translation>
    </message>
    <message>
        <source>the anticipation flag</source>
        <translation>indicateur d&apos;anticipation</translation>
    </message>
    <message>
        <source>the attenuator flag</source>
        <translation>indicateur d&apos;atténuateur</translation>
    </message>
    <message>
        <source>the multiplier flag</source>
        <translation>indicateur de multiplicateur</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <source>the offset flag</source>
        <translation>indicateur de décalage</translation>
    </message>
    <message>
        <source>the offset</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>the trigger level</source>
        <translation>niveau de déclenchement</translation>
    </message>
    <message>
        <source>the external trigger flag</source>
        <translation>indicateur de déclenchement externe</translation>
    </message>
    <message>
        <source>the scope span</source>
        <translation>durée affichée de l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>the scope statistics flag</source>
        <translation>indicateur des statistiques de l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>the needle minimum flag</source>
        <translation>indicateur du minimum de l&apos;aiguille</translation>
    </message>
    <message>
        <source>the needle maximum flag</source>
        <translation>indicateur du maximum de l&apos;aiguille</translation>
    </message>
    <message>
        <source>the averaging period</source>
        <translation>période de moyennage</translation>
    </message>
    <message>
        <source>the power statistics continuous flag</source>
        <translation>indicateur continu des statistiques de puissance</translation>
    </message>
    <message>
        <source>the power statistics fixed flag</source>
        <translation>indicateur de durée fixe des statistiques de puissance</translation>
    </message>
    <message>
        <source>the power statistics save flag</source>
        <translation>indicateur d&apos;enregistrement des statistiques de puissance</translation>
    </message>
    <message>
        <source>the power statistics file name</source>
        <translation>nom de fichier des statistiques de puissance</translation>
    </message>
    <message>
        <source>the energy statistics continuous flag</source>
        <translation>indicateur continu des statistiques d&apos;énergie</translation>
    </message>
    <message>
        <source>the energy statistics fixed flag</source>
        <translation>indicateur de durée fixe des statistiques d&apos;énergie</translation>
    </message>
    <message>
        <source>the energy statistics save flag</source>
        <translation>indicateur d&apos;enregistrement des statistiques d&apos;énergie</translation>
    </message>
    <message>
        <source>the energy statistics file name</source>
        <translation>nom de fichier des statistiques d&apos;énergie</translation>
    </message>
    <message>
        <source>the histogram bars</source>
        <translation>barres de l&apos;histogramme</translation>
    </message>
    <message>
        <source>the histogram period</source>
        <translation>période de l&apos;histogramme</translation>
    </message>
    <message>
        <source>the per-second flag</source>
        <translation>indicateur par seconde</translation>
    </message>
    <message>
        <source>the per-minute flag</source>
        <translation>indicateur par minute</translation>
    </message>
    <message>
        <source>the per-hour flag</source>
        <translation>indicateur par heure</translation>
    </message>
    <message>
        <source>the per-day flag</source>
        <translation>indicateur par jour</translation>
    </message>
    <message>
        <source>the power acquisition file name</source>
        <translation>nom de fichier de l&apos;acquisition de puissance</translation>
    </message>
    <message>
        <source>the power time stamp flag</source>
        <translation>indicateur d&apos;horodatage de l&apos;acquisition de puissance</translation>
    </message>
    <message>
        <source>the energy acquisition file name</source>
        <translation>nom de fichier de l&apos;acquisition d&apos;énergie</translation>
    </message>
    <message>
        <source>the energy time stamp flag</source>
        <translation>indicateur d&apos;horodatage de l&apos;acquisition d&apos;énergie</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est beaucoup trop volumineux</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>il s&apos;agit d&apos;un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file but a named pipe</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais un tube nommé</translation>
    </message>
    <message>
        <source>it is not a regular file but a device</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais un périphérique</translation>
    </message>
    <message>
        <source>it is not a regular file but a socket</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais un socket</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
</context>
</TS>
