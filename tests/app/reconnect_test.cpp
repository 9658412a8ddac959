// SPDX-License-Identifier: GPL-3.0-or-later
// A monitor lost and back while the window waits for it: the banner instead of a box, the
// runs going on in the same file with the gap in their times, the settings sent again, and
// the ends of a wait without it (another head, the limit, the user).
#include <algorithm>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "acquisition_steps.h"
#include "app_rig.h"
#include "connection_messages.h"
#include "pc_lumetra_view.h"
#include "reconnect_banner.h"
#include "reconnect_control.h"
#include "settings_record.h"
#include "statistics.h"
#include "statistics_control.h"
#include "device/reading_ramp.h"
#include "scale_table.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

// The monitor is found again at the same path, as a USB serial device is by its name.
std::string LinkPath() {
    static QTemporaryDir dir;
    static int n = 0;
    return dir.filePath(QStringLiteral("meter%1").arg(++n)).toStdString();
}

sim::PtyHostOptions LinkedOptions(const char* head = "thermal") {
    sim::PtyHostOptions options = SimOptions(head);
    options.linkPath = LinkPath();
    return options;
}

// The rig with waiting for a lost monitor switched on.
struct ReconnectRig : AppRig {
    explicit ReconnectRig(const sim::PtyHostOptions& options = LinkedOptions())
        : AppRig(options) {
        app->Reconnect().SetEnabled(true);
    }
    QString Banner() { return Frame().ReconnectBanner()->Text(); }
    bool Waiting() { return app->Reconnect().IsWaiting(); }
    bool Streaming() { return app->Session().IsMeasuring() && !Waiting(); }
};

TEST(Reconnect, ATimeRunGoesOnInTheSameFileWithTheGapInItsTimes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("night.acq"));
    ReconnectRig rig;
    ASSERT_TRUE(rig.Connect());
    ASSERT_EQ(rig.app->Measurement().SetWavelength(800).kind, SettingOutcome::Kind::Accepted);
    SetTimeRun(rig, 10, 60, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    PumpFor(1500);

    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    EXPECT_TRUE(rig.Banner().startsWith(QStringLiteral("The monitor was lost at ")))
        << rig.Banner().toStdString();
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(u'|').toStdString();
    PumpFor(3500);
    // Nothing ended: the runs wait with the window.
    EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    const qint64 elapsedBefore = rig.Frame().StatisticsPage()->Statistics().ElapsedMs();

    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
    EXPECT_EQ(rig.Banner(), QString());
    // The settings in force before the loss, sent again to the monitor powered up afresh.
    EXPECT_TRUE(PumpUntil([&] { return rig.host->DeviceState().wavelength == 800; }));
    EXPECT_EQ(rig.app->Measurement().State().wavelength, 800);
    PumpFor(1500);
    // The Scope's trace shows the gap as a gap.
    std::vector<SeriesColumn> columns;
    rig.Frame().ScopePage()->Graph().Series().Columns(500, true, columns);
    EXPECT_EQ(std::count_if(columns.begin(), columns.end(),
                            [](const SeriesColumn& c) { return c.breakBefore; }),
              1);
    // The statistics' time left the wait out.
    EXPECT_LT(rig.Frame().StatisticsPage()->Statistics().ElapsedMs(), elapsedBefore + 2500);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_FALSE(rig.Frame().Acquisition().IsRunning());

    const std::vector<double> times = SampleTimes(file);
    ASSERT_GT(times.size(), 20u);
    double widest = 0;
    for (std::size_t i = 1; i < times.size(); ++i)
        widest = std::max(widest, times[i] - times[i - 1]);
    // Away 3.5 s: no sample stands for that time, not even the last reading repeated for the
    // 3 s a silent monitor's reading would count.
    EXPECT_GT(widest, 3.0);
    EXPECT_EQ(times.back() >= 5.0, true);
    // The user was told of the gap when the run ended, and of nothing else.
    ASSERT_EQ(rig.prompt.messages.size(), 1) << rig.prompt.messages.join(u'|').toStdString();
    EXPECT_TRUE(rig.prompt.messages[0].contains(QStringLiteral("while the monitor was lost")));
}

