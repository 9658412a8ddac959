// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "device/head_profile.h"
#include "device/scale_range.h"

namespace {

using sim::HeadCategory;

// Checks the tables behind the simulated heads: how type codes map to categories, whether the
// built-in profiles agree with themselves, and the full scale of the measuring ranges. The code
// cases include edges where neighbours differ: 1004 is Energy, 1005 Unknown, 1006
// PhotodiodeZeroAll. The profile test relies on the scale table, since it compares typical levels
// with full scales.
TEST(SimHeadProfile, CategoryOfTypeCode) {
    const struct {
        std::int32_t code;
        HeadCategory category;
    } cases[] = {
        {1, HeadCategory::PowerWithSingleShot},
        {6, HeadCategory::PowerWithSingleShot},
        {0, HeadCategory::Unknown},
        {7, HeadCategory::Unknown},
        {1001, HeadCategory::Energy},
        {1004, HeadCategory::Energy},
        {3004, HeadCategory::Energy},
        {1005, HeadCategory::Unknown},
        {1006, HeadCategory::PhotodiodeZeroAll},
        {1007, HeadCategory::Unknown},
        {3001, HeadCategory::Photodiode},
        {3003, HeadCategory::Photodiode},
        {3005, HeadCategory::Photodiode},
        {3006, HeadCategory::Unknown},
        {2000, HeadCategory::Unknown},
        {-1, HeadCategory::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim::CategoryOfTypeCode(c.code), c.category) << c.code;
}

TEST(SimHeadProfile, OneSoundProfilePerCategory) {
    std::set<HeadCategory> categories;
    std::set<std::string> keys;
    for (const sim::HeadProfile& head : sim::HeadProfiles()) {
        SCOPED_TRACE(head.key);
        categories.insert(head.Category());
        EXPECT_TRUE(keys.insert(head.key).second) << "duplicate key";
        // Compares addresses, so the lookup has to return the table's own entry and not an equal
        // copy.
        EXPECT_EQ(sim::FindHeadProfile(head.key), &head);
        // Two heads of one category cannot both pass, as HeadProfileFor returns one address for
        // it. That makes the five categories counted below five heads.
        EXPECT_EQ(&sim::HeadProfileFor(head.Category()), &head);

        EXPECT_LE(0, head.lowestScale);
        EXPECT_LE(head.lowestScale, head.defaultScale);
        EXPECT_LE(head.defaultScale, head.highestScale);
        EXPECT_LE(head.highestScale, 41);
        EXPECT_LE(head.wavelengthMin, head.wavelengthDefault);
        EXPECT_LE(head.wavelengthDefault, head.wavelengthMax);
        EXPECT_LE(head.name.size(), 31u);
        EXPECT_LE(head.serial.size(), 99u);
        EXPECT_FALSE(head.name.empty());
        EXPECT_FALSE(head.serial.empty());
        // The default stream must be readable: inside the head's ranges.
        EXPECT_GT(head.typicalLevel, sim::FullScaleOf(head.lowestScale) / 100);
        EXPECT_LT(head.typicalLevel, sim::FullScaleOf(head.highestScale));
        if (head.Category() == HeadCategory::PowerWithSingleShot) {
            EXPECT_GT(head.typicalEnergy, 0);
            EXPECT_LT(head.typicalEnergy, sim::FullScaleOf(head.highestScale));
        }
    }
    EXPECT_EQ(categories.size(), 5u);
    EXPECT_EQ(sim::FindHeadProfile("laser"), nullptr);
}

TEST(SimHeadProfile, FullScaleOfTheFortyTwoRanges) {
    // Ranges go 1, 3, 10: an even index i has full scale 10^(i/2 - 12), and the odd one after it
    // three times that. Index 24 gives 1.0, 25 gives 3.0 and 41 gives 3e8.
    const struct {
        int index;
        double fullScale;
    } cases[] = {{0, 1e-12}, {1, 3e-12}, {5, 300e-12}, {13, 3e-6},
                 {18, 1e-3}, {24, 1.0},  {25, 3.0},    {41, 3e8}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(sim::FullScaleOf(c.index), c.fullScale) << c.index;
    for (int i = 1; i < sim::kScaleCount; ++i)
        EXPECT_LT(sim::FullScaleOf(i - 1), sim::FullScaleOf(i)) << i;
}

} // namespace
