// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_sample_reading.h"

#include "reading_parse.h"

ReadingUnit ReadingUnitOfAcquisition(const AcquisitionHeader& header) {
    if (header.unit == QLatin1String("J"))
        return ReadingUnit::Joule;
    if (header.unit == QLatin1String("dBm"))
        return ReadingUnit::Dbm;
    return ReadingUnit::Watt;
}

Reading ReadingOfSample(const AcquisitionSample& sample, ReadingUnit unit) {
    if (sample.overRange) {
        Reading reading;
        reading.unit = unit;
        reading.kind = Reading::Kind::OverRange;
        return reading;
    }
    // The reader's number is the text's double (both round correctly), so the float the pages
    // keep is the one the live reading had.
    return ReadingFromMonitorValue(static_cast<float>(sample.value), unit);
}

std::int64_t PulsesPerSampleOf(const AcquisitionHeader& header) {
    const QString& text = header.sampleRateText;
    const QLatin1String lead("1 / ");
    if (!header.pulseBased || !text.startsWith(lead))
        return 1;
    std::int64_t pulses = 0;
    for (qsizetype i = lead.size(); i < text.size() && text[i].isDigit(); ++i) {
        pulses = pulses * 10 + text[i].digitValue();
        if (pulses > (std::int64_t{1} << 40))
            break;
    }
    return pulses >= 1 ? pulses : 1;
}
