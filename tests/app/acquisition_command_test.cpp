// SPDX-License-Identifier: GPL-3.0-or-later
// The acquisition command (32827) through the real window against the simulated monitor.
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "acquisition_steps.h"
#include "app_rig.h"
#include "colored_tab_ctrl.h"
#include "device/reading_ramp.h"
#include "pc_lumetra_view.h"
#include "ribbon_bar.h"
#include "scale_table.h"
#include "settings_record.h"
#include "statistics_control.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_stats.h"
#include "tab_statistics.h"

namespace {

const QString kStart = QStringLiteral("Start Acquisition");
const QString kStop = QStringLiteral("Stop  Acquisition");
const QByteArray kUnderscores(63, '_');

QString AcqButton(AppRig& rig) {
    return rig.Frame().Ribbon()->ButtonText(ID_RIBBON_ACQ);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines after the header's underscores.
QList<QByteArray> SampleLines(const QByteArray& file) {
    const qsizetype at = file.indexOf(kUnderscores + "\r\n");
    if (at < 0)
        return {};
    QList<QByteArray> lines = file.mid(at + kUnderscores.size() + 2).split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    return lines;
}

TEST(AcquisitionCommand, WithoutAFileNameNothingStartsAndTheTabIsShown) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.prompt.messages.value(0), CAcquisitionControl::kNoFileName);
    EXPECT_EQ(rig.Frame().View()->TabControl()->currentIndex(), 2);
    EXPECT_EQ(rig.Frame().View()->TabControl()->tabText(2), QStringLiteral("Set Acquisition"));
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_EQ(AcqButton(rig), kStart);
}

TEST(AcquisitionCommand, ATimeBasedRunRecordsAndEndsByItself) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("power.acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    // A connection forgets the last reading: until the first one of this monitor arrives,
    // a sample would have none.
    ASSERT_TRUE(PumpUntil([&] { return rig.Frame().Dispatch().LastReading().has_value(); }));
    SetTimeRun(rig, 10, 1, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    EXPECT_EQ(AcqButton(rig), kStop);
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Acquisition().IsRunning(); }, 5000));
    EXPECT_EQ(AcqButton(rig), kStart);
    const QByteArray text = ReadAll(file);
    EXPECT_TRUE(
        text.startsWith("Detector Name: " + rig.app->Monitor().GetHeadName().toLatin1() + "\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nUnit: W\r\nWavelength: "));
    EXPECT_TRUE(text.contains("\r\nSample Rate: 10/second\r\n"));
    EXPECT_TRUE(text.contains("\r\nTotal Duration: 0:0:0:1 (DD:HH:MM:SS)\r\n"));
    const QList<QByteArray> lines = SampleLines(text);
    ASSERT_EQ(lines.size(), 11) << text.toStdString(); // ten lines and the final line end
    for (int i = 0; i < 10; ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 2) << i;
        EXPECT_EQ(fields[0], QByteArray::number((i + 1) / 10.0, 'f', 1));
        EXPECT_NEAR(fields[1].toDouble(), 0.25, 0.01) << fields[1].toStdString();
    }
    EXPECT_TRUE(rig.prompt.messages.isEmpty())
        << rig.prompt.messages.join(QLatin1Char('|')).toStdString();
}

// Over range, a time-based file says "OUT", as a pulse-based one does, never the monitor's
// stand-in number.
TEST(AcquisitionCommand, OverRangeIsWrittenOutInATimeBasedFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("over.acq"));
    sim::PtyHostOptions options = SimOptions();
    options.monitor.faults.overRange = true;
    AppRig rig(options);
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(PumpUntil([&] { return rig.Frame().Dispatch().LastReading().has_value(); }));
    SetTimeRun(rig, 10, 1, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Acquisition().IsRunning(); }, 5000));
    const QList<QByteArray> lines = SampleLines(ReadAll(file));
    ASSERT_EQ(lines.size(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lines[i].split('\t').value(1), "OUT") << lines[i].toStdString();
}

struct PyroRig : AppRig {
    PyroRig() : AppRig(Options()) {}
    static sim::PtyHostOptions Options() {
        sim::PtyHostOptions options = SimOptions("pyro");
        options.monitor.pattern = sim::ReadingPattern::Ramp;
        options.monitor.repetitionRate = 1000;
        return options;
    }
};

