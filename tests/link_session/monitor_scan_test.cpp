// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the monitor: which ports are tried, in which order, and what the probe of each
// one finds behind it (nothing, a silent device, the simulated monitor).
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/pty_host.h"
#include "monitor_scan.h"
#include "port_candidates.h"
#include "scripted_monitor.h"
#include "session_rig.h"

namespace {

using namespace session_test;

ScriptedMonitor::Script Silent() {
    ScriptedMonitor::Script script;
    script.silent = true;
    return script;
}

std::unique_ptr<sim::PtyHost> StartSimulator() {
    sim::PtyHostOptions options;
    options.paced = false;
    auto host = std::make_unique<sim::PtyHost>(options);
    host->Start();
    return host;
}

TEST(MonitorScan, FindsTheSimulatorBehindAMissingPortAndASilentOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("ttyUSB7"));
    const QString missingAfter = dir.filePath(QStringLiteral("ttyACM3"));
    ScriptedMonitor silent(Silent());
    auto host = StartSimulator();
    const QString simPort = QString::fromStdString(host->PortPath());
    const QStringList candidates = {missing, silent.PortPath(), simPort, missingAfter};

    // Stopping at the monitor, or going through the whole list as a listing of ports does.
    for (const bool stopAtFirst : {true, false}) {
        SCOPED_TRACE(stopAtFirst ? "stop at the first monitor" : "probe every port");
        host->ClearReceivedCommands();
        QStringList progress;
        const ScanResult scan = ScanForMonitor(
            candidates,
            [&](const QString& text, int percent) {
                progress << QStringLiteral("%1 %2").arg(percent).arg(text);
            },
            nullptr, stopAtFirst);

        EXPECT_TRUE(scan.found);
        EXPECT_FALSE(scan.cancelled);
        EXPECT_EQ(scan.port, simPort);
        ASSERT_EQ(scan.ports.size(), stopAtFirst ? 3 : 4);
        EXPECT_EQ(scan.ports[0].path, missing);
        EXPECT_EQ(scan.ports[0].probe.outcome, ProbeOutcome::OpenFailed);
        EXPECT_EQ(scan.ports[0].probe.error, PortError::NotFound);
        EXPECT_EQ(scan.ports[1].path, silent.PortPath());
        EXPECT_EQ(scan.ports[1].probe.outcome, ProbeOutcome::NoAnswer);
        EXPECT_TRUE(scan.ports[1].probe.answer.isEmpty());
        EXPECT_EQ(scan.ports[2].path, simPort);
        EXPECT_EQ(scan.ports[2].probe.outcome, ProbeOutcome::Found);
        EXPECT_TRUE(scan.ports[2].probe.answer.startsWith("Lumetra Monitor Version 2.01.07"))
            << scan.ports[2].probe.answer.toStdString();
        if (!stopAtFirst) {
            EXPECT_EQ(scan.ports[3].probe.outcome, ProbeOutcome::OpenFailed);
        }

        QStringList expectedProgress = {"0 Scanning for serial port for Auto-Connecting.",
                                        "0 Scanning for serial port " + missing + ".",
                                        "25 Scanning for serial port " + silent.PortPath() + ".",
                                        "50 Scanning for serial port " + simPort + "."};
        if (!stopAtFirst)
            expectedProgress << "75 Scanning for serial port " + missingAfter + ".";
        EXPECT_EQ(progress, expectedProgress);

        // The probe stops any stream, asks once, and lets go of the port.
        EXPECT_EQ(ToQStrings(host->ReceivedCommands()), (QStringList{"*CSU", "*VER"}));
        EXPECT_TRUE(host->WaitForPortOpen(false, kDeadline));
    }
    EXPECT_EQ(silent.Received(), "*CSU*VER*CSU*VER");
}

// A monitor still streaming when it is probed answers after a few readings (and with more
// of them than the probe keeps while looking): it is found, and the answer is its line.
TEST(MonitorScan, AStreamingMonitorIsFoundBehindItsReadings) {
    ScriptedMonitor::Script script;
    std::string readings;
    for (int i = 0; i < 100; ++i)
        readings += "1.234e-003\r\n";
    script.identification = readings + "Lumetra LM-Test Version 3.21b\r\n2.0e-003\r\n";
    ScriptedMonitor streaming(script);
    const ProbeResult probe = ProbePort(streaming.PortPath());
    EXPECT_EQ(probe.outcome, ProbeOutcome::Found);
    EXPECT_EQ(probe.answer, QStringLiteral("Lumetra LM-Test Version 3.21b"));
}