// Every pulse recorded in turbo at 1,000 a second, the monitor lost and back: the pulse
// numbers go on without a break, and the pulses' own count (the simulator's counting
// pattern, which starts again at its power-up) shows that none is missing on either side of
// the gap and none from before it is written after it.
TEST(Reconnect, APulseRunCountsOnWithTheFirstPulseAfterTheReturn) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pulses.acq"));
    sim::PtyHostOptions options = LinkedOptions("pyro");
    options.monitor.pattern = sim::ReadingPattern::Ramp;
    options.monitor.repetitionRate = 1000;
    ReconnectRig rig(options);
    ASSERT_TRUE(rig.Connect());
    rig.app->OnCommand(ID_RIBBON_TURBO);
    ASSERT_TRUE(rig.app->Session().IsBinaryActive());
    PumpFor(300);
    SetPulseRun(rig, 1, 4000, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    PumpFor(1000);
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    PumpFor(1000);
    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
    EXPECT_TRUE(rig.app->Session().IsBinaryActive()); // turbo, as before the loss
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Acquisition().IsRunning(); }, 15000));

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    const double fullScale =
        ScaleTable()[static_cast<std::size_t>(rig.app->Session().CurrentScaleIndex())].fullScale;
    std::vector<std::int64_t> steps;
    int expectedPulse = 1;
    for (const QByteArray& raw : lines) {
        const QList<QByteArray> fields = raw.trimmed().split('\t');
        bool numbered = false;
        const int pulse = fields.value(0).toInt(&numbered);
        if (fields.size() != 2 || !numbered)
            continue;
        ASSERT_EQ(pulse, expectedPulse++);
        const int value = static_cast<int>(std::lround(fields[1].toDouble() / fullScale * 16382));
        const std::optional<std::int64_t> step = sim::RampSampleStepOf(value);
        ASSERT_TRUE(step.has_value()) << raw.toStdString();
        steps.push_back(*step);
    }
    ASSERT_EQ(steps.size(), 4000u);
    int restarts = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (sim::RampDistance(steps[i - 1], steps[i], sim::kRampSampleCycle) == 1)
            continue;
        // The one break: the count of the monitor powered up afresh. The few pulses it sends
        // in its power-up state, before it is set up again (turbo), may go by; none from
        // before the loss comes after it (the count before the loss had passed 900).
        ++restarts;
        EXPECT_LE(steps[i], 250) << "after pulse " << i;
    }
    EXPECT_EQ(restarts, 1);
}

TEST(Reconnect, TheWaitEndsWithoutTheMonitorAsAConnectionEndsToday) {
    struct Case {
        const char* what;
        std::function<void(ReconnectRig&)> end;
        QString message;
    };
    const Case cases[] = {
        {"another head comes back",
         [](ReconnectRig& rig) { rig.host->Replug(*sim::FindHeadProfile("photodiode")); },
         QStringLiteral("Another monitor or head answered at ")},
        {"the limit passes",
         [](ReconnectRig& rig) { rig.app->Reconnect().SetWaitLimitMs(1500); },
         QStringLiteral("The monitor did not come back within ")},
        {"the user stops waiting",
         [](ReconnectRig& rig) { rig.Frame().ReconnectBanner()->StopButton()->click(); },
         CReconnectControl::kStoppedWaiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("run.acq"));
        ReconnectRig rig;
        ASSERT_TRUE(rig.Connect());
        SetTimeRun(rig, 10, 60, file);
        rig.app->OnCommand(ID_RIBBON_ACQ);
        PumpFor(500);
        rig.host->Unplug();
        ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
        c.end(rig);
        ASSERT_TRUE(PumpUntil([&] { return !rig.Waiting(); }, 8000));
        EXPECT_FALSE(rig.app->Session().IsLinkOpen());
        EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
        EXPECT_EQ(rig.Banner(), QString());
        ASSERT_FALSE(rig.prompt.warnings.isEmpty());
        EXPECT_TRUE(rig.prompt.warnings.last().startsWith(c.message))
            << rig.prompt.warnings.last().toStdString();
        // The file is complete, with what was recorded before the loss.
        EXPECT_FALSE(SampleTimes(file).empty());

        // A later connection starts clean: its run records from its first sample, and its
        // pages follow the monitor again.
        if (rig.host->Unplugged()) {
            ASSERT_TRUE(rig.host->Replug());
            ASSERT_TRUE(rig.host->WaitForReplugged(std::chrono::seconds(5)));
        }
        ASSERT_TRUE(rig.Connect());
        const QString next = dir.filePath(QStringLiteral("next.acq"));
        SetTimeRun(rig, 10, 60, next);
        rig.app->OnCommand(ID_RIBBON_ACQ);
        ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
        PumpFor(1200);
        rig.app->OnCommand(ID_RIBBON_ACQ);
        const std::vector<double> times = SampleTimes(next);
        ASSERT_GT(times.size(), 5u);
        EXPECT_LT(times.front(), 0.5);
    }
}

