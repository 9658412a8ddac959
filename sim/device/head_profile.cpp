// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/head_profile.h"

namespace sim {

// Sorts head type codes into categories and holds the fixed table of simulated heads. A profile
// stores only its type code and derives its category through the classification here on each call,
// so changing a code range can move a table entry to another category. Both lookups scan the same
// table and hand out its entries in place, not copies.
HeadCategory CategoryOfTypeCode(std::int32_t typeCode) {
    if (typeCode >= 1 && typeCode <= 6)
        return HeadCategory::PowerWithSingleShot;
    // 3004 lies among the photodiode codes but returns here as energy, while its neighbours 3003
    // and 3005 go on to the next test.
    if ((typeCode >= 1001 && typeCode <= 1004) || typeCode == 3004)
        return HeadCategory::Energy;
    if ((typeCode >= 3001 && typeCode <= 3003) || typeCode == 3005)
        return HeadCategory::Photodiode;
    if (typeCode == 1006)
        return HeadCategory::PhotodiodeZeroAll;
    // Zero, negative codes and the gaps between the ranges, such as 7 or 1005, end here.
    return HeadCategory::Unknown;
}

// Depends on the head alone. A thermopile in single-shot mode also gives pulsed readings, but that
// is monitor state, which MonitorModel::Pulsed adds.
bool IsEnergyCategory(HeadCategory category) {
    return category == HeadCategory::Energy;
}

// Built on the first call and shared from then on. The order matters: MonitorConfig takes the
// first entry as its default head.
const std::vector<HeadProfile>& HeadProfiles() {
    // Typical levels sit well inside each head's ranges so the default stream is never
    // over range; 1005 is deliberately a code the program does not know.
    static const std::vector<HeadProfile> profiles = {
        {.key = "thermal",
         .description = "thermopile power head, single-shot energy with *SSE1",
         .typeCode = 2,
         .lowestScale = 19,  // 3 mW
         .highestScale = 28, // 100 W
         .defaultScale = 24,
         .wavelengthMin = 190,
         .wavelengthMax = 11000,
         .wavelengthDefault = 1064,
         .hasAttenuator = false,
         .name = "LM-30-TH",
         .serial = "123456",
         .typicalLevel = 0.5,
         .typicalEnergy = 0.2},
        {.key = "pyro",
         .description = "pyroelectric energy head, one reading per pulse",
         .typeCode = 1002,
         .lowestScale = 13,  // 3 uJ
         .highestScale = 25, // 3 J
         .defaultScale = 18,
         .wavelengthMin = 190,
         .wavelengthMax = 12000,
         .wavelengthDefault = 1064,
         .hasAttenuator = false,
         .name = "LM-25-PY",
         .serial = "234567",
         .typicalLevel = 2e-3},
        {.key = "photodiode",
         .description = "photodiode power head with attenuator",
         .typeCode = 3001,
         .lowestScale = 7,   // 3 nW
         .highestScale = 21, // 30 mW
         .defaultScale = 14,
         .wavelengthMin = 350,
         .wavelengthMax = 1100,
         .wavelengthDefault = 633,
         .hasAttenuator = true,
         .name = "LM-PD-10",
         .serial = "345678",
         .typicalLevel = 1e-4},
        {.key = "photodiode-sdz",
         .description = "photodiode-like power head, zeroed on all scales",
         .typeCode = 1006,
         .lowestScale = 6,   // 1 nW
         .highestScale = 20, // 10 mW
         .defaultScale = 12,
         .wavelengthMin = 800,
         .wavelengthMax = 1700,
         .wavelengthDefault = 1550,
         .hasAttenuator = false,
         .name = "LM-PD-IR",
         .serial = "456789",
         .typicalLevel = 5e-5},
        {.key = "unknown",
         .description = "head with a type code the program does not know (power stream)",
         .typeCode = 1005,
         .lowestScale = 0,
         .highestScale = 41,
         .defaultScale = 24,
         .wavelengthMin = 190,
         .wavelengthMax = 20000,
         .wavelengthDefault = 1064,
         .hasAttenuator = false,
         .name = "LM-XX-00",
         .serial = "567890",
         .typicalLevel = 1e-3},
    };
    return profiles;
}

// The match is exact and case-sensitive. The pointer refers to the static table, so the caller
// must not free it.
const HeadProfile* FindHeadProfile(std::string_view key) {
    for (const HeadProfile& profile : HeadProfiles())
        if (profile.key == key)
            return &profile;
    return nullptr;
}

// The first match wins, so a second profile of the same category would never be returned. For
// Energy, the scan passes type code 2 and stops at 1002.
const HeadProfile& HeadProfileFor(HeadCategory category) {
    for (const HeadProfile& profile : HeadProfiles())
        if (profile.Category() == category)
            return profile;
    return HeadProfiles().back(); // unreachable: the table covers every category
}

} // namespace sim
