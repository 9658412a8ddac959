// SPDX-License-Identifier: GPL-3.0-or-later
#include "turbo_sample.h"

#include <algorithm>

#include "reading.h"
#include "scale_table.h"

float TurboSampleValue(std::uint16_t sample, int scaleIndex) {
    const int index = std::clamp(scaleIndex, 0, kLastScale);
    const double fullScale = ScaleTable()[static_cast<std::size_t>(index)].fullScale;
    // The double divisor avoids integer division: sample 8191 gives exactly half the full scale,
    // 16382 all of it.
    return static_cast<float>(sample / 16382.0 * fullScale);
}

QString TurboSampleText(std::uint16_t sample, int scaleIndex) {
    return MonitorNumberText(TurboSampleValue(sample, scaleIndex));
}

QString TurboSampleToReading(std::uint16_t sample, int scaleIndex) {
    // Both codes are tested before scaling, since 254 would otherwise come out as a plausible
    // reading of about 1.55 % of full scale.
    if (sample == kTurboOverRange)
        return QStringLiteral("OUT");
    if (sample == kTurboNoConnector)
        return QString();
    return TurboSampleText(sample, scaleIndex);
}
