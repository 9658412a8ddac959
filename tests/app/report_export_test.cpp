// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics report as a PDF through the real window against the simulated monitor: the
// document read back with pdftotext (poppler-utils) holds what the window shows and the
// checksum of the recording it describes; a write that fails says so and leaves nothing;
// the Statistics settings page's box writes the report by itself at a linked run's end.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "acquisition_control.h"
#include "acquisition_steps.h"
#include "app_rig.h"
#include "device/head_profile.h"
#include "lumetra_identity.h"
#include "pc_lumetra_view.h"
#include "report_export.h"
#include "statistics_control.h"
#include "statistics_panel.h"
#include "statistics_report.h"
#include "tab_set_display_stats.h"
#include "tab_statistics.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document's text as pdftotext lays it out; empty when it is no PDF.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on the report: "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Sha256Of(const QString& path) {
    return QString::fromLatin1(
        QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha256).toHex());
}

// Connected, a one-second acquisition recorded with its statistics saved into its file.
struct RecordedRunRig : AppRig {
    QTemporaryDir dir;

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Records into `name` and waits for the linked statistics to end with the recording.
    bool Record(const QString& name) {
        const QString file = Path(name);
        SetStatisticsRun(*this, 1, true, file);
        SetTimeRun(*this, 10, 1, file);
        app->OnCommand(ID_RIBBON_ACQ);
        if (!Frame().Acquisition().IsRunning() || !Frame().Statistics().IsLinked())
            return false;
        return PumpUntil([this] { return !Frame().Statistics().IsRunning(); }, 8000) &&
               !Frame().Acquisition().IsRunning();
    }
};

TEST(ReportExport, ThePdfShowsTheRunTheMonitorAndTheRecordingsChecksum) {
    RecordedRunRig rig;
    ASSERT_TRUE(rig.Connect());
    ASSERT_TRUE(rig.Record(QStringLiteral("run.acq")));
    const CStatistics& statistics = rig.Frame().StatisticsPage()->Statistics();
    ASSERT_GT(statistics.SampleCount(), 0);

    const QString pdf = rig.Path(QStringLiteral("report.pdf"));
    rig.prompt.saveFileAnswer = pdf;
    rig.Frame().CommandAction(ID_EXPORT_REPORT)->trigger();
    ASSERT_TRUE(rig.prompt.warnings.isEmpty()) << rig.prompt.warnings.last().toStdString();
    ASSERT_TRUE(ReadAll(pdf).startsWith("%PDF-"));
    const QString text = PdfText(pdf);

    // The average as the Statistics page shows it, and the other rows of its panel.
    const QStringList labels = StatisticsPanelLabels(statistics.Kind());
    const QStringList values =
        StatisticsPanelValues(statistics, rig.Frame().StatisticsPage()->ExtraDigits());
    ASSERT_EQ(labels.first(), QStringLiteral("Average Value:"));
    for (int row = 0; row < labels.size(); ++row) {
        EXPECT_TRUE(text.contains(labels[row])) << labels[row].toStdString();
        EXPECT_TRUE(text.contains(values[row])) << values[row].toStdString() << "\n"
                                                << text.toStdString();
    }
    // The text report's lines too, with their twelve decimals.
    const QString report = QString::fromLatin1(StatisticsReportText(statistics));
    const qsizetype averageAt = report.indexOf(QStringLiteral("Average Value: "));
    ASSERT_GE(averageAt, 0);
    EXPECT_TRUE(text.contains(report.mid(averageAt, report.indexOf(u'\r', averageAt) - averageAt)))
        << text.toStdString();

    // The head as the simulated monitor names it, the program and its version.
    const std::string serial = sim::FindHeadProfile("thermal")->serial;
    ASSERT_FALSE(serial.empty());
    EXPECT_TRUE(text.contains(QString::fromStdString(serial))) << text.toStdString();
    EXPECT_TRUE(text.contains(rig.app->Monitor().GetHeadName()));
    EXPECT_TRUE(text.contains(QStringLiteral("PC-LUMETRA %1").arg(lumetra_identity::kVersion)));
    EXPECT_TRUE(text.contains(rig.app->Session().ModelName()));

    // The recording it describes: its name and the checksum of the whole file, report and
    // all, as it stays on disk.
    EXPECT_TRUE(text.contains(QStringLiteral("run.acq")));
    const QString sha = Sha256Of(rig.Path(QStringLiteral("run.acq")));
    ASSERT_EQ(sha.size(), 64);
    EXPECT_TRUE(text.contains(sha)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("UTC")));
    EXPECT_TRUE(text.contains(QStringLiteral("Histogram")));
    EXPECT_TRUE(text.contains(QStringLiteral("Scope")));
}

