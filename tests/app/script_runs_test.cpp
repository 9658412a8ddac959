// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts through the window's instrument server: the link, the readings, a statistics run
// and an acquisition, done by the window's own commands and pages. What the window would
// say in a box comes back in the script's error queue, and no box is left in the window.
#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "app_rig.h"
#include "instrument_server_control.h"
#include "pc_lumetra_view.h"
#include "settings_record.h"
#include "statistics_control.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_stats.h"
#include "tab_statistics.h"
#include "transcript.h"

namespace {

// A script on the window's instrument server.
class Script {
public:
    explicit Script(AppRig& rig) {
        CInstrumentServerControl& server = rig.app->InstrumentServer();
        if (!server.Start(0))
            ADD_FAILURE() << "the instrument server does not start";
        socket_.connectToHost(QHostAddress::LocalHost, server.Port());
        if (!PumpUntil([&] { return socket_.state() == QAbstractSocket::ConnectedState; }))
            ADD_FAILURE() << "no connection";
    }

    // Sends the lines and returns the `count` answers they bring (fewer when they do not
    // come within the wait).
    QStringList Ask(const char* lines, int count = 1, int waitMs = 10000) {
        socket_.write(lines);
        QStringList answers;
        PumpUntil(
            [&] {
                while (socket_.canReadLine())
                    answers << QString::fromUtf8(socket_.readLine()).chopped(1);
                return answers.size() >= count;
            },
            waitMs);
        return answers;
    }
    QString Error() { return Ask("SYST:ERR?\n").value(0); }
    quint16 Port() const { return socket_.localPort(); }
    void Send(const char* lines) { socket_.write(lines); }

private:
    QTcpSocket socket_;
};

const QString kNoError = QStringLiteral("0,\"No error\"");

TEST(ScriptRuns, AScriptConnectsTheWindowAndLetsTheMonitorGo) {
    AppRig rig;
    Script script(rig);
    EXPECT_EQ(script.Ask("SYST:CONN?\n"), QStringList{"0"});
    EXPECT_EQ(script.Ask("SYST:CONN ON\nSYST:CONN?\n"), QStringList{"1"});
    EXPECT_TRUE(rig.app->Session().IsMeasuring());
    EXPECT_EQ(script.Ask("*IDN?\n").value(0).section(u',', 1, 2),
              QStringLiteral("PC-LUMETRA-test LUMETRA,123456"));
    // Connected already: nothing to do, nothing wrong.
    EXPECT_EQ(script.Ask("SYST:CONN 1\nSYST:ERR?\n"), QStringList{kNoError});

    EXPECT_EQ(script.Ask("SYST:CONN OFF\nSYST:CONN?\n"), QStringList{"0"});
    EXPECT_FALSE(rig.app->Session().IsLinkOpen());

    // No monitor to find: the window's own message, in the script's queue, not in a box.
    rig.host->Unplug();
    EXPECT_EQ(script.Ask("SYST:CONN ON\nSYST:CONN?\n"), QStringList{"0"});
    const QString error = script.Error();
    EXPECT_TRUE(error.startsWith(QStringLiteral("-240,\"Hardware error; "))) << error.toStdString();
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(u'|').toStdString();
    EXPECT_EQ(script.Ask("SYST:CONN MAYBE\nSYST:ERR?\n"),
              QStringList{"-224,\"Illegal parameter value; MAYBE\""});
}

TEST(ScriptRuns, TheScriptsReadingsFollowTheWindowsLink) {
    sim::PtyHostOptions options = SimOptions("thermal");
    options.monitor.readingRate = 0.5; // one reading every two seconds: READ? waits
    AppRig rig(options);
    ASSERT_TRUE(rig.Connect());
    Script script(rig);
    ASSERT_TRUE(PumpUntil([&] { return rig.Frame().Dispatch().LastReading().has_value(); }));
    const QString fetched = script.Ask("FETC?\n").value(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0\\.2[0-9]* W$")).match(fetched).hasMatch())
        << fetched.toStdString();

    // A READ? waiting when the cable goes: the monitor's loss, not a time-out.
    script.Send("SYST:TIM 30\nREAD?\n");
    PumpFor(200);
    rig.host->Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    EXPECT_EQ(script.Error(), QStringLiteral("-240,\"Hardware error; The monitor was lost.\""));
    // The latest reading was the lost monitor's: it is not handed out as the present value.
    EXPECT_EQ(script.Ask("FETC?\nSYST:ERR?\n"),
              QStringList{"-221,\"Settings conflict; No monitor is connected.\""});
}

TEST(ScriptRuns, AStatisticsRunStartedByAScriptShowsOnThePage) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    Script script(rig);
    EXPECT_EQ(script.Ask("CALC:STAT:STAR\nSYST:ERR?\n"), QStringList{kNoError});
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    EXPECT_EQ(script.Ask("CALC:STAT:STAR\nSYST:ERR?\n").value(0),
              QStringLiteral("-221,\"Settings conflict; A statistics run is under way: stop it "
                             "first (CALCulate:STATistics:STOP).\""));
    ASSERT_TRUE(PumpUntil([&] {
        return rig.Frame().StatisticsPage()->Statistics().SampleCount() >= 5;
    }));
    EXPECT_EQ(script.Ask("CALC:STAT:STOP\nSYST:ERR?\n"), QStringList{kNoError});
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());

