// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_lists.h"

#include <algorithm>

#include "cmonitor.h"
#include "measure_mode.h"
#include "scale_table.h"

namespace {

constexpr int kFirstDbmScale = 24;

// The list texts of the string table, by mode number.
QString ModeText(int mode) {
    switch (mode) {
    case MeasureMode::Power:
        return QStringLiteral("Power (W)");
    case MeasureMode::Energy:
        return QStringLiteral("Energy (J)");
    case MeasureMode::MovingAverage:
        return QStringLiteral("Moving Average (W)");
    case MeasureMode::SingleShotEnergy:
        return QStringLiteral("Single Shot Energy (J)");
    case MeasureMode::AveragePower:
        return QStringLiteral("Average Power (W)");
    case MeasureMode::PowerDbm:
        return QStringLiteral("Power (dBm)");
    default:
        return {};
    }
}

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
    entries << QStringLiteral("Auto");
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
    controls.periodUnit = energyHead ? QStringLiteral("pulses") : QStringLiteral("seconds");
    controls.offsetUnit = energyMode ? QStringLiteral("Joules") : QStringLiteral("Watts");
    return controls;
}

MeasureControls DisconnectedControls() {
    MeasureControls controls;
    controls.periodUnit = QStringLiteral("Second(s)");
    controls.offsetUnit = QStringLiteral("Watt(s)");
    return controls;
}

bool AnticipationOfHead(int headCategory) {
    return headCategory == 0 || headCategory == 2;
}
