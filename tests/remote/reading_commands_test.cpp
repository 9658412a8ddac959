// SPDX-License-Identifier: GPL-3.0-or-later
// The readings as scripts get them, from the simulated monitor over a real pseudo-terminal
// and through the loopback server: the latest, the next, and every one of a fast stream.
#include <cmath>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "command_rig.h"
#include "qt_printers.h"
#include "device/reading_ramp.h"
#include "scale_table.h"

namespace {

using namespace std::chrono_literals;
using namespace remote_test;

const QString kNoError = QStringLiteral("0,\"No error\"");

// An energy head that waits for an external trigger that never comes: no reading at all.
sim::PtyHostOptions SilentPyro() {
    sim::PtyHostOptions options = CommandRig::Options("pyro");
    options.monitor.pulsesWithExternalTrigger = false;
    return options;
}

TEST(ReadingCommands, FetchAnswersTheLatestReadingWithItsUnit) {
    CommandRig rig("photodiode");
    EXPECT_EQ(rig.Run("FETC?"), QString());
    EXPECT_EQ(rig.Run("SYST:ERR?"), QStringLiteral("-221,\"Settings conflict; No monitor is "
                                                   "connected.\""));
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(WaitUntil([&] { return rig.feed.Latest().has_value(); }));
    const QString answer = rig.Run("fetch?");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[-+0-9.e]+ W$")).match(answer).hasMatch())
        << answer.toStdString();
    EXPECT_EQ(answer, ReadingAnswer(*rig.feed.Latest()));
    EXPECT_EQ(rig.Run("SYST:ERR?"), kNoError);

    // The monitor in dBm: the value as the pages show it.
    EXPECT_EQ(rig.Run("UNIT:DBM ON"), QString());
    ASSERT_TRUE(rig.Settled());
    ASSERT_TRUE(WaitUntil([&] {
        return rig.feed.Latest() && rig.feed.Latest()->unit == ReadingUnit::Dbm;
    }));
    EXPECT_TRUE(rig.Run("FETC?").endsWith(QStringLiteral(" dBm")));

    // Requests of this kind take no parameter, and have no command form.
    EXPECT_EQ(rig.Run("FETC? 3"), QString());
    EXPECT_EQ(rig.Run("FETCh"), QString());
    EXPECT_EQ(rig.Run("SYST:ERR?"), QStringLiteral("-108,\"Parameter not allowed\""));
    EXPECT_EQ(rig.Run("SYST:ERR?"), QStringLiteral("-113,\"Undefined header; FETCh\""));
}

TEST(ReadingCommands, FetchBeforeTheFirstReadingIsAnError) {
    CommandRig rig(SilentPyro());
    ASSERT_TRUE(rig.Connect());
    ASSERT_EQ(rig.Run("TRIG:EXT ON"), QString());
    EXPECT_EQ(rig.Run("FETC?"), QString());
    EXPECT_EQ(rig.Run("SYST:ERR?"),
              QStringLiteral("-230,\"Data corrupt or stale; no reading has come from the "
                             "monitor yet\""));
}

TEST(ReadingCommands, ReadWaitsForTheNextReadingWithoutHoldingUpOtherClients) {
    ServedRig rig(SilentPyro());
    ASSERT_TRUE(rig.Connect());
    std::unique_ptr<QTcpSocket> waiting = rig.Client();
    std::unique_ptr<QTcpSocket> other = rig.Client();
    waiting->write("TRIG:EXT ON\nSYST:TIM 0.4\nSYST:TIM?\n");
    ASSERT_EQ(Answers(*waiting, 1), QStringList{"0.4"});

    // No pulse comes: READ? waits its time-out, the requests behind it wait with it, and
    // the other client is answered meanwhile.
    waiting->write("READ?\n*IDN?\n");
    other->write("*IDN?\n");
    EXPECT_EQ(Answers(*other, 1).size(), 1);
    EXPECT_FALSE(waiting->canReadLine());
    const QStringList afterTimeout = Answers(*waiting, 1);
    ASSERT_EQ(afterTimeout.size(), 1);
    EXPECT_TRUE(afterTimeout[0].startsWith(QStringLiteral("Corvanta,")));
    waiting->write("SYST:ERR?\n");
    EXPECT_EQ(Answers(*waiting, 1),
              QStringList{"-230,\"Data corrupt or stale; no new reading within 0.4 s "
                          "(SYSTem:TIMeout)\""});

    // Pulses again: READ? answers the first that comes after it.
    waiting->write("SYST:TIM 5\nTRIG:EXT OFF\nREAD?\n");
    const QStringList read = Answers(*waiting, 1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(read[0].endsWith(QStringLiteral(" J"))) << read[0].toStdString();

    // Out of range and malformed time-outs are refused, the one in force kept.
    waiting->write("SYST:TIM 0\nSYST:TIM 4000\nSYST:TIM soon\nSYST:TIM?\nSYST:ERR?\n");
    EXPECT_EQ(Answers(*waiting, 2),
              (QStringList{"5", "-222,\"Data out of range; Please enter a time between 0.001 "
                                "and 3600 seconds\""}));
}

TEST(ReadingCommands, AReadWaitingWhenTheMonitorIsLostIsAHardwareError) {
    ServedRig rig(SilentPyro());
    QObject::connect(&rig.session, &MonitorSession::deviceLost, &rig.receiver, [&] {
        // As the window takes a lost link down.
        rig.session.CloseLink();
        rig.settings.OnDisconnected();
        rig.server.OnMonitorLost();
    });
    ASSERT_TRUE(rig.Connect());
    std::unique_ptr<QTcpSocket> script = rig.Client();
    script->write("TRIG:EXT ON\nSYST:TIM 30\nSYST:TIM?\n");
    ASSERT_EQ(Answers(*script, 1), QStringList{"30"});
    script->write("READ?\n");
    Pump(200ms);
    rig.host.Unplug();
    script->write("SYST:ERR?\n");
    EXPECT_EQ(Answers(*script, 1), QStringList{"-240,\"Hardware error; The monitor was lost.\""});
    // Without a monitor there is nothing to wait for.
    script->write("READ?\nSYST:ERR?\n");
    EXPECT_EQ(Answers(*script, 1),
              QStringList{"-221,\"Settings conflict; No monitor is connected.\""});
}

// The monitor's fastest stream: a pyroelectric head in turbo at 5,760 pulses a second,
// counting, read by two clients at once. Each gets every pulse once and in order.
TEST(ReadingCommands, DataDeliversEveryReadingOfAFastStreamToEachClient) {
    sim::PtyHostOptions options = CommandRig::Options("pyro");
    options.monitor.pattern = sim::ReadingPattern::Ramp;
    options.monitor.repetitionRate = 5760;
    ServedRig rig(options);
    ASSERT_TRUE(rig.Connect());
    ASSERT_EQ(rig.settings.SetTurbo(true).kind, SettingOutcome::Kind::Accepted);
    ASSERT_TRUE(WaitUntil([&] { return rig.session.IsBinaryActive(); }));
    const double fullScale =
        ScaleTable()[static_cast<std::size_t>(rig.session.CurrentScaleIndex())].fullScale;

    struct Reader {
        std::unique_ptr<QTcpSocket> socket;
        bool asked = false;
        std::uint64_t next = 0; // the sequence number the next answer must start at
        std::optional<std::int64_t> step;
        int readings = 0, lost = 0, gaps = 0, answers = 0;
    };
    Reader readers[2];
    for (Reader& reader : readers)
        reader.socket = rig.Client();
    constexpr int kWanted = 20'000; // three and a half seconds of pulses
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (Reader& reader : readers) {
                while (reader.socket->canReadLine()) {
                    const QList<QByteArray> fields = reader.socket->readLine().trimmed().split(',');
                    const std::uint64_t first = fields.value(0).toULongLong();
                    if (reader.answers++ > 0 && first != reader.next)
                        ++reader.gaps;
                    reader.lost += fields.value(1).toInt();
                    reader.next = first + static_cast<std::uint64_t>(fields.size() - 2);
                    for (qsizetype i = 2; i < fields.size(); ++i) {
                        const int sample = static_cast<int>(
                            std::lround(fields[i].toDouble() / fullScale * 16382));
                        const std::optional<std::int64_t> step = sim::RampSampleStepOf(sample);
                        if (!step || (reader.step && sim::RampDistance(*reader.step, *step,
                                                                       sim::kRampSampleCycle) != 1))
                            ++reader.gaps;
                        reader.step = step;
                        ++reader.readings;
                    }
                    reader.asked = false;
                }
                if (!reader.asked) {
                    reader.socket->write("DATA?\n");
                    reader.asked = true;
                }
            }
            return readers[0].readings >= kWanted && readers[1].readings >= kWanted;
        },
        20s));
    for (const Reader& reader : readers) {
        EXPECT_EQ(reader.gaps, 0);
        EXPECT_EQ(reader.lost, 0);
        EXPECT_GT(reader.answers, 2);
    }
}