    const QString values = script.Ask("CALC:STAT?\n").value(0);
    const QStringList pairs = values.split(u',');
    ASSERT_GE(pairs.size(), 8) << values.toStdString();
    EXPECT_EQ(pairs[0], QStringLiteral("samples=%1").arg(
                            rig.Frame().StatisticsPage()->Statistics().SampleCount()));
    EXPECT_EQ(pairs[1], QStringLiteral("over_range=0"));
    // The simulated head's level, 0.25 W, with a little noise.
    EXPECT_TRUE(pairs[2].startsWith(QStringLiteral("average=2.")) && pairs[2].endsWith(" W"))
        << pairs[2].toStdString();
    EXPECT_TRUE(pairs[7].startsWith(QStringLiteral("ptp_stability=")));

    // The page's own check, and no box left in the window.
    CTabSetDisplayStats* page = rig.Frame().View()->StatisticsPage();
    CSettingsRecord record;
    page->CaptureSettings(record);
    record.statsPowerSave = true;
    record.statsPowerFileName.clear();
    page->ApplySettings(record);
    EXPECT_EQ(script.Ask("CALC:STAT:STAR\nSYST:ERR?\n").value(0),
              QStringLiteral("-221,\"Settings conflict; %1\"").arg(CStatisticsControl::kNoFileName));
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(u'|').toStdString();
}

TEST(ScriptRuns, AnAcquisitionSetAndStartedByAScript) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("script \"run\".acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    Script script(rig);
    const QByteArray setUp = "ACQ:FILE \"" + file.toUtf8().replace("\"", "\"\"") +
                             "\"\nACQ:RATE 5,SEC\nACQ:DUR 2\nSYST:ERR?\n";
    EXPECT_EQ(script.Ask(setUp.constData()), QStringList{kNoError});
    // The page shows what the script set.
    const CTabSetAcqPower* page = rig.Frame().View()->AcquisitionPowerPage();
    EXPECT_EQ(page->FileNameText(), file);
    EXPECT_EQ(page->RateText(), QStringLiteral("5"));
    EXPECT_EQ(page->DurationSeconds(), 2);
    EXPECT_EQ(script.Ask("ACQ:FILE?\nACQ:RATE?\nACQ:DUR?\n", 3),
              (QStringList{"\"" + QString(file).replace(u'"', QStringLiteral("\"\"")) + "\"",
                           "5,SEC", "2"}));

    // Refused by the page's own limits, the page left as it was; a unit the mode has not.
    EXPECT_EQ(script.Ask("ACQ:RATE 11,SEC\nSYST:ERR?\n").value(0),
              QStringLiteral("-222,\"Data out of range; The value for seconds must be between "
                             "1 and 10\""));
    EXPECT_EQ(page->RateText(), QStringLiteral("5"));
    EXPECT_TRUE(script.Ask("ACQ:RATE 5,PULS\nSYST:ERR?\n").value(0).startsWith(
        QStringLiteral("-221,\"Settings conflict; This measure mode records by time")));
    EXPECT_EQ(script.Ask("ACQ:FILE name\nSYST:ERR?\n").value(0),
              QStringLiteral("-224,\"Illegal parameter value; the file name goes in quotes: "
                             "ACQ:FILE \"\"name.acq\"\"\""));

    EXPECT_EQ(script.Ask("ACQ:STAR\nSYST:ERR?\n"), QStringList{kNoError});
    EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
    EXPECT_TRUE(script.Ask("ACQ:STAT?\n").value(0).startsWith(QStringLiteral("1,\"")));
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Acquisition().IsRunning(); }, 8000));
    const QString state = script.Ask("ACQ:STAT?\n").value(0);
    const qint64 samples = state.section(u',', -1).toLongLong();
    EXPECT_TRUE(state.startsWith(QStringLiteral("0,\""))) << state.toStdString();
    EXPECT_GE(samples, 9);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("\r\nSample Rate: 5/second\r\n"));

    // The file is there now: the window would ask before replacing it; a script's request
    // is answered No, and nothing is replaced.
    const QString refused = script.Ask("ACQ:STAR\nSYST:ERR?\n").value(0);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("-221,\"Settings conflict; The file ")))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(QStringLiteral("(A script's request is answered No.)\"")));
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_TRUE(rig.prompt.messages.isEmpty()) << rig.prompt.messages.join(u'|').toStdString();
    EXPECT_TRUE(rig.prompt.questions.isEmpty());
}

