// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include <QComboBox>

#include "app_rig.h"
#include "command_ids.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "scale_table.h"
#include "tab_real_time.h"
#include "tab_set_measure.h"

// Turbo samples are fractions of the range in use, so the program must know that range:
// in auto range it fixes the one that holds the latest reading for as long as turbo runs.
namespace {

using Commands = std::vector<std::string>;

std::string ScaleCommand(int index) {
    return QString::asprintf("*SCS%02d", index).toStdString();
}

struct TurboRig : AppRig {
    TurboRig() : AppRig(Options()) {}

    static sim::PtyHostOptions Options() {
        sim::PtyHostOptions options = SimOptions("pyro");
        options.monitor.level = 0.2; // 200 mJ pulses
        options.monitor.repetitionRate = 50;
        return options;
    }

    QComboBox* Ranges() {
        return Frame().View()->SetMeasurePage()->findChild<QComboBox*>(QStringLiteral("combo1042"));
    }

    // The latest text reading once a few pulses have come.
    double TextReading() {
        EXPECT_TRUE(PumpUntil([&] { return Frame().Dispatch().LastReading().has_value(); }));
        PumpFor(200);
        return Frame().Dispatch().LastReading()->monitorValue;
    }

    // The readout's value once turbo samples have replaced the text reading `before`.
    float TurboValue() {
        const CDigitalReadout& readout = Frame().RealTimePage()->Readout();
        PumpFor(300);
        return readout.Value();
    }
};

TEST(AppTurbo, InAutoRangeTheRangeOfTheLatestReadingIsFixedAndGivenBack) {
    TurboRig rig;
    ASSERT_TRUE(rig.Connect());
    ASSERT_EQ(rig.app->Monitor().GetMeasureMode(), 1);
    ASSERT_EQ(rig.Ranges()->currentIndex(), 0); // "Auto"
    const double text = rig.TextReading();
    ASSERT_NEAR(text, 0.2, 0.01);
    int first = 0, lowest = 0, highest = 0;
    rig.app->Monitor().GetScaleLimits(first, lowest, highest);
    int holding = highest;
    for (int index = lowest; index <= highest; ++index) {
        if (text <= ScaleTable()[static_cast<std::size_t>(index)].fullScale) {
            holding = index;
            break;
        }
    }
    rig.TakeCommands(0);

    rig.app->OnCommand(ID_RIBBON_TURBO);
    EXPECT_EQ(rig.TakeCommands(5),
              (Commands{"*CSU", ScaleCommand(holding), "*SS11", "*CAU", "*CAU"}));
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_RIBBON_TURBO), QStringLiteral("Turbo  ON"));
    EXPECT_EQ(rig.Ranges()->currentIndex(), holding - lowest + 1);
    // The samples read as the pulses are: 200 mJ, not a fraction of the lowest range.
    EXPECT_NEAR(rig.TurboValue(), text, 0.01);

    rig.app->OnCommand(ID_RIBBON_TURBO);
    EXPECT_EQ(rig.TakeCommands(5), (Commands{"*CSU", "*SAS1", "*SS10", "*CAU", "*CAU"}));
    EXPECT_EQ(rig.Ranges()->currentIndex(), 0);
    EXPECT_TRUE(rig.app->Session().IsAutoRange());
    const std::uint64_t last = rig.Frame().Dispatch().LastReading()->sequence;
    ASSERT_TRUE(
        PumpUntil([&] { return rig.Frame().Dispatch().LastReading()->sequence != last; }));
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(" | ").toStdString();
}

TEST(AppTurbo, AFixedRangeIsKeptAndReadsTheSameAsAuto) {
    TurboRig rig;
    ASSERT_TRUE(rig.Connect());
    const double text = rig.TextReading();
    int first = 0, lowest = 0, highest = 0;
    rig.app->Monitor().GetScaleLimits(first, lowest, highest);
    // The highest range holds anything; pick it as the user would.
    const int position = highest - lowest + 1;
    rig.Ranges()->setCurrentIndex(position);
    emit rig.Ranges()->activated(position);
    rig.TakeCommands(1);

    rig.app->OnCommand(ID_RIBBON_TURBO);
    EXPECT_EQ(rig.TakeCommands(4), (Commands{"*CSU", "*SS11", "*CAU", "*CAU"}));
    EXPECT_EQ(rig.Ranges()->currentIndex(), position);
    // A coarser range, so a coarser sample: still the same pulse energy.
    const double resolution = ScaleTable()[static_cast<std::size_t>(highest)].fullScale / 16382.0;
    EXPECT_NEAR(rig.TurboValue(), text, 0.01 + 2 * resolution);

    rig.app->OnCommand(ID_RIBBON_TURBO);
    EXPECT_EQ(rig.TakeCommands(4), (Commands{"*CSU", "*SS10", "*CAU", "*CAU"}));
    EXPECT_EQ(rig.Ranges()->currentIndex(), position);
}

// Turbo switched on while the stream is stopped must not starve the text that still has to
// come (a status dump): the link goes binary only once measuring starts.
TEST(AppTurbo, SwitchedOnBeforeMeasuringTakesEffectWhenTheStreamStarts) {
    TurboRig rig;
    QObject::connect(&rig.app->Session(), &MonitorSession::identified, rig.app.get(),
                     [&] { rig.app->Session().SetTurbo(true); });
    ASSERT_TRUE(rig.Connect());
    EXPECT_TRUE(rig.app->Session().IsBinaryActive());
    EXPECT_EQ(rig.app->Monitor().GetHeadName().isEmpty(), false); // the dump was read
    const Commands commands = rig.TakeCommands(8);
    const auto binary = std::find(commands.begin(), commands.end(), "*SS11");
    ASSERT_NE(binary, commands.end());
    EXPECT_NE(std::find(commands.begin(), binary, "*SS10"), binary); // measuring started first
    EXPECT_NEAR(rig.TurboValue(), 0.2, 0.01);
}

} // namespace