// Twenty losses in a row in one recording: each return taken up, the file's times always
// increasing, one gap per loss, and no box on the way.
TEST(Reconnect, TwentyLossesInOneRecording) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("twenty.acq"));
    sim::PtyHostOptions options = LinkedOptions();
    options.unplugAfter = std::chrono::milliseconds(900);
    options.replug = sim::ReplugPlan{std::chrono::milliseconds(400), 20, std::nullopt};
    ReconnectRig rig(options);
    int waits = 0;
    QObject::connect(&rig.app->Reconnect(), &CReconnectControl::waitingStarted,
                     [&waits](qint64) { ++waits; });
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 600, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return rig.host->ReplugCount() == 20; }, 60000))
        << rig.prompt.messages.join(u'|').toStdString();
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 10000))
        << rig.prompt.messages.join(u'|').toStdString();
    PumpFor(500);
    EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.Banner(), QString());

    const std::vector<double> times = SampleTimes(file);
    ASSERT_GT(times.size(), 50u);
    int gaps = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        ASSERT_GT(times[i], times[i - 1]) << "line " << i;
        if (times[i] - times[i - 1] > 0.25)
            ++gaps;
    }
    // One gap per wait (a loss while a return was still being set up is part of the same
    // wait); the first loss may fall before the first sample of the run.
    EXPECT_GE(waits, 2);
    EXPECT_GE(gaps, waits - 1);
    EXPECT_LE(gaps, waits);
    ASSERT_EQ(rig.prompt.messages.size(), 1) << rig.prompt.messages.join(u'|').toStdString();
    EXPECT_TRUE(rig.prompt.messages[0].contains(QStringLiteral("while the monitor was lost")));
}

// Lost again while the returned monitor is still identifying itself: the wait goes on, and
// the next return is taken up.
TEST(Reconnect, ALossDuringTheReturnsIdentificationWaitsOn) {
    ReconnectRig rig;
    ASSERT_TRUE(rig.Connect());
    sim::Faults slow;
    slow.slowIdentification = std::chrono::milliseconds(1500);
    rig.host->SetFaults(slow);
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsLinkOpen(); }));
    PumpFor(300);
    rig.host->Unplug();
    PumpFor(1500);
    EXPECT_TRUE(rig.Waiting());
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(u'|').toStdString();
    rig.host->SetFaults(sim::Faults{});
    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 8000));
    EXPECT_EQ(rig.Banner(), QString());
}

