// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Acquisition files written by the program's own recorder on a manual clock, with what went
// into them: the readings written, in order, each with its time (or pulse) and stamp, so that
// tests can compare what is read back with what was recorded.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "acquisition_recorder.h"
#include "reading_parse.h"
#include "statistics.h"
#include "statistics_report.h"

struct RecordingPlan {
    bool pulseBased = false;
    bool stamps = false;
    int reports = 0;    // statistics reports appended after the run
    int readings = 200; // the monitor's readings: ten a second, or pulses
    int pulsesPerSample = 2;
    int measureMode = -1; // -1: 0 (W) for time-based runs, 1 (J) for pulse-based ones
    // The monitor's text of reading i.
    std::function<QString(int)> text;
};

struct RecordedSample {
    double position = 0;      // elapsed seconds, or the pulse number
    std::int64_t stampMs = 0; // the clock's UTC milliseconds when it was written
    Reading reading;
};

struct RecordedAcquisition {
    QString path;
    AcquisitionHeader header;
    std::vector<RecordedSample> samples;
    std::vector<QByteArray> reports; // the reports' text as appended
    std::int64_t samplesWritten = 0; // as the recorder counted them
};

// Varied readings in the monitor's notation: over range and zeros among them.
inline QString VariedReadingText(int i) {
    if (i % 11 == 5)
        return QStringLiteral("OUT");
    if (i % 13 == 7)
        return QStringLiteral("0.000e+000");
    // A slow swell with a ripple, as a laser warming up.
    const double value = 1.0e-3 * (1.0 + 0.3 * std::sin(i * 0.05)) + 1.0e-5 * ((i * 7919) % 17);
    return QString::asprintf("%.4e", value);
}

// Half a second before a change of second, so that stamps change within the file.
inline QDateTime RecordingStartTime() {
    return QDateTime(QDate(2026, 12, 14), QTime(14, 5, 8, 500));
}

inline RecordedAcquisition RecordAcquisition(const QString& path, const RecordingPlan& plan) {
    RecordedAcquisition out;
    out.path = path;
    const auto text = plan.text ? plan.text : VariedReadingText;
    ManualClock clock(1'000'000, RecordingStartTime());
    std::optional<Reading> latest;
    CAcquisitionRecorder recorder([&] { return latest; }, clock, MakeFileAcquisitionSink,
                                  CAcquisitionRecorder::Threading::Manual);
    recorder.SetAcquisitionFile(path);
    recorder.SetTimeStamps(plan.stamps);
    recorder.SetCollectWrittenSamples(true);
    const int mode = plan.measureMode >= 0 ? plan.measureMode : plan.pulseBased ? 1 : 0;
    const ReadingUnit unit = ReadingUnitOfMode(mode);
    if (plan.pulseBased) {
        recorder.SetPulseSampleRate(QString::number(plan.pulsesPerSample));
        recorder.SetPulseDuration(QString::number(std::max(plan.readings, 1)));
    } else {
        recorder.SetTimeSampleRate(QStringLiteral("10"), true, false, false, false);
        recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QString::number(std::max((plan.readings + 9) / 10, 1)));
    }
    recorder.SetUnitAndWavelength(QStringLiteral("1064"), mode);
    const auto started =
        recorder.StartAcquisition(QStringLiteral("LM-25-PY"), QStringLiteral("4711"));
    EXPECT_TRUE(started.started) << started.failure.toStdString();
    CStatistics statistics(clock);
    statistics.SetKind(StatisticsKindOfMode(mode));
    statistics.SetPulsesPerSample(plan.pulseBased ? plan.pulsesPerSample : 1);
    statistics.Start();
    std::vector<RecordedSample> due; // the samples written, as the clock saw them
    bool ended = false;
    for (int i = 0; i < plan.readings && !ended; ++i) {
        clock.Advance(100);
        Reading reading = ParseReadingText(text(i), unit);
        reading.arrivalMs = clock.SteadyMs();
        const std::int64_t stampMs = clock.EpochMs() / 1000 * 1000;
        if (plan.pulseBased) {
            if ((i + 1) % plan.pulsesPerSample == 0)
                due.push_back({static_cast<double>(i + 1), stampMs, reading});
            ended = recorder.AddPulse(reading);
            ended = recorder.Pump() || ended;
        } else {
            latest = reading;
            due.push_back({(i + 1) / 10.0, stampMs, reading});
            ended = recorder.Pump();
        }
        for (const Reading& written : recorder.TakeWrittenSamples())
            AddReadingToStatistics(statistics, written);
    }
    const AcquisitionOutcome outcome = recorder.Stop(started.run);
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    for (const Reading& written : recorder.TakeWrittenSamples())
        AddReadingToStatistics(statistics, written);
    out.samplesWritten = outcome.samples;
    EXPECT_EQ(outcome.samples, static_cast<std::int64_t>(due.size()));
    out.samples = std::move(due);
    statistics.Stop();
    for (int r = 0; r < plan.reports; ++r) {
        EXPECT_TRUE(AppendStatisticsReport(path, statistics).isEmpty());
        out.reports.push_back(StatisticsReportText(statistics));
    }
    out.header = {QStringLiteral("LM-25-PY"),
                  QStringLiteral("4711"),
                  recorder.RunUnit(),
                  QStringLiteral("1064 nm"),
                  recorder.Plan().sampleRateText,
                  recorder.Plan().durationText,
                  plan.pulseBased};
    return out;
}
