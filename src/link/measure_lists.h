// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CMonitor;

// What the Set Measure page's two lists and its trigger-level controls show, by head
// category and measure mode.

struct ModeListEntry {
    QString text;
    int mode; // the monitor's mode number, kept as the entry's item data
};

// The measure modes a head category offers, in list order. Category 4 (a head the program
// does not know) and any other value offer none.
QList<ModeListEntry> ModeListEntries(int headCategory);

// The range list. In dBm mode: the five dBm scales 24 to 28, no "Auto". Otherwise "Auto"
// followed by every scale of the head from its lowest to its highest index. Each scale entry
// is the monitor's scale name followed directly by `unitSuffix` ("300 m" + "W").
QStringList RangeListEntries(const CMonitor& monitor, bool dbm, const QString& unitSuffix);

// Position of the range selected when the list is built: the last dBm scale, or "Auto".
constexpr int kDbmRangeCount = 5;
constexpr int kDbmDefaultPosition = kDbmRangeCount - 1;
constexpr int kAutoRangePosition = 0;

// Which controls of the Set Measure page a head category and measure mode offer, and the
// texts beside them: the one table the page, the settings model and the read-outs take.
struct MeasureControls {
    bool anticipation = false; // the user may switch it
    bool attenuator = false;   // the head has one
    bool externalTrigger = false;
    bool triggerLevel = false; // the level edit, its Default button and the read-outs
    QString periodUnit;        // beside the moving-average period
    QString offsetUnit;        // beside the offset
};
// A connected monitor's: the energy modes (1 and 3) read a trigger level, except on
// category 3 heads, which trigger themselves; every category but 3 can use the external
// trigger; only category 0 heads let the user switch anticipation, and not for single shots.
MeasureControls ControlsFor(int headCategory, int mode, bool hasAttenuator);
// Nothing connected: every control off, the units' neutral texts.
MeasureControls DisconnectedControls();
// A text of these lists and controls (a mode entry, "Auto", a unit beside an edit) in the
// window's language: the lists hold them in English, so the page translates them each time
// it shows them and a language change needs no new status. Other texts (a range such as
// "300 mW") come back as they are.
QString TranslatedMeasureListText(const QString& text);

// The anticipation a head starts with: on for thermal and photodiode heads (categories 0
// and 2), off for pyroelectric ones.
bool AnticipationOfHead(int headCategory);