TEST(ScriptRuns, APulseBasedAcquisitionCountsPulses) {
    AppRig rig(SimOptions("pyro"));
    ASSERT_TRUE(rig.Connect());
    Script script(rig);
    EXPECT_EQ(script.Ask("ACQ:RATE 3\nACQ:DUR 30\nACQ:RATE?\nACQ:DUR?\n", 2),
              (QStringList{"3,PULS", "30"}));
    const CTabSetAcqEnergy* page = rig.Frame().View()->AcquisitionEnergyPage();
    EXPECT_EQ(page->PulsesPerSampleText(), QStringLiteral("3"));
    EXPECT_TRUE(script.Ask("ACQ:RATE 3,SEC\nSYST:ERR?\n").value(0).startsWith(
        QStringLiteral("-221,\"Settings conflict; This measure mode records one sample every N "
                       "pulses")));
    EXPECT_EQ(script.Ask("ACQ:DUR 2000000\nSYST:ERR?\n").value(0),
              QStringLiteral("-222,\"Data out of range; The maximum for pulse duration is 1 000 "
                             "000\""));
    // Nothing to record without a file name: the window's message, for the script.
    EXPECT_EQ(script.Ask("ACQ:STAR\nSYST:ERR?\n").value(0),
              QStringLiteral("-221,\"Settings conflict; %1\"").arg(CAcquisitionControl::kNoFileName));
    EXPECT_TRUE(rig.prompt.messages.isEmpty());
}

// The transcript holds each request and answer with the script's port; an answer of
// thousands of readings only in part.
TEST(ScriptRuns, TheTranscriptHoldsTheScriptsExchange) {
    sim::PtyHostOptions options = SimOptions("thermal");
    options.monitor.readingRate = 400;
    AppRig rig(options);
    ASSERT_TRUE(rig.Connect());
    Script script(rig);
    PumpFor(1500);
    const QString identity = script.Ask("*IDN?\n").value(0);
    const QString data = script.Ask("DATA?\n").value(0);
    ASSERT_GT(data.size(), 2000);
    std::vector<QString> noted;
    for (const TranscriptLine& line : rig.app->MonitorTranscript().Lines()) {
        if (line.source == TranscriptSource::ScriptRequest ||
            line.source == TranscriptSource::ServerAnswer)
            noted.push_back(TranscriptSourceName(line.source) + u'|' + line.text);
    }
    const QString from = QStringLiteral("port %1: ").arg(script.Port());
    ASSERT_EQ(noted.size(), 4u);
    EXPECT_EQ(noted[0], QStringLiteral("script request|") + from + QStringLiteral("*IDN?"));
    EXPECT_EQ(noted[1], QStringLiteral("server answer|") + from + identity);
    EXPECT_EQ(noted[2], QStringLiteral("script request|") + from + QStringLiteral("DATA?"));
    EXPECT_EQ(noted[3], QStringLiteral("server answer|") + from + data.left(200) +
                            QStringLiteral("... (%1 characters)").arg(data.size()));
}

} // namespace