TEST(ReportExport, AFolderThatDoesNotExistGivesItsMessageAndLeavesNoFile) {
    RecordedRunRig rig;
    ASSERT_TRUE(rig.Connect());
    const QString pdf = rig.Path(QStringLiteral("missing/report.pdf"));
    rig.prompt.saveFileAnswer = pdf;
    rig.Frame().CommandAction(ID_EXPORT_REPORT)->trigger();
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    // Where, and why: the reason stands between the name and the closing sentence.
    const QString& warning = rig.prompt.warnings[0];
    const QString where = QStringLiteral("Could not write the report \"%1\": ").arg(pdf);
    ASSERT_TRUE(warning.startsWith(where)) << warning.toStdString();
    const QString why = warning.mid(where.size()).section(QStringLiteral(". Nothing"), 0, 0);
    EXPECT_FALSE(why.trimmed().isEmpty()) << warning.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(QDir(rig.dir.path()).isEmpty()) << "no temporary file is left behind";
}

TEST(ReportExport, TheSettingsBoxWritesTheReportBesideTheFileAtTheRunsEnd) {
    RecordedRunRig rig;
    ASSERT_TRUE(rig.Connect());
    CTabSetDisplayStats* page = rig.Frame().View()->StatisticsPage();

    // Not asked for: no report.
    page->SetWritePdfReport(false);
    ASSERT_TRUE(rig.Record(QStringLiteral("plain.acq")));
    PumpFor(200);
    EXPECT_FALSE(QFile::exists(rig.Path(QStringLiteral("plain.pdf"))));

    page->SetWritePdfReport(true);
    ASSERT_TRUE(rig.Record(QStringLiteral("asked.acq")));
    const QString pdf = rig.Path(QStringLiteral("asked.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(rig.prompt.warnings.isEmpty()) << rig.prompt.warnings.last().toStdString();
    // Written once the file was complete, its statistics report appended.
    const QString acquisition = rig.Path(QStringLiteral("asked.acq"));
    EXPECT_TRUE(ReadAll(acquisition).contains("Average Value:"));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(Sha256Of(acquisition))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("asked.acq")));
    page->SetWritePdfReport(false);
}

// A click keeps the box in the program's settings: the next window shows it as it was left.
TEST(ReportExport, TheBoxIsKeptInTheProgramsSettings) {
    AppRig rig;
    CTabSetDisplayStats* page = rig.Frame().View()->StatisticsPage();
    auto* box = page->findChild<QCheckBox*>(
        QStringLiteral("check%1").arg(CStatisticsSettingsPage::kWritePdfReportId));
    ASSERT_NE(box, nullptr);
    const bool before = page->IsWritePdfReportChecked();
    box->click();
    EXPECT_EQ(page->IsWritePdfReportChecked(), !before);
    CTabSetDisplayStats another(&rig.app->SettingsRouting());
    EXPECT_EQ(another.IsWritePdfReportChecked(), !before);
    box->click(); // as it was, for the tests that follow
    CTabSetDisplayStats restored(&rig.app->SettingsRouting());
    EXPECT_EQ(restored.IsWritePdfReportChecked(), before);
}

} // namespace
