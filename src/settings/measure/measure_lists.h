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

// Which trigger-level controls a measure mode uses: only the energy modes (1 and 3) read a
// trigger level; every mode of a connected monitor can use the external trigger.
struct TriggerControls {
    bool levelEdit = false;
    bool externalTrigger = false;
    bool defaultButton = false;
    bool levelAvailable = false; // passed to the monitor for its read-outs
};
TriggerControls TriggerControlsForMode(int mode);
