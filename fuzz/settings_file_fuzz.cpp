// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file (.lumetra) from anywhere: DecodeSettingsFile on any bytes.
//
// Properties:
//  - a file is either taken whole (a record, no problem) or not at all (a problem, no record);
//  - a record taken keeps every promise of the decoder: flags 0/1 by construction, floats
//    finite, digits 0..3, durations within their entries, exactly one rate unit, counts at
//    least 1, file names no longer than kMaxSettingsStringLength;
//  - it survives the round trip: encoded again and decoded, it is the same record, and
//    encoding that record gives the same bytes again;
//  - bytes after the last field change nothing.

#include <cmath>
#include <cstdint>

#include <QByteArray>

#include "fuzz_support.h"
#include "settings_file_codec.h"

namespace {

bool Within(int value, int minimum, int maximum) {
    return value >= minimum && value <= maximum;
}

void CheckPromises(const CSettingsRecord& r) {
    FUZZ_CHECK(std::isfinite(r.multiplier));
    FUZZ_CHECK(std::isfinite(r.offset));
    FUZZ_CHECK(std::isfinite(r.triggerLevel));
    FUZZ_CHECK(Within(r.digits, 0, 3));
    FUZZ_CHECK(Within(r.statsDays, 0, 365));
    FUZZ_CHECK(Within(r.statsHours, 0, 23));
    FUZZ_CHECK(Within(r.statsMinutes, 0, 59));
    FUZZ_CHECK(Within(r.statsSeconds, 0, 59));
    FUZZ_CHECK(Within(r.acqDays, 0, 365));
    FUZZ_CHECK(Within(r.acqHours, 0, 23));
    FUZZ_CHECK(Within(r.acqMinutes, 0, 59));
    FUZZ_CHECK(Within(r.acqSeconds, 0, 59));
    FUZZ_CHECK(int(r.acqPerSecond) + int(r.acqPerMinute) + int(r.acqPerHour) + int(r.acqPerDay) ==
               1);
    FUZZ_CHECK(r.acqPerPeriod >= 1);
    FUZZ_CHECK(r.acqEveryNPulses >= 1);
    FUZZ_CHECK(r.acqDurationPulses >= 1);
    FUZZ_CHECK(r.statsPulses >= 1);
    for (const QString* name :
         {&r.statsPowerFileName, &r.statsEnergyFileName, &r.acqPowerFileName, &r.acqEnergyFileName})
        FUZZ_CHECK(name->size() <= kMaxSettingsStringLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingsFileDecoding decoded = DecodeSettingsFile(bytes);
    FUZZ_CHECK(decoded.record.has_value() == decoded.problem.isEmpty());
    if (!decoded.record)
        return 0;
    const CSettingsRecord& record = *decoded.record;
    CheckPromises(record);

    const QByteArray encoded = EncodeSettingsFile(record);
    const SettingsFileDecoding again = DecodeSettingsFile(encoded);
    FUZZ_CHECK(again.record.has_value());
    FUZZ_CHECK(*again.record == record);
    FUZZ_CHECK(EncodeSettingsFile(*again.record) == encoded);

    const SettingsFileDecoding longer = DecodeSettingsFile(encoded + bytes.left(16));
    FUZZ_CHECK(longer.record.has_value());
    FUZZ_CHECK(*longer.record == record);
    return 0;
}
