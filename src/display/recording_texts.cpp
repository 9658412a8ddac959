// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_texts.h"

#include <QCoreApplication>

namespace RecordingTexts {

QString Recording() {
    return QCoreApplication::translate("RecordingTexts", "Recording");
}

QString Range() {
    return QCoreApplication::translate("RecordingTexts", "Range",
                                       "the mark of a stretch of the live trace");
}

QString NoValue() {
    // The dash the Statistics panel shows for a value it cannot give.
    return QCoreApplication::translate("RecordingTexts", "—");
}

} // namespace RecordingTexts