TEST(MonitorScan, CancellingStopsAtTheNextCheck) {
    // Long enough that the cancel always lands inside the first probe's wait for an answer.
    ProbeTimings slowDrain;
    slowDrain.answerTimeout = std::chrono::milliseconds(4000);

    enum class When { BeforeTheScan, BetweenTwoPorts, InsideAProbe };
    for (const When when : {When::BeforeTheScan, When::BetweenTwoPorts, When::InsideAProbe}) {
        SCOPED_TRACE(static_cast<int>(when));
        ScriptedMonitor first(Silent());
        ScriptedMonitor second(Silent());
        auto host = StartSimulator();
        std::atomic<bool> cancel{when == When::BeforeTheScan};
        std::thread canceller;
        if (when == When::InsideAProbe) {
            canceller = std::thread([&] {
                const auto end = std::chrono::steady_clock::now() + kDeadline;
                while (first.Received().empty() && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(1ms);
                cancel = true;
            });
        }
        const auto progress = [&](const QString& text, int) {
            if (when == When::BetweenTwoPorts && text.contains(second.PortPath()))
                cancel = true;
        };
        const ScanResult scan = ScanForMonitor(
            {first.PortPath(), second.PortPath(), QString::fromStdString(host->PortPath())},
            progress, &cancel, true, when == When::InsideAProbe ? slowDrain : ProbeTimings{});
        if (canceller.joinable())
            canceller.join();

        EXPECT_TRUE(scan.cancelled);
        EXPECT_FALSE(scan.found);
        EXPECT_TRUE(scan.port.isEmpty());
        switch (when) {
        case When::BeforeTheScan:
            EXPECT_TRUE(scan.ports.isEmpty());
            EXPECT_TRUE(first.Received().empty());
            break;
        case When::BetweenTwoPorts:
            ASSERT_EQ(scan.ports.size(), 1);
            EXPECT_EQ(scan.ports[0].probe.outcome, ProbeOutcome::NoAnswer);
            EXPECT_EQ(first.Received(), "*CSU*VER");
            break;
        case When::InsideAProbe:
            ASSERT_EQ(scan.ports.size(), 1);
            EXPECT_EQ(scan.ports[0].probe.outcome, ProbeOutcome::Cancelled);
            EXPECT_EQ(first.Received(), "*CSU*VER"); // asked, and the wait cut short
            break;
        }
        EXPECT_TRUE(second.Received().empty());
        EXPECT_TRUE(host->ReceivedCommands().empty());
        // The cancelled probe let go of its port.
        SerialPort again;
        EXPECT_TRUE(again.Open(first.PortPath()));
    }
}

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A device folder and a /sys/class/tty folder made of plain files and folders.
TEST(PortCandidates, EnvironmentPathsFirstThenUsbModemAndBluetoothPorts) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir top(root.path());
    ASSERT_TRUE(top.mkpath("dev"));
    ASSERT_TRUE(top.mkpath("sys"));
    const QString dev = root.filePath("dev");
    const QString sys = root.filePath("sys");
    for (const char* name :
         {"ttyUSB10", "rfcomm0", "ttyUSB2", "ttyACM0", "ttyS0", "ttyS1", "ttyAMA0", "ttyAMA1",
          "ttymxc0", "tty0", "console", "ttyACM11", "ttyACM9"})
        Touch(dev + "/" + name);
    // Ports with a driver behind them have a device entry; on-board UARTs (ttyS*) count only
    // when the driver reports a real port type, which a plain file never does.
    for (const char* name : {"ttyS0", "ttyAMA0", "ttymxc0"})
        ASSERT_TRUE(top.mkpath(QStringLiteral("sys/%1/device").arg(name)));
    for (const char* name : {"ttyS1", "ttyAMA1", "tty0"})
        ASSERT_TRUE(top.mkpath(QStringLiteral("sys/%1").arg(name)));

    const QString usb2 = dev + "/ttyUSB2";
    const QStringList candidates = ListPortCandidates(
        " /run/lumetra/sim-a : /run/lumetra/sim-b::" + usb2 + ":/run/lumetra/sim-a", dev, sys);
    EXPECT_EQ(candidates,
              (QStringList{"/run/lumetra/sim-a", "/run/lumetra/sim-b", usb2, dev + "/ttyUSB10",
                           dev + "/ttyACM0", dev + "/ttyACM9", dev + "/ttyACM11", dev + "/rfcomm0",
                           dev + "/ttyAMA0", dev + "/ttymxc0"}));

    // Nothing in the environment, nothing in the folders.
    QTemporaryDir empty;
    EXPECT_TRUE(ListPortCandidates(QString(), empty.path(), empty.path()).isEmpty());
}

} // namespace
