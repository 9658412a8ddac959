// SPDX-License-Identifier: GPL-3.0-or-later
// What the recorder writes never follows the window's language: an acquisition file, its CSV
// and a page's table written with the German or French translations installed are the
// English ones byte for byte, header words included. The translations are the build's real
// .qm files, and the recorder's own messages do change with them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "acquisition_csv.h"
#include "acquisition_recorder.h"
#include "csv_writer.h"
#include "histogram_model.h"
#include "page_tables.h"
#include "reading_parse.h"
#include "translations.h"

namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_record";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// One run to a real file on a manual clock: a time-based run in power (ten samples) or a
// pulse-based run in energy (every second pulse of eight).
std::string Record(const QString& path, bool pulseBased) {
    ManualClock clock{5'000'000, QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))};
    CAcquisitionRecorder recorder(
        [&clock] {
            Reading latest = ParseReadingText(QStringLiteral("1.234E-03"), ReadingUnit::Watt);
            latest.arrivalMs = clock.SteadyMs();
            return std::optional<Reading>(latest);
        },
        clock, MakeFileAcquisitionSink, CAcquisitionRecorder::Threading::Manual);
    recorder.SetAcquisitionFile(path);
    if (pulseBased) {
        recorder.SetPulseSampleRate(QStringLiteral("2"));
        recorder.SetPulseDuration(QStringLiteral("8"));
        recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
    } else {
        recorder.SetTimeSampleRate(QStringLiteral("10"), true, false, false, false);
        recorder.SetTimeDuration(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("1"));
        recorder.SetUnitAndWavelength(QStringLiteral("532"), 0);
    }
    const auto started = recorder.StartAcquisition(QStringLiteral("LT-30"), QStringLiteral("1234"));
    EXPECT_TRUE(started.started) << started.failure.toStdString();
    if (pulseBased) {
        for (int pulse = 1; pulse <= 16; ++pulse) {
            clock.Advance(100);
            recorder.AddPulse(ParseReadingText(QStringLiteral("2.5E-04"), ReadingUnit::Joule));
        }
        recorder.Pump();
    } else {
        for (int step = 0; step < 100 && !recorder.Pump(); ++step)
            clock.Advance(50);
    }
    const AcquisitionOutcome outcome = recorder.Stop(started.run);
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    return ReadAll(path);
}

std::string Csv(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string csv;
    const AcquisitionCsvResult result = ConvertAcquisitionToCsv(
        file, QStringLiteral("run.acq"), CsvFormat::Standard(), [&csv](const std::string& bytes) {
            csv += bytes;
            return QString();
        });
    EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
    return csv;
}

std::string HistogramTable() {
    CsvWriter csv(CsvFormat::Standard());
    WriteHistogramTable(csv, {{0.001f, 0.002f, 3}, {0.002f, 0.003f, 5}}, QStringLiteral("W"));
    return csv.Buffer();
}

// Everything the layer writes, in the language installed now.
std::vector<std::string> WriteEverything(const QTemporaryDir& dir, const QString& language) {
    const QString timed = dir.filePath(language + QStringLiteral("-timed.acq"));
    const QString pulses = dir.filePath(language + QStringLiteral("-pulses.acq"));
    return {Record(timed, false), Record(pulses, true), Csv(timed), Csv(pulses), HistogramTable()};
}

TEST(FilesInAnyLanguage, TheRecordersFilesAreTheEnglishOnesByteForByte) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::string> english = WriteEverything(dir, QStringLiteral("en"));
    // The header words are there to be compared.
    ASSERT_NE(english[0].find("Sample Rate"), std::string::npos);
    ASSERT_NE(english[1].find("pulse(s)"), std::string::npos);
    ASSERT_NE(english[2].find("Detector Name"), std::string::npos);

    CTranslations translations({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    for (const char* code : {"de", "fr"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(translations.Use(QString::fromLatin1(code)));
        // The translations are in force: the recorder's refusal is no longer English.
        CAcquisitionRecorder idle([] { return std::optional<Reading>(); });
        idle.SetTimeSampleRate(QStringLiteral("1"), true, false, false, false);
        const QString refusal = idle.SettingsProblem();
        EXPECT_NE(refusal, QStringLiteral("Please enter a file name in the Set Acquisition tab"));
        EXPECT_FALSE(refusal.isEmpty());

        const std::vector<std::string> translated = WriteEverything(dir, QString::fromLatin1(code));
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i)
            EXPECT_EQ(translated[i], english[i]) << "file " << i;
    }
}

} // namespace