// A reader that falls behind more than the history holds loses the oldest, and its next
// DATA? says how many; what it then gets follows on without a gap.
TEST(ReadingCommands, ALaggingClientIsToldWhatItLost) {
    sim::PtyHostOptions options = CommandRig::Options("thermal");
    options.monitor.readingRate = 400;
    ServedRig rig(options, 100);
    std::unique_ptr<QTcpSocket> script = rig.Client();
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(WaitUntil([&] { return rig.feed.NextSequence() > 400; }));
    script->write("DATA? 30\nDATA?\nDATA? 0\nSYST:ERR?\n");
    const QStringList answers = Answers(*script, 3);
    ASSERT_EQ(answers.size(), 3);
    const QStringList first = answers[0].split(u',');
    const QStringList second = answers[1].split(u',');
    ASSERT_EQ(first.size(), 32);
    EXPECT_GE(first[1].toInt(), 300);
    // Numbered from 1 on: those lost and those received account for every reading.
    EXPECT_EQ(first[0].toULongLong(), first[1].toULongLong() + 1);
    EXPECT_EQ(second[0].toULongLong(), first[0].toULongLong() + 30);
    EXPECT_EQ(second[1], QStringLiteral("0"));
    EXPECT_EQ(answers[2], QStringLiteral("-222,\"Data out of range; DATA? answers at least 1 "
                                         "reading\""));
}

} // namespace