// A USB adapter may come back under another name (ttyUSB1 for ttyUSB0): every serial port
// that appears during the wait is probed, and the one that answers with the same monitor and
// head is taken up. Another meter that was there at the loss is never touched; one that
// appears during the wait is probed, found to be another, and left as it was.
TEST(Reconnect, TheMonitorIsFoundAgainAtAPortThatAppearedMeanwhile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("moved.acq"));
    sim::PtyHostOptions options = LinkedOptions();
    const QString lostAt = QString::fromStdString(options.linkPath);
    options.returnLinkPath = LinkPath();
    const QString backAt = QString::fromStdString(options.returnLinkPath);
    sim::PtyHostOptions thereBefore = LinkedOptions("thermal");
    thereBefore.monitor.head.serial = "OTHER-1";
    sim::PtyHostOptions appearing = LinkedOptions("thermal");
    appearing.monitor.head.serial = "OTHER-2";
    const QStringList ports{lostAt, QString::fromStdString(thereBefore.linkPath),
                            QString::fromStdString(appearing.linkPath), backAt};

    ReconnectRig rig(options);
    rig.app->SetPortCandidates([ports] { return ports; });
    sim::PtyHost otherMeter(thereBefore);
    otherMeter.Start();
    ASSERT_TRUE(rig.Connect());
    ASSERT_EQ(rig.app->ConnectedPort(), lostAt);
    ASSERT_EQ(rig.app->Measurement().SetWavelength(800).kind, SettingOutcome::Kind::Accepted);
    SetTimeRun(rig, 10, 60, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    PumpFor(1000);
    const int otherMeterCloses = otherMeter.ClosesSeen();

    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    sim::PtyHost newMeter(appearing);
    newMeter.Start();
    // Probed (opened, identified) and closed again, the wait going on.
    ASSERT_TRUE(PumpUntil([&] { return newMeter.PortOpen(); }));
    ASSERT_TRUE(PumpUntil([&] { return newMeter.ClosesSeen() >= 1; }, 8000));
    PumpFor(300);
    EXPECT_TRUE(rig.Waiting());
    EXPECT_FALSE(newMeter.PortOpen());
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(u'|').toStdString();

    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(rig.host->WaitForReplugged(std::chrono::seconds(5)));
    ASSERT_EQ(QString::fromStdString(rig.host->PortPath()), backAt);
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
    EXPECT_EQ(rig.app->ConnectedPort(), backAt);
    EXPECT_EQ(rig.Banner(), QString());
    EXPECT_TRUE(PumpUntil([&] { return rig.host->DeviceState().wavelength == 800; }));
    // The meter that was there all along was never opened.
    EXPECT_EQ(otherMeter.ClosesSeen(), otherMeterCloses);
    EXPECT_FALSE(otherMeter.PortOpen());
    EXPECT_TRUE(otherMeter.ReceivedCommands().empty());

    // Lost again: now it is waited for at the name it came back under.
    PumpFor(800);
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    PumpFor(500);
    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
    PumpFor(800);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_FALSE(rig.Frame().Acquisition().IsRunning());

    const std::vector<double> times = SampleTimes(file);
    ASSERT_GT(times.size(), 20u);
    int gaps = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        ASSERT_GT(times[i], times[i - 1]) << "line " << i;
        if (times[i] - times[i - 1] > 0.25)
            ++gaps;
    }
    EXPECT_EQ(gaps, 2);
}

