// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_lists.h"

#include <algorithm>

#include <QCoreApplication>

#include "cmonitor.h"
#include "measure_mode.h"
#include "scale_table.h"

namespace {

// Position p of the dBm list is scale 24 + p, so the default position 4 is scale 28; no "Auto"
// entry shifts the positions here.
constexpr int kFirstDbmScale = 24;

// The lists' texts stay English in the state (the PDF report names the mode and the range
// with them); the page shows them through TranslatedMeasureListText.
QString MeasureListText(const char* source) {
    return QString::fromLatin1(source);
}

// The list texts of the string table, by mode number.
QString ModeText(int mode) {
    switch (mode) {
    case MeasureMode::Power:
        return MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Power (W)"));
    case MeasureMode::Energy:
        return MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Energy (J)"));
    case MeasureMode::MovingAverage:
        return MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Moving Average (W)"));
    case MeasureMode::SingleShotEnergy:
        return MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Single Shot Energy (J)"));
    case MeasureMode::AveragePower:
        return MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Average Power (W)"));
    case MeasureMode::PowerDbm:
        return MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Power (dBm)"));
    default:
        return {};
    }
}

// Each text travels with its mode number because list position and mode differ: in category 0,
// position 1 is mode 3.
QList<ModeListEntry> Entries(std::initializer_list<int> modes) {
    QList<ModeListEntry> entries;
    for (int mode : modes)
        entries.append({ModeText(mode), mode});
    return entries;
}

} // namespace

QList<ModeListEntry> ModeListEntries(int headCategory) {
    using namespace MeasureMode;
    switch (headCategory) {
    case 0:
        return Entries({Power, SingleShotEnergy, MovingAverage});
    case 1:
    case 3:
        return Entries({Energy, AveragePower});
    case 2:
        return Entries({Power, MovingAverage, PowerDbm});
    default:
        return {};
    }
}

QStringList RangeListEntries(const CMonitor& monitor, bool dbm, const QString& unitSuffix) {
    QStringList entries;
    if (dbm) {
        for (int i = 0; i < kDbmRangeCount; ++i)
            entries << monitor.GetScaleName(kFirstDbmScale + i) + unitSuffix;
        return entries;
    }
    int first = 0;
    int lowest = 0;
    int highest = 0;
    monitor.GetScaleLimits(first, lowest, highest);
    // The limits come from the status dump; a damaged dump must not make a list of a
    // billion entries, so no more entries than there are scales. List positions keep
    // their meaning (position p is scale lowest + p - 1), which the monitor relies on.
    const long long count =
        std::min<long long>(static_cast<long long>(highest) - lowest + 1, kScaleCount);
    entries << MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Auto"));
    for (long long i = 0; i < count; ++i)
        entries << monitor.GetScaleName(static_cast<int>(lowest + i)) + unitSuffix;
    return entries;
}

MeasureControls ControlsFor(int headCategory, int mode, bool hasAttenuator) {
    using namespace MeasureMode;
    MeasureControls controls;
    if (headCategory < 0 || headCategory > 3)
        return DisconnectedControls();
    const bool energyHead = headCategory == 1 || headCategory == 3;
    const bool energyMode = mode == Energy || mode == SingleShotEnergy;
    controls.anticipation = headCategory == 0 && mode != SingleShotEnergy;
    controls.attenuator = headCategory != 0 && hasAttenuator;
    controls.externalTrigger = headCategory != 3;
    controls.triggerLevel = (mode == Energy && headCategory != 3) || mode == SingleShotEnergy;
    controls.periodUnit =
        MeasureListText(energyHead ? QT_TRANSLATE_NOOP("MeasureLists", "pulses")
                                   : QT_TRANSLATE_NOOP("MeasureLists", "seconds"));
    controls.offsetUnit = MeasureListText(energyMode ? QT_TRANSLATE_NOOP("MeasureLists", "Joules")
                                                     : QT_TRANSLATE_NOOP("MeasureLists", "Watts"));
    return controls;
}

MeasureControls DisconnectedControls() {
    MeasureControls controls;
    controls.periodUnit = MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Second(s)"));
    controls.offsetUnit = MeasureListText(QT_TRANSLATE_NOOP("MeasureLists", "Watt(s)"));
    return controls;
}

QString TranslatedMeasureListText(const QString& text) {
    return QCoreApplication::translate("MeasureLists", text.toUtf8().constData());
}

bool AnticipationOfHead(int headCategory) {
    return headCategory == 0 || headCategory == 2;
}
