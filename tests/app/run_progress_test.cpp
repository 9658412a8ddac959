// SPDX-License-Identifier: GPL-3.0-or-later
// How far a run is and how it ended, as the window says it: the status bar's text and bar,
// the ribbon button's tooltip, the notice at the end (in the status bar, and on the desktop
// through the freedesktop notification service on a bus of the test's own), and the
// lost-connection message that says what the file kept.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "acquisition_steps.h"
#include "app_rig.h"
#include "connection_messages.h"
#include "desktop_notice.h"
#include "ribbon_bar.h"
#include "run_progress.h"
#include "statistics_control.h"

namespace {

TEST(RunProgress, Texts) {
    struct Case {
        RunProgress progress;
        QString text;
        int percent;
    };
    const Case cases[] = {
        {{QStringLiteral("Acquisition"), QStringLiteral("/data/night.acq"), 120, false, 12, 60},
         QStringLiteral("Acquisition night.acq: 120 samples, 0:00:12 of 0:01:00, 0:00:48 left"),
         20},
        {{QStringLiteral("Acquisition"), QStringLiteral("p.acq"), 1200, true, 1200, 4000},
         QStringLiteral("Acquisition p.acq: 1,200 samples, 1,200 of 4,000 pulses, 2,800 left"),
         30},
        // Days, hours: a run of a week.
        {{QStringLiteral("Acquisition"), QStringLiteral("w.acq"), 5, false, 90061, 604800},
         QStringLiteral("Acquisition w.acq: 5 samples, 1:1:01:01 of 7:0:00:00, 5:22:58:59 left"),
         14},
        // No bound (continuous statistics): the time it has run, no percentage.
        {{QStringLiteral("Statistics"), QString(), -1, false, 75, 0},
         QStringLiteral("Statistics: 0:01:15"),
         -1},
        {{QStringLiteral("Statistics"), QString(), -1, true, 30, 0},
         QStringLiteral("Statistics: 30 pulses"),
         -1},
        // Done past the total (the last sample's second): never more than all, none left.
        {{QStringLiteral("Statistics"), QString(), -1, false, 61, 60},
         QStringLiteral("Statistics: 0:01:01 of 0:01:00, 0:00:00 left"),
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(RunProgressText(c.progress), c.text);
        EXPECT_EQ(RunProgressPercent(c.progress), c.percent);
    }
}

TEST(RunProgress, TheStatusBarAndTheButtonFollowARunAndSayHowItEnded) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("short.acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 3, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    PumpFor(2200); // the progress counts whole seconds
    const QString shown = rig.Frame().RunProgressShown();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Acquisition short.acq: "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(" of 0:00:03, "))) << shown.toStdString();
    EXPECT_TRUE(rig.Frame()
                    .Ribbon()
                    ->Button(ID_RIBBON_ACQ)
                    ->toolTip()
                    .contains(QStringLiteral("Acquisition short.acq: ")));
    const auto* bar = rig.Frame().findChild<QProgressBar*>(QStringLiteral("runProgressBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), 100);

    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Acquisition().IsRunning(); }, 8000));
    PumpFor(100);
    EXPECT_EQ(rig.Frame().RunProgressShown(),
              QStringLiteral("The acquisition ended: short.acq is complete, with %1 samples.")
                  .arg(static_cast<int>(SampleTimes(file).size())));
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(rig.Frame()
                     .Ribbon()
                     ->Button(ID_RIBBON_ACQ)
                     ->toolTip()
                     .contains(QStringLiteral("short.acq")));

    // A statistics run the user stops says nothing at its end; the next run's progress
    // replaces the notice.
    rig.app->OnCommand(ID_RIBBON_RUN);
    PumpFor(700);
    EXPECT_TRUE(rig.Frame().RunProgressShown().startsWith(QStringLiteral("Statistics: ")))
        << rig.Frame().RunProgressShown().toStdString();
    rig.app->OnCommand(ID_RIBBON_RUN);
    EXPECT_EQ(rig.Frame().RunProgressShown(), QString());
}

TEST(RunProgress, ALostConnectionSaysTheFileWasKeptWithItsSamples) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lost.acq"));
    AppRig rig; // waiting for a lost monitor is off
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 60, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    PumpFor(1000);
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    ASSERT_FALSE(rig.prompt.warnings.isEmpty());
    const int lines = static_cast<int>(SampleTimes(file).size());
    ASSERT_GT(lines, 3);
    EXPECT_EQ(rig.prompt.warnings.last(), ConnectionMessages::kDeviceLost +
                                              CPC_LUMETRAApp::kRecordingKept.arg(file).arg(lines));
}

// The notification service as a desktop has it, on a bus of the test's own.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;
    QStringList bodies;
public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        Q_UNUSED(app);
        Q_UNUSED(replaces);
        Q_UNUSED(icon);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        summaries << summary;
        bodies << body;
        return 1;
    }
};

TEST(RunProgress, TheEndIsANoticeOnTheDesktopWhereItHasTheService) {
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon (Debian's dbus-daemon package)";
    ASSERT_TRUE(PumpUntil([&] { return daemon.canReadLine(); }, 5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection desktop = QDBusConnection::connectToBus(address, QStringLiteral("desk"));
        QDBusConnection program = QDBusConnection::connectToBus(address, QStringLiteral("prog"));
        ASSERT_TRUE(desktop.isConnected());
        ASSERT_TRUE(program.isConnected());
        // Without the service nothing is sent, and nothing waits.
        EXPECT_FALSE(desktop_notice::Send(program, QStringLiteral("PC-LUMETRA"),
                                          QStringLiteral("nobody listens")));
        FakeNotifications service;
        ASSERT_TRUE(desktop.registerService(QString::fromLatin1(desktop_notice::kService)));
        ASSERT_TRUE(desktop.registerObject(QString::fromLatin1(desktop_notice::kPath), &service,
                                           QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(desktop_notice::Send(program, QStringLiteral("PC-LUMETRA"),
                                         QStringLiteral("The acquisition ended: a.acq")));
        ASSERT_TRUE(PumpUntil([&] { return !service.bodies.isEmpty(); }, 5000));
        EXPECT_EQ(service.summaries, QStringList{QStringLiteral("PC-LUMETRA")});
        EXPECT_EQ(service.bodies, QStringList{QStringLiteral("The acquisition ended: a.acq")});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("desk"));
    QDBusConnection::disconnectFromBus(QStringLiteral("prog"));
    daemon.terminate();
    daemon.waitForFinished(3000);
}

} // namespace

#include "run_progress_test.moc"
