// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_mode.h"

#include <QCoreApplication>

namespace {

// Maps mode numbers to names and units, and head type codes to the categories that decide the mode
// when none is set. Both name functions draw on one switch of English literals, so the plain and
// the translated name come from the same text.
const char* ModeNameSource(int mode) {
    switch (mode) {
    case MeasureMode::Power:
        return QT_TRANSLATE_NOOP("MeasureMode", "Power");
    case MeasureMode::Energy:
        return QT_TRANSLATE_NOOP("MeasureMode", "Energy");
    case MeasureMode::MovingAverage:
        return QT_TRANSLATE_NOOP("MeasureMode", "Moving Average");
    case MeasureMode::SingleShotEnergy:
        return QT_TRANSLATE_NOOP("MeasureMode", "Single Shot Energy");
    case MeasureMode::AveragePower:
        return QT_TRANSLATE_NOOP("MeasureMode", "Average Power");
    case MeasureMode::PowerDbm:
        return QT_TRANSLATE_NOOP("MeasureMode", "Power (dBm)");
    default:
        return QT_TRANSLATE_NOOP("MeasureMode", "not connected");
    }
}

} // namespace

QString MeasureModeName(int mode) {
    return QString::fromLatin1(ModeNameSource(mode));
}

QString TranslatedMeasureModeName(int mode) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and returns the English text.
    return QCoreApplication::translate("MeasureMode", ModeNameSource(mode));
}

QString MeasureModeUnit(int mode) {
    switch (mode) {
    case MeasureMode::Energy:
    case MeasureMode::SingleShotEnergy:
        return QStringLiteral("J");
    case MeasureMode::PowerDbm:
        return QStringLiteral("dBm");
    case MeasureMode::NotConnected:
        return {};
    // Numbers outside 0..6 also land here: 7 gives "W", though its name is "not connected".
    default:
        return QStringLiteral("W");
    }
}

int MeasureModeInForce(int mode, int headCategory) {
    if (mode != MeasureMode::NotConnected)
        return mode;
    return headCategory == 1 || headCategory == 3 ? MeasureMode::Energy : MeasureMode::Power;
}

int HeadCategoryFromType(std::int32_t code) {
    if (code >= 1 && code <= 6)
        return 0;
    // 3004 belongs here although its neighbours 3003 and 3005 give 2.
    if ((code >= 1001 && code <= 1004) || code == 3004)
        return 1;
    if ((code >= 3001 && code <= 3003) || code == 3005)
        return 2;
    if (code == 1006)
        return 3;
    // Zero, negative codes and gaps such as 1005 end here; ModeListEntries offers no modes for
    // this category.
    return kHeadCategoryOther;
}
