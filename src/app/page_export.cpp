// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QSaveFile>

#include "csv_writer.h"
#include "main_frame.h"
#include "outlook_bar.h"
#include "page_picture.h"
#include "page_tables.h"
#include "replay_control.h"
#include "shown_text.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_scope.h"
#include "tab_statistics.h"
#include "user_prompt.h"

namespace {

// Builds the suggested file name from the page name: "Real Time" gives "realtime", to which the
// callers add the suffix.
QString FileStem(const QString& pageName) {
    return pageName.toLower().remove(QLatin1Char(' '));
}

} // namespace

// Both are kept as references, so the frame and the prompt must outlive this object.
CPageExport::CPageExport(CMainFrame& frame, UserPrompt& prompt) : frame_(frame), prompt_(prompt) {}

// Also nullptr when the bar's current page is not a CDisplayPageBase, since the cast then fails;
// every command here checks for that before it goes on.
CDisplayPageBase* CPageExport::ShownPage() const {
    COutlookBar* bar = frame_.NavigationBar();
    if (bar == nullptr || bar->CurrentPage() < 0)
        return nullptr;
    return qobject_cast<CDisplayPageBase*>(bar->Page(bar->CurrentPage()));
}

// Pages are told apart by address, and one that matches none of the five is named Real Time. The
// names are fixed English text, so file names do not change with the language.
QString CPageExport::PageName(const CDisplayPageBase& page) const {
    if (&page == frame_.ScopePage())
        return QStringLiteral("Scope");
    if (&page == frame_.NeedlePage())
        return QStringLiteral("Needle");
    if (&page == frame_.AveragingPage())
        return QStringLiteral("Averaging");
    if (&page == frame_.HistogramPage())
        return QStringLiteral("Histogram");
    if (&page == frame_.StatisticsPage())
        return QStringLiteral("Statistics");
    return QStringLiteral("Real Time");
}

// The chain stops at the first step that fails, and a short write counts as a failure, so commit()
// runs only after every byte was accepted.
bool CPageExport::WriteFile(const QString& path, const QByteArray& bytes) const {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // Read before cancelWriting(), which sets an error text of its own and would hide the real
    // reason.
    const QString why = file.errorString();
    file.cancelWriting();
    prompt_.ShowWarning(PromptText(prompt_, "CPageExport", kWriteFailed)
                            .arg(QFileInfo(path).absoluteFilePath(), why));
    return false;
}

// The page is picked once, before the prompts; cancelling either prompt leaves without writing
// anything.
void CPageExport::ExportPicture() {
    const CDisplayPageBase* page = ShownPage();
    if (page == nullptr)
        return;
    const QString name = PageName(*page);
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("png");
    request.initialName = FileStem(name) + QStringLiteral(".png");
    request.filter =
        QCoreApplication::translate("CPageExport", "PNG Image (*.png);;SVG Drawing (*.svg)");
    const SaveFileAnswer answer = prompt_.AskSaveFile(request);
    if (answer.path.isEmpty())
        return;
    // The name's suffix decides; a name without one takes the filter's.
    const QString suffix = QFileInfo(answer.path).suffix().toLower();
    // Filter indexes count from 0, so 1 is the SVG entry. "plot.SVG" gives SVG under either
    // filter, "plot" gives SVG only with index 1, and any other suffix gets PNG data.
    const bool svg =
        suffix == QLatin1String("svg") || (suffix.isEmpty() && answer.filterIndex == 1);
    QSize size = page->size();
    if (!prompt_.AskPictureSize(size, kMaxPictureSize))
        return;
    size = BoundedPictureSize(size);
    QByteArray bytes;
    if (svg) {
        bytes = PageSvg(*page, size, QStringLiteral("PC-LUMETRA ") + name);
    } else {
        // The PNG is encoded in memory first, so a picture that cannot be made never reaches the
        // target file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!PagePicture(*page, size).save(&buffer, "PNG")) {
            prompt_.ShowWarning(PromptText(prompt_, "CPageExport", kWriteFailed)
                                    .arg(QFileInfo(answer.path).absoluteFilePath(),
                                         QCoreApplication::translate(
                                             "CPageExport", "the picture could not be made")));
            return;
        }
    }
    WriteFile(answer.path, bytes);
}

