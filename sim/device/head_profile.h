// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// What the program makes of a head, decided by the head type code in the status dump.
enum class HeadCategory {
    PowerWithSingleShot = 0, // thermopile: power, and single-shot energy after *SSE1
    Energy = 1,              // pyroelectric: one reading per laser pulse
    Photodiode = 2,          // photodiode power head
    PhotodiodeZeroAll = 3,   // photodiode-like, zeroed on all scales with *SDZ
    Unknown = 4,             // a type code the program does not know
};

// Category of a type code, as the program classifies it: 1..6 -> 0, 1001..1004 and
// 3004 -> 1, 3001..3003 and 3005 -> 2, 1006 -> 3, anything else -> 4.
HeadCategory CategoryOfTypeCode(std::int32_t typeCode);

// True when the head reports one reading per pulse rather than a continuous level.
bool IsEnergyCategory(HeadCategory category);

// One detector head the simulator can pretend to have attached.
struct HeadProfile {
    std::string key; // name on the lumetra-sim command line
    std::string description;
    std::int32_t typeCode = 0;
    int lowestScale = 0; // scale indices, see scale_range.h
    int highestScale = 0;
    int defaultScale = 0;  // the "first value" the status dump reports with the limits
    int wavelengthMin = 0; // nm
    int wavelengthMax = 0;
    int wavelengthDefault = 0;
    bool hasAttenuator = false;
    std::string name;         // at most 31 characters: the dump holds 16 words
    std::string serial;       // at most 99 characters: the dump holds 50 words
    double typicalLevel = 0;  // W for power heads, J for energy heads
    double typicalEnergy = 0; // J per pulse in single-shot mode (category 0 only)

    HeadCategory Category() const { return CategoryOfTypeCode(typeCode); }
};

// One profile per category, in category order 0..4.
const std::vector<HeadProfile>& HeadProfiles();

// The profile with that command-line key, or nullptr.
const HeadProfile* FindHeadProfile(std::string_view key);

// The profile of a category (every category has exactly one).
const HeadProfile& HeadProfileFor(HeadCategory category);

} // namespace sim