// Turbo at 1,000 pulses a second: every pulse is a line, and the readings, a count, show
// that no pulse went missing between the monitor and the file.
TEST(AcquisitionCommand, EveryPulseOfATurboStreamIsRecorded) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pulses.acq"));
    PyroRig rig;
    ASSERT_TRUE(rig.Connect());
    ASSERT_EQ(rig.app->Monitor().GetMeasureMode(), 1);
    rig.app->OnCommand(ID_RIBBON_TURBO);
    ASSERT_TRUE(rig.app->Session().IsBinaryActive());
    PumpFor(300);
    SetPulseRun(rig, 1, 3000, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Acquisition().IsRunning(); }, 15000));

    const QByteArray text = ReadAll(file);
    EXPECT_TRUE(text.contains("\r\nUnit: J\r\n"));
    EXPECT_TRUE(
        text.contains("\r\nSample Rate: 1 / 1 pulse(s)\r\nTotal Duration: 3000 pulses\r\n"));
    EXPECT_TRUE(text.contains(kUnderscores + "\r\n\r\n1\t")); // the empty line
    EXPECT_FALSE(text.endsWith('\n'));
    const QList<QByteArray> lines = SampleLines(text);
    ASSERT_EQ(lines.size(), 3001); // the empty line, then the pulses
    const double fullScale =
        ScaleTable()[static_cast<std::size_t>(rig.app->Session().CurrentScaleIndex())].fullScale;
    std::optional<std::int64_t> previous;
    int gaps = 0;
    for (int i = 1; i <= 3000; ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 2) << i;
        ASSERT_EQ(fields[0].toInt(), i);
        const int value = static_cast<int>(std::lround(fields[1].toDouble() / fullScale * 16382));
        const std::optional<std::int64_t> step = sim::RampSampleStepOf(value);
        if (step && previous && sim::RampDistance(*previous, *step, sim::kRampSampleCycle) != 1)
            ++gaps;
        previous = step;
    }
    EXPECT_EQ(gaps, 0);
}

TEST(AcquisitionCommand, StopByTheUserByADisconnectionAndAtExit) {
    QTemporaryDir dir;
    struct Case {
        const char* how;
        std::function<void(AppRig&)> stop;
    };
    const Case cases[] = {
        {"user", [](AppRig& rig) { rig.app->OnCommand(ID_RIBBON_ACQ); }},
        {"unplugged",
         [](AppRig& rig) {
             rig.host->Unplug();
             PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); });
         }},
        {"exit", [](AppRig& rig) { rig.app->ExitInstance(); }},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.how) + QStringLiteral(".acq"));
        AppRig rig;
        ASSERT_TRUE(rig.Connect());
        // Started once readings show, as a user does: no sample is due without one.
        ASSERT_TRUE(PumpUntil([&] { return rig.Frame().Dispatch().LastReading().has_value(); }));
        SetTimeRun(rig, 10, 60, file);
        rig.app->OnCommand(ID_RIBBON_ACQ);
        ASSERT_TRUE(rig.Frame().Acquisition().IsRunning()) << c.how;
        PumpFor(450);
        c.stop(rig);
        EXPECT_FALSE(rig.Frame().Acquisition().IsRunning()) << c.how;
        EXPECT_EQ(AcqButton(rig), kStart) << c.how;
        const QByteArray text = ReadAll(file);
        const QList<QByteArray> lines = SampleLines(text);
        // Complete lines only, the last one ended, in the file at once.
        EXPECT_TRUE(text.endsWith("\r\n")) << c.how;
        ASSERT_GE(lines.size(), 4) << c.how;
        for (int i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].split('\t').value(0), QByteArray::number((i + 1) / 10.0, 'f', 1))
                << c.how;
        // A late end of that run, or anything else, starts nothing.
        PumpFor(300);
        EXPECT_FALSE(rig.Frame().Acquisition().IsRunning()) << c.how;
        EXPECT_EQ(ReadAll(file), text) << c.how;
    }
}

TEST(AcquisitionCommand, AFileThatCannotBeCreatedLeavesItIdleAndSaysWhy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("no such folder/run.acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 5, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_EQ(AcqButton(rig), kStart);
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    EXPECT_TRUE(rig.prompt.warnings[0].contains(file));
    EXPECT_TRUE(rig.prompt.warnings[0].contains(QStringLiteral("No such file or directory")));
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning());
}

// A file the user did not pick for this run is replaced only after a yes; one picked in the
// save dialog just now is replaced without asking, once.
TEST(AcquisitionCommand, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.acq"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier recording\r\n");
    old.close();
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 60, file);

    rig.prompt.yesNoAnswer = false;
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.prompt.questions.value(0), CAcquisitionControl::kReplaceFile.arg(file));
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_EQ(ReadAll(file), "an earlier recording\r\n");

    rig.app->SettingsRouting().SetFileName(file); // as the save dialog hands it over
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.prompt.questions.size(), 1);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_TRUE(ReadAll(file).startsWith("Detector Name: "));

    rig.prompt.yesNoAnswer = true; // the next run on the same file asks again
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.prompt.questions.size(), 2);
    EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
}

// "Save statistics to the acquisition file": the statistics run with the acquisition, are
// held open until it ends, and their report follows its last line.
TEST(AcquisitionCommand, TheStatisticsOfARunFollowItsLines) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("with-stats.acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetStatisticsRun(rig, 1, true, file); // the same second as the acquisition
    SetTimeRun(rig, 10, 1, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    EXPECT_TRUE(rig.Frame().Statistics().IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }, 6000));
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    const QByteArray text = ReadAll(file);
    const qsizetype lastLine = text.indexOf("\r\n1.0\t");
    const qsizetype report = text.indexOf("___________________________\r\nAverage Value: 0.2",
                                          text.indexOf(kUnderscores) + kUnderscores.size());
    ASSERT_GT(lastLine, 0) << text.toStdString();
    EXPECT_GT(report, lastLine) << text.toStdString();
}

