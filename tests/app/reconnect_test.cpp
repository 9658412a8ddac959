// A monitor lost and back while the window waits for it: the banner instead of a box, the
// runs going on in the same file with the gap in their times, the settings sent again, and
// the ends of a wait without it (another head, the limit, the user).
#include <algorithm>

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "app_rig.h"
#include "connection_messages.h"
#include "pc_lumetra_view.h"
#include "reconnect_banner.h"
#include "reconnect_control.h"
#include "settings_record.h"
#include "statistics.h"
#include "statistics_control.h"
#include "tab_set_acq_power.h"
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
        CReconnectControl::SetEnabled(true);
    }
    QString Banner() { return Frame().ReconnectBanner()->Text(); }
    bool Waiting() { return app->Reconnect().IsWaiting(); }
    bool Streaming() { return app->Session().IsMeasuring() && !Waiting(); }
};

void SetTimeRun(AppRig& rig, int perSecond, int seconds, const QString& file) {
    CTabSetAcqPower* page = rig.Frame().View()->AcquisitionPowerPage();
    CSettingsRecord record;
    page->CaptureSettings(record);
    record.acqPerPeriod = perSecond;
    record.acqPerSecond = true;
    record.acqPerMinute = record.acqPerHour = record.acqPerDay = false;
    record.acqDays = record.acqHours = 0;
    record.acqMinutes = seconds / 60;
    record.acqSeconds = seconds % 60;
    record.acqPowerFileName = file;
    page->ApplySettings(record);
}

// The sample times of an acquisition file, in seconds.
std::vector<double> SampleTimes(const QString& path) {
    QFile file(path);
    std::vector<double> times;
    if (!file.open(QIODevice::ReadOnly))
        return times;
    const QList<QByteArray> lines = file.readAll().split('\n');
    bool body = false;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("____"))
            body = !body || times.empty();
        if (!body || line.isEmpty() || !line.contains('\t'))
            continue;
        bool ok = false;
        const double t = line.split('\t').value(0).toDouble(&ok);
        if (ok)
            times.push_back(t);
    }
    return times;
}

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
    }
}

TEST(Reconnect, WithTheSettingOffALostMonitorEndsTheConnection) {
    ReconnectRig rig;
    CReconnectControl::SetEnabled(false);
    ASSERT_TRUE(rig.Connect());
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    EXPECT_FALSE(rig.Waiting());
    EXPECT_EQ(rig.prompt.warnings.value(0), ConnectionMessages::kDeviceLost);
}

} // namespace
