// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_texts.h"

#include <QCoreApplication>

#include "statistics.h"

namespace RecordingTexts {

QString Recording() {
    return QCoreApplication::translate("RecordingTexts", "Recording");
}

QString Range() {
    return QCoreApplication::translate("RecordingTexts", "Range",
                                       "the mark of a stretch of the live trace");
}

QString StatisticsStatus(const CStatistics& statistics) {
    if (statistics.Kind() == StatisticsKind::Energy)
        return QCoreApplication::translate("RecordingTexts", "%1 pulses")
            .arg(statistics.PulseCount());
    //: %2 is the stretch's length: days:hours:minutes:seconds
    return QCoreApplication::translate("RecordingTexts", "%1 samples over %2")
        .arg(statistics.SampleCount())
        .arg(StatisticsElapsedText(statistics));
}

QString NoValue() {
    // The dash the Statistics panel shows for a value it cannot give.
    return QCoreApplication::translate("RecordingTexts", "—");
}

} // namespace RecordingTexts
