// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_parse.h"

#include <cmath>

#include "reading_text.h"
#include "value_format.h"

namespace {

// The monitor writes the largest float for a reading above its range; anything from there
// up is that stand-in, never a measurement.
constexpr float kOverRangeStandIn = 3.4e38f;

// Expects reading.unit to be set already, since the dBm branch depends on it. The raw number is
// stored first, so an over-range reading keeps it too, while value stays 0.
void SetValue(Reading& reading, float monitorValue) {
    reading.monitorValue = monitorValue;
    // NaN compares false with any limit, so without the isfinite test it would end up as Measured.
    if (!std::isfinite(monitorValue) || std::fabs(monitorValue) >= kOverRangeStandIn) {
        reading.kind = Reading::Kind::OverRange;
        return;
    }
    // Tested before the conversion because zero power has no finite dBm value.
    if (monitorValue == 0.0f) {
        reading.kind = Reading::Kind::Zero;
        return;
    }
    reading.kind = Reading::Kind::Measured;
    reading.value = reading.unit == ReadingUnit::Dbm ? ToDbm(monitorValue) : monitorValue;
}

} // namespace

Reading ParseReadingText(const QString& text, ReadingUnit unit) {
    Reading reading;
    reading.unit = unit;
    reading.text = text;
    if (text.contains(QLatin1String("No Connector"))) {
        reading.kind = Reading::Kind::NoHead;
        return reading;
    }
    if (text.contains(QLatin1String("INF")) || text.contains(QLatin1String("OUT"))) {
        reading.kind = Reading::Kind::OverRange;
        return reading;
    }
    // Narrowing can change the kind: 1e-60 becomes 0 as a float and is then recorded as Zero.
    SetValue(reading, static_cast<float>(ReadingToDouble(text)));
    return reading;
}

Reading ReadingFromMonitorValue(float monitorValue, ReadingUnit unit) {
    Reading reading;
    reading.unit = unit;
    SetValue(reading, monitorValue);
    return reading;
}