TEST(AcquisitionCommand, AMeasurementChangeEndsTheRunAndSaysWhy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("changed.acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 60, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.Frame().OnMeasureModeChanged(2); // moving average: still watts
    EXPECT_TRUE(rig.Frame().Acquisition().IsRunning());
    rig.Frame().OnDbmChanged(true);
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    EXPECT_TRUE(rig.prompt.warnings[0].contains(file));
    EXPECT_EQ(AcqButton(rig), kStart);
}

// A statistics report is data too: once a report went into the file picked in the dialog,
// an acquisition on that file asks before it replaces it.
TEST(AcquisitionCommand, ASavedReportIsNotReplacedWithoutAQuestion) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.acq"));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetStatisticsRun(rig, 1, true);
    rig.app->SettingsRouting().SetFileName(
        file); // picked with "..." in the save dialog: all pages take it
    rig.app->OnCommand(ID_RIBBON_RUN);
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return !rig.Frame().Statistics().IsRunning(); }, 6000));
    const QByteArray report = ReadAll(file);
    ASSERT_TRUE(report.contains("Average Value:")) << report.toStdString();

    SetStatisticsRun(rig, 1, false);
    SetTimeRun(rig, 10, 60, file);
    rig.prompt.yesNoAnswer = false;
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.prompt.questions.value(0), CAcquisitionControl::kReplaceFile.arg(file));
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_EQ(ReadAll(file), report);
}

// A dangling symbolic link is an existing file: writing would create whatever it names.
TEST(AcquisitionCommand, ADanglingLinkIsAFileToAskAbout) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("link.acq"));
    const QString target = dir.filePath(QStringLiteral("elsewhere.acq"));
    ASSERT_TRUE(QFile::link(target, file));
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    SetTimeRun(rig, 10, 60, file);
    rig.prompt.yesNoAnswer = false;
    rig.app->OnCommand(ID_RIBBON_ACQ);
    EXPECT_EQ(rig.prompt.questions.value(0), CAcquisitionControl::kReplaceFile.arg(file));
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_FALSE(QFileInfo::exists(target));
}

// The report appended to a recording describes exactly the recording: the user stops the
// acquisition early, and the linked statistics end with it, over the file's own samples.
TEST(AcquisitionCommand, TheLinkedReportDescribesExactlyTheFilesSamples) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("linked.acq"));
    sim::PtyHostOptions options = SimOptions();
    options.monitor.noiseRelative = 0.05; // readings that differ, so the mean tells
    AppRig rig(options);
    ASSERT_TRUE(rig.Connect());
    // Its own bound is far away: the acquisition's end rules.
    SetStatisticsRun(rig, 600, true, file);
    SetTimeRun(rig, 10, 600, file);
    rig.app->OnCommand(ID_RIBBON_ACQ);
    ASSERT_TRUE(rig.Frame().Acquisition().IsRunning());
    ASSERT_TRUE(rig.Frame().Statistics().IsRunning());
    PumpFor(2500);
    rig.app->OnCommand(ID_RIBBON_ACQ); // the user stops the acquisition
    EXPECT_FALSE(rig.Frame().Acquisition().IsRunning());
    EXPECT_FALSE(rig.Frame().Statistics().IsRunning()); // ended with it, not later
    PumpFor(1000);
    const QByteArray text = ReadAll(file);
    const qsizetype report = text.indexOf("\r\n___________________________\r\nAverage Value:");
    ASSERT_GT(report, 0) << text.toStdString();
    EXPECT_EQ(text.count("Average Value:"), 1);
    // The mean, minimum and maximum of the file's lines are the report's.
    double sum = 0;
    double low = 1e9;
    double high = -1e9;
    int count = 0;
    for (const QByteArray& line : SampleLines(text.left(report))) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2)
            continue;
        const double v = fields[1].toDouble();
        sum += v;
        low = std::min(low, v);
        high = std::max(high, v);
        ++count;
    }
    ASSERT_GT(count, 10);
    EXPECT_EQ(rig.Frame().StatisticsPage()->Statistics().SampleCount(), count);
    auto reported = [&](const char* label) {
        const qsizetype at = text.indexOf(label, report);
        return text
            .mid(at + qstrlen(label),
                 text.indexOf(' ', at + qstrlen(label) + 1) - at - qstrlen(label))
            .trimmed()
            .toDouble();
    };
    EXPECT_NEAR(reported("Average Value: "), sum / count, 1e-6 * std::fabs(sum / count));
    EXPECT_FLOAT_EQ(static_cast<float>(reported("Minimum Value: ")), static_cast<float>(low));
    EXPECT_FLOAT_EQ(static_cast<float>(reported("Maximum Value: ")), static_cast<float>(high));
}

} // namespace
