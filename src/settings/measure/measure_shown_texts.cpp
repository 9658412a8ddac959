// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure_shown_texts.h"

#include <QCoreApplication>

namespace {

// The texts as `ModeListEntries`, `RangeListEntries`, `ControlsFor` and
// `DisconnectedControls` give them.
const char* const kShownTexts[] = {
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Power (W)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Energy (J)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Moving Average (W)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Single Shot Energy (J)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Average Power (W)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Power (dBm)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Auto"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "pulses"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "seconds"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Second(s)"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Joules"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Watts"),
    QT_TRANSLATE_NOOP("CTabSetMeasure", "Watt(s)"),
};

} // namespace

// Compares the whole text, case included, with the English entries, then uses the matching entry
// as the key for the translation. The table's macro only marks its strings for translation and
// leaves them in English, so the lookup happens on each call and follows a language change.
// Callers must pass the English text, not one already translated.
QString ShownMeasureText(const QString& text) {
    for (const char* shown : kShownTexts) {
        if (text == QLatin1String(shown))
            return QCoreApplication::translate("CTabSetMeasure", shown);
    }
    // "300 mW" matches no entry and comes back unchanged.
    return text;
}