// A box is up (here: replace the file?) when the monitor goes. The box's own event loop
// handles the loss and the return as the window's does; whatever the box then goes on to do
// (here: start the run) finds the connection as it is by then. A run started while the
// monitor is away writes nothing until it is back: never the reading from before the loss.
TEST(Reconnect, ALossWhileABoxIsUp) {
    struct Case {
        const char* what;
        bool backBeforeTheAnswer;
    };
    for (const Case c : {Case{"back before the box is answered", true},
                         Case{"still away when the box is answered", false}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("replaced.acq"));
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an earlier run\r\n");
        }
        ReconnectRig rig;
        ASSERT_TRUE(rig.Connect());
        SetTimeRun(rig, 10, 60, file);
        PumpFor(800);
        rig.prompt.yesNoAnswer = true;
        rig.prompt.onEvent = [&](const QString& event) {
            if (!event.startsWith(QStringLiteral("question: ")))
                return;
            // The user reads the question while the cable is touched.
            rig.host->Unplug();
            ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
            PumpFor(500);
            if (c.backBeforeTheAnswer) {
                ASSERT_TRUE(rig.host->Replug());
                ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
            }
        };
        rig.app->OnCommand(ID_RIBBON_ACQ);
        rig.prompt.onEvent = nullptr;
        ASSERT_EQ(rig.prompt.questions.size(), 1);
        ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
        QElapsedTimer sinceStart;
        sinceStart.start();
        qint64 awayAfterStartMs = 0;
        if (!c.backBeforeTheAnswer) {
            EXPECT_TRUE(rig.Waiting());
            PumpFor(1500);
            awayAfterStartMs = sinceStart.elapsed();
            ASSERT_TRUE(rig.host->Replug());
            ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
        }
        PumpFor(1500);
        rig.app->OnCommand(ID_RIBBON_ACQ);
        ASSERT_FALSE(rig.Frame().Acquisition().IsRunning());
        EXPECT_TRUE(rig.prompt.warnings.isEmpty()) << rig.prompt.warnings.join(u'|').toStdString();

        const std::vector<double> times = SampleTimes(file);
        ASSERT_GT(times.size(), 5u);
        // No sample stands for a moment the monitor was away since the start.
        EXPECT_GE(times.front() * 1000, static_cast<double>(awayAfterStartMs) - 100)
            << "first sample at " << times.front() << " s";
    }
}

// While the monitor is away, what would talk to it is off (it would go nowhere), and so is
// starting a run; a run that goes on can still be stopped.
TEST(Reconnect, WhileWaitingOnlyWhatNeedsNoMonitorIsOffered) {
    QTemporaryDir dir;
    ReconnectRig rig;
    rig.Frame().show();
    ASSERT_TRUE(rig.Connect());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    PumpFor(100);
    // The banner runs across the window, above the page as well as the settings.
    const QWidget* banner = rig.Frame().ReconnectBanner();
    ASSERT_TRUE(banner->isVisible());
    const QRect across(banner->mapTo(&rig.Frame(), QPoint(0, 0)), banner->size());
    EXPECT_LE(across.left(), 8);
    EXPECT_GE(across.right(), rig.Frame().width() - 8);
    EXPECT_LT(across.bottom(), rig.Frame().centralWidget()->mapTo(&rig.Frame(), QPoint(0, 0)).y());
    for (int id : {ID_RIBBON_ZERO, ID_RIBBON_DEFAULTSETTINGS, ID_RIBBON_LOADSETTINGS,
                   ID_RIBBON_ACQ, ID_RIBBON_RUN, ID_CONNECT})
        EXPECT_FALSE(rig.app->IsCommandEnabled(id)) << "command " << id;
    EXPECT_TRUE(rig.app->IsCommandEnabled(ID_RIBBON_SAVESETTINGS));
    EXPECT_TRUE(rig.app->IsCommandEnabled(ID_RIBBON_AUTO_CONNECT)); // ends the connection
    ASSERT_TRUE(rig.host->Replug());
    ASSERT_TRUE(PumpUntil([&] { return rig.Streaming(); }, 5000));
    EXPECT_FALSE(banner->isVisible());

    // A run that was on before the loss can be stopped while waiting.
    SetTimeRun(rig, 10, 60, dir.filePath(QStringLiteral("stop.acq")));
    rig.app->OnCommand(ID_RIBBON_ACQ);
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return rig.Waiting(); }));
    EXPECT_TRUE(rig.app->IsCommandEnabled(ID_RIBBON_ACQ));
    EXPECT_TRUE(rig.app->IsCommandEnabled(ID_RIBBON_RUN));
    rig.app->OnCommand(ID_RIBBON_ACQ);
    rig.app->OnCommand(ID_RIBBON_RUN);
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    EXPECT_TRUE(rig.Waiting());
}

TEST(Reconnect, WithTheSettingOffALostMonitorEndsTheConnection) {
    ReconnectRig rig;
    rig.app->Reconnect().SetEnabled(false);
    ASSERT_TRUE(rig.Connect());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    EXPECT_FALSE(rig.Waiting());
    EXPECT_EQ(rig.prompt.warnings.value(0), ConnectionMessages::kDeviceLost);
}

} // namespace