void CPageExport::CopyPicture() {
    if (const CDisplayPageBase* page = ShownPage())
        QGuiApplication::clipboard()->setImage(PagePicture(*page, page->size()));
}

void CPageExport::Copy() {
    const CDisplayPageBase* page = ShownPage();
    if (page == nullptr)
        return;
    if (page != frame_.StatisticsPage()) {
        CopyPicture();
        return;
    }
    // text/plain only: a spreadsheet pastes the tab-separated rows as cells.
    auto* data = new QMimeData;
    data->setText(StatisticsTabText(frame_.StatisticsPage()->ShownStatistics()));
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

// An empty result means "no data table", and ExportData relies on that. The last branch therefore
// returns a new empty array and drops what BeginFile may have put in the buffer.
QByteArray CPageExport::DataCsv(const CDisplayPageBase& page, bool spreadsheet) const {
    CsvWriter csv(spreadsheet ? CsvFormat::Spreadsheet(QLocale()) : CsvFormat::Standard());
    csv.BeginFile();
    const QString unit = page.HeldUnitText();
    if (&page == frame_.ScopePage()) {
        const CTabScope& scope = *frame_.ScopePage();
        ScopeTrace trace;
        // What is on view: a file opened again, or the live trace.
        trace.series = &scope.ShownSeries();
        trace.unit = unit;
        // An open file is not enough: the scope must also be showing it, otherwise the live
        // trace's start and over-range times apply. A recording without a start time gets 0.
        if (const auto file = frame_.Replay().File(); file && scope.ShowsRecording()) {
            // The file's time 0; its over-range lines are in the series as their readings.
            trace.startEpochMs = file->startEpochMs.value_or(0);
        } else {
            trace.startEpochMs = scope.StartEpochMs();
            trace.overRangeTimes = scope.OverRangeTimes();
        }
        WriteScopeTable(csv, trace);
    } else if (&page == frame_.AveragingPage()) {
        WriteAveragingTable(csv, frame_.AveragingPage()->ShownModel(), unit);
    } else if (&page == frame_.HistogramPage()) {
        WriteHistogramTable(csv, frame_.HistogramPage()->ShownSnapshot().bins, unit);
    } else if (&page == frame_.StatisticsPage()) {
        WriteStatisticsTable(csv, frame_.StatisticsPage()->ShownStatistics());
    } else {
        return {};
    }
    return QByteArray::fromStdString(csv.Buffer());
}

// DataCsv runs twice: first only to learn whether the page has a table, before the user is asked
// for a name, then again for the bytes to write.
void CPageExport::ExportData() {
    const CDisplayPageBase* page = ShownPage();
    if (page == nullptr)
        return;
    const QString name = PageName(*page);
    if (DataCsv(*page, false).isEmpty()) {
        // The page as the navigation bar names it, in the language shown.
        const COutlookBar* bar = frame_.NavigationBar();
        // The bar cannot be null here, because ShownPage() returned a page.
        prompt_.ShowMessage(PromptText(prompt_, "CPageExport", kNoDataTable)
                                .arg(bar->PageText(bar->CurrentPage())));
        return;
    }
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("csv");
    request.initialName = FileStem(name) + QStringLiteral(".csv");
    // Both entries end in .csv, so the suffix cannot tell the formats apart; only the filter index
    // does, with 1 for the spreadsheet form.
    request.filter = QCoreApplication::translate(
        "CPageExport", "CSV (*.csv);;Spreadsheet (this system's locale) (*.csv)");
    const SaveFileAnswer answer = prompt_.AskSaveFile(request);
    if (answer.path.isEmpty())
        return;
    // Taken after the dialog: what the page holds when the user said where.
    WriteFile(answer.path, DataCsv(*page, answer.filterIndex == 1));
}
