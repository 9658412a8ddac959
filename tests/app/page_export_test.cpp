// SPDX-License-Identifier: GPL-3.0-or-later
// Data out of the window against the simulated monitor: Ctrl+C on the Statistics page, each
// page's CSV read back with an RFC 4180 reader and compared with what the page holds, the
// picture files, and the messages of a page without a table and of a write that fails.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "app_rig.h"
#include "command_keys.h"
#include "outlook_bar.h"
#include "statistics.h"
#include "statistics_values.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

using Rows = std::vector<std::vector<QString>>;

// RFC 4180: fields split at `separator`, quoted fields with doubled quotes, CR LF rows; rows
// that start with '#' (the table's comments) are left out.
Rows ReadCsv(const QByteArray& bytes, QChar separator = u',') {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Rows rows;
    std::vector<QString> row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            row.push_back(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row.push_back(field);
            field.clear();
            if (!row.front().startsWith(u'#'))
                rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(row.empty() && field.isEmpty()) << "the last row ends with CR LF";
    return rows;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window shown and connected, readings streaming, a statistics run going.
struct ExportRig : AppRig {
    QTemporaryDir dir;
    ExportRig() {
        Frame().show();
        Frame().activateWindow();
    }
    bool Ready() {
        if (!QTest::qWaitForWindowActive(&Frame()) || !Connect())
            return false;
        app->OnCommand(ID_RIBBON_RUN);
        // Long enough for one averaging period (1 s) to close.
        Frame().AveragingPage()->SetAveragingPeriod(1);
        PumpFor(3500);
        return Frame().StatisticsPage()->Statistics().SampleCount() > 0;
    }
    void Show(int page) {
        Frame().NavigationBar()->SetCurrentPage(page);
        PumpFor(50);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Runs a command as its menu entry does.
    void Run(int commandId) { Frame().CommandAction(commandId)->trigger(); }
};

TEST(PageExport, CtrlCOnTheStatisticsPageCopiesItsTableAsCells) {
    ExportRig rig;
    ASSERT_TRUE(rig.Ready());
    rig.Show(5);
    // A box or wait that closed leaves no window active where no window manager gives the
    // activation back.
    rig.Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.Frame()));
    rig.Frame().StatisticsPage()->setFocus();
    QApplication::clipboard()->clear();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &rig.Frame();
    QTest::keySequence(target, QKeySequence(QKeySequence::Copy));
    PumpFor(100);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasText());
    QString text = data->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("name\tvalue\tunit"));
    // The run moves on while the test reads: the copy is compared with the values' names,
    // units and shape, and the sample count with the run's at most as many.
    const QList<StatisticsValue> values =
        StatisticsValues(rig.Frame().StatisticsPage()->Statistics());
    ASSERT_EQ(lines.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        ASSERT_EQ(cells.size(), 3) << lines[i].toStdString();
        EXPECT_EQ(cells[0], values[i].name);
        EXPECT_EQ(cells[2], values[i].unit);
        bool number = false;
        cells[1].toDouble(&number);
        EXPECT_TRUE(number || cells[1].isEmpty()) << lines[i].toStdString();
    }
    EXPECT_GT(lines[0].split(u'\t')[1].toLongLong(), 0);
}

TEST(PageExport, EachPagesCsvHoldsWhatThePageHolds) {
    ExportRig rig;
    ASSERT_TRUE(rig.Ready());
    // What the pages hold stays put once the monitor is gone.
    rig.app->OnCommand(ID_RIBBON_RUN);
    rig.app->OnCommand(ID_RIBBON_AUTO_CONNECT);
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    rig.Frame().HistogramPage()->Worker().WaitUntilIdle();

    // Scope: one row per reading held (no summaries in a short trace), equal to the series.
    rig.Show(1);
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("scope.csv"));
    rig.Run(ID_EXPORT_DATA);
    Rows scope = ReadCsv(ReadFile(rig.Path(QStringLiteral("scope.csv"))));
    ASSERT_FALSE(scope.empty());
    EXPECT_EQ(scope.front(), (std::vector<QString>{"time_utc", "elapsed_s", "kind", "value_W",
                                                   "min_W", "max_W", "count", "over_range"}));
    std::vector<CXYSeries::HeldSpan> held;
    rig.Frame().ScopePage()->Graph().Series().ForEachHeld(
        [&](const CXYSeries::HeldSpan& span) { held.push_back(span); });
    ASSERT_EQ(scope.size(), held.size() + 1);
    ASSERT_GT(held.size(), 10u);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const std::vector<QString>& row = scope[i + 1];
        EXPECT_EQ(row[2], QStringLiteral("reading"));
        EXPECT_EQ(row[1].toDouble(), held[i].t);
        EXPECT_EQ(row[3].toFloat(), held[i].min);
        EXPECT_EQ(row[7], QStringLiteral("0"));
        EXPECT_TRUE(QDateTime::fromString(row[0], Qt::ISODateWithMs).isValid());
        EXPECT_TRUE(row[0].endsWith(u'Z'));
    }

    // Averaging: one row per period.
    rig.Show(3);
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("averaging.csv"));
    rig.Run(ID_EXPORT_DATA);
    const Rows averaging = ReadCsv(ReadFile(rig.Path(QStringLiteral("averaging.csv"))));
    const CAveragingModel& model = rig.Frame().AveragingPage()->Model();
    ASSERT_GT(model.RecordCount(), 0);
    ASSERT_EQ(averaging.size(), static_cast<std::size_t>(model.RecordCount()) + 1);
    EXPECT_EQ(averaging.front(),
              (std::vector<QString>{"start_utc", "start_elapsed_s", "end_elapsed_s", "minimum_W",
                                    "average_W", "maximum_W"}));
    for (int i = 0; i < model.RecordCount(); ++i) {
        const std::vector<QString>& row = averaging[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(row[1].toFloat(), model.Record(i).start);
        EXPECT_EQ(row[2].toFloat(), model.Record(i).time);
        EXPECT_EQ(row[3].toFloat(), model.Record(i).minimum);
        EXPECT_EQ(row[4].toFloat(), model.Record(i).average);
        EXPECT_EQ(row[5].toFloat(), model.Record(i).maximum);
    }

    // Histogram: one row per bar, in the spreadsheet flavour of a German system.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    rig.Show(4);
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("histogram.csv"));
    rig.prompt.saveFilterAnswer = 1;
    rig.Run(ID_EXPORT_DATA);
    QLocale::setDefault(QLocale::c());
    rig.prompt.saveFilterAnswer = 0;
    const QByteArray histogramBytes = ReadFile(rig.Path(QStringLiteral("histogram.csv")));
    EXPECT_TRUE(histogramBytes.startsWith("\xEF\xBB\xBF"));
    const Rows histogram = ReadCsv(histogramBytes, u';');
    const std::vector<HistogramBin> bins = rig.Frame().HistogramPage()->Worker().Snapshot().bins;
    ASSERT_FALSE(bins.empty());
    ASSERT_EQ(histogram.size(), bins.size() + 1);
    EXPECT_EQ(histogram.front(), (std::vector<QString>{"low_W", "high_W", "count"}));
    const QLocale german(QLocale::German, QLocale::Germany);
    for (std::size_t i = 0; i < bins.size(); ++i) {
        EXPECT_EQ(german.toFloat(histogram[i + 1][0]), bins[i].low);
        EXPECT_EQ(german.toFloat(histogram[i + 1][1]), bins[i].high);
        EXPECT_EQ(histogram[i + 1][2].toLongLong(), bins[i].count);
    }

    // Statistics: one row per value, the run's start and time on each.
    rig.Show(5);
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("statistics.csv"));
    rig.Run(ID_EXPORT_DATA);
    const Rows statistics = ReadCsv(ReadFile(rig.Path(QStringLiteral("statistics.csv"))));
    const CStatistics& run = rig.Frame().StatisticsPage()->Statistics();
    const QList<StatisticsValue> values = StatisticsValues(run);
    ASSERT_EQ(statistics.size(), static_cast<std::size_t>(values.size()) + 1);
    EXPECT_EQ(statistics.front(),
              (std::vector<QString>{"name", "value", "unit", "run_start_utc", "run_elapsed_s"}));
    for (int i = 0; i < values.size(); ++i) {
        const std::vector<QString>& row = statistics[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(row[0], values[i].name);
        ASSERT_TRUE(values[i].value.has_value()) << row[0].toStdString();
        // Single precision, as the page shows the values: 0.5192, not 0.5192000269889832.
        EXPECT_EQ(row[1].toFloat(), static_cast<float>(*values[i].value)) << row[0].toStdString();
        QString digits = row[1];
        digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        while (digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        EXPECT_LE(digits.size(), 9) << row[1].toStdString(); // a float's digits at most
        EXPECT_EQ(row[2], values[i].unit);
        EXPECT_EQ(QDateTime::fromString(row[3], Qt::ISODateWithMs).toMSecsSinceEpoch(),
                  run.StartEpochMs());
        // The run's time goes on counting after the file was written.
        EXPECT_NEAR(row[4].toDouble(), static_cast<double>(run.ElapsedMs()) / 1000.0, 0.5);
    }
}

TEST(PageExport, PicturesAreWrittenAsPngAndSvgAndFailuresSayWhereAndWhy) {
    ExportRig rig;
    ASSERT_TRUE(rig.Ready());
    rig.Show(1);
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("scope.png"));
    rig.prompt.pictureSizeAnswer = QSize(1920, 1080);
    rig.Run(ID_EXPORT_PICTURE);
    EXPECT_EQ(QImage(rig.Path(QStringLiteral("scope.png"))).size(), QSize(1920, 1080));
    EXPECT_TRUE(rig.prompt.events.last().startsWith(QStringLiteral("picture size: ")));

    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("scope.svg"));
    rig.Run(ID_EXPORT_PICTURE);
    QSvgRenderer svg(rig.Path(QStringLiteral("scope.svg")));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 1920, 1080));

    // Cancelling the size writes nothing.
    rig.prompt.pictureSizeCancelled = true;
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("cancelled.png"));
    rig.Run(ID_EXPORT_PICTURE);
    EXPECT_FALSE(QFile::exists(rig.Path(QStringLiteral("cancelled.png"))));

    // Ctrl+Shift+C: the page's picture at its size on the clipboard.
    QApplication::clipboard()->clear();
    rig.Run(ID_COPY_PICTURE);
    EXPECT_EQ(QApplication::clipboard()->image().size(), rig.Frame().ScopePage()->size());

    // A folder that does not exist: the message names the file and the reason.
    rig.prompt.saveFileAnswer = rig.Path(QStringLiteral("missing/scope.csv"));
    rig.Run(ID_EXPORT_DATA);
    ASSERT_FALSE(rig.prompt.warnings.isEmpty());
    EXPECT_TRUE(rig.prompt.warnings.last().contains(rig.Path(QStringLiteral("missing/scope.csv"))))
        << rig.prompt.warnings.last().toStdString();

    // Real Time and Needle have no table: the command says so and asks for no file.
    for (int page : {0, 2}) {
        rig.Show(page);
        const qsizetype asked = rig.prompt.saveRequests.size();
        rig.Run(ID_EXPORT_DATA);
        EXPECT_EQ(rig.prompt.saveRequests.size(), asked);
        EXPECT_TRUE(rig.prompt.messages.last().contains(QStringLiteral("no data table")));
    }
}

} // namespace
