// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_export.h"

#include <future>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <QTimer>

#include "file_digest.h"
#include "lumetra_identity.h"
#include "main_frame.h"
#include "measure_mode.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "shown_text.h"
#include "statistics.h"
#include "statistics_control.h"
#include "statistics_panel.h"
#include "statistics_report.h"
#include "tab_histogram.h"
#include "tab_scope.h"
#include "tab_statistics.h"
#include "user_prompt.h"

namespace {

QString OnOff(bool on) {
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

// A dash stands for a missing value, so the row stays in the report and is visibly empty.
QString OrNone(const QString& text) {
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

// A switched value: what the user set, and whether it applies.
QString SwitchedNumber(bool on, float value) {
    // The value is shown even when switched off, as in "Off (0.1)". Seven significant digits suit
    // a float: more would print 0.1 with the tail of its binary form.
    return QStringLiteral("%1 (%2)").arg(OnOff(on), QString::number(value, 'g', 7));
}

// The text listed in the state comes first; MeasureModeName serves when the mode is not in that
// list, for instance because the list is empty.
QString ModeText(const MeasurementState& state) {
    for (const ModeListEntry& entry : state.modes)
        if (entry.mode == state.mode)
            return entry.text;
    return MeasureModeName(state.mode);
}

QString RangeText(const MeasurementState& state) {
    // A position of -1, or any position while the list is empty, gives the dash instead of an
    // index outside the list.
    if (state.rangePosition < 0 || state.rangePosition >= state.ranges.size())
        return OrNone({});
    return state.ranges[state.rangePosition];
}

// "2027-01-03 15:04:05 CET" and "2027-01-03 14:04:05 UTC".
ReportRow LocalTime(const QString& label, std::int64_t epochMs) {
    // Without a time zone argument Qt gives the computer's local time, whose abbreviation is
    // appended because the same moment is also listed in UTC.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(epochMs);
    return {label, at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') +
                       at.timeZoneAbbreviation()};
}

// Keeps the milliseconds, which the local time leaves out.
ReportRow UtcTime(const QString& label, std::int64_t epochMs) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(epochMs, QTimeZone::utc());
    return {label, at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" UTC")};
}

// 3725042 ms is 3725 whole seconds and gives "1:02:05.042 (h:min:s)". The hours are neither padded
// nor wrapped at 24, so a run of two days reads 48.
QString DurationText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3.%4 (h:min:s)")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// A recording of gigabytes takes seconds to read: it is hashed on a thread of its own while
// the window goes on painting and taking the monitor's lines. The user's input waits, so no
// command starts on the file meanwhile.
FileDigest Sha256KeepingTheWindowLive(const QString& path) {
    // std::launch::async is needed: a deferred call would never report `ready`, and the loop below
    // would not end. The path is copied for the thread.
    std::future<FileDigest> digest = std::async(std::launch::async, Sha256OfFile, path);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    // The timer belongs to this thread, so the loop is left from the thread it runs on; the
    // hashing thread touches no Qt object of the window.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (digest.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            loop.quit();
    });
    // A short file is done within these 50 ms and is returned without any event being handled in
    // between.
    if (digest.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        poll.start();
        // Input that arrives meanwhile is held back by Qt, not thrown away, and is delivered once
        // events are handled without this flag.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Hands over the result, or throws here what the hashing thread threw.
    return digest.get();
}

} // namespace

CReportExport::CReportExport(CMainFrame& frame, UserPrompt& prompt, MonitorSession& session,
                             const MeasurementSettings& measurement)
    : frame_(frame), prompt_(prompt), session_(session), measurement_(measurement) {}

// The complete base name reaches up to the last dot, so /data/run.2.acq gives /data/run.2.pdf; the
// plain base name would give run.pdf.
QString CReportExport::BesidePath(const QString& acquisitionPath) {
    const QFileInfo info(acquisitionPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

// An empty result means that there is no finished file to name: the report then has no
// "Acquisition file" section, and ExportReport keeps its general file name.
QString CReportExport::FinishedAcquisitionPath() const {
    const CStatisticsControl& control = frame_.Statistics();
    const StatisticsRunSettings& settings = control.Run().Settings();
    // While the run goes on its file still grows: a checksum of it would name no file.
    if (!settings.linked || control.IsRunning() || settings.reportPath.isEmpty())
        return {};
    // The callers treat this path as the acquisition file itself: it is named and hashed in the
    // report, and the PDF's name is derived from it.
    return settings.reportPath;
}

// Collects the report from the session, the measurement state and the pages; the sections appear
// in the order they are appended. With a path given, the call lasts until the file is hashed and
// handles window events meanwhile, so it belongs on the window's thread.
StatisticsPdfContent CReportExport::Content(const QString& acquisitionPath) const {
    const CStatistics& statistics = frame_.StatisticsPage()->Statistics();
    const MeasurementState& state = measurement_.State();
    CMonitor& monitor = session_.Monitor();
    StatisticsPdfContent content;
    content.title = QStringLiteral("Statistics Report");
    content.subtitle =
        QStringLiteral("PC-LUMETRA %1").arg(QLatin1String(lumetra_identity::kVersion));

    ReportSection instrument{QStringLiteral("Instrument"), {}};
    instrument.rows << ReportRow{QStringLiteral("Monitor"), OrNone(session_.ModelName())}
                    << ReportRow{QStringLiteral("Firmware"), OrNone(session_.FirmwareText())}
                    << ReportRow{QStringLiteral("Head"), OrNone(monitor.GetHeadName())}
                    << ReportRow{QStringLiteral("Head serial number"),
                                 OrNone(monitor.GetHeadSerialNumber())}
                    << ReportRow{QStringLiteral("Wavelength"),
                                 state.wavelength > 0
                                     ? QStringLiteral("%1 nm").arg(state.wavelength)
                                     : OrNone({})};
    content.sections << instrument;

    ReportSection settings{QStringLiteral("Measurement settings"), {}};
    settings.rows
        << ReportRow{QStringLiteral("Mode"), ModeText(state)}
        << ReportRow{QStringLiteral("Range"), RangeText(state)}
        << ReportRow{QStringLiteral("Anticipation"), OnOff(state.anticipation)}
        << ReportRow{QStringLiteral("Attenuator"), OnOff(state.attenuator)}
        << ReportRow{QStringLiteral("Multiplier"),
                     SwitchedNumber(state.multiplierOn, state.multiplier)}
        << ReportRow{QStringLiteral("Offset"), SwitchedNumber(state.offsetOn, state.offset)}
        << ReportRow{QStringLiteral("Trigger level"),
                     QStringLiteral("%1 %").arg(QString::number(state.triggerLevel, 'g', 7))}
        << ReportRow{QStringLiteral("External trigger"), OnOff(state.externalTrigger)}
        << ReportRow{QStringLiteral("Zero"), OnOff(state.zero)}
        << ReportRow{QStringLiteral("Turbo"), OnOff(state.turbo)}
        << ReportRow{QStringLiteral("dBm"), OnOff(state.IsDbm())};
    content.sections << settings;

    ReportSection run{QStringLiteral("Run"), {}};
    // A start time of zero or less counts as no run, and the section then has a single row that
    // says so.
    if (statistics.StartEpochMs() > 0) {
        const std::int64_t start = statistics.StartEpochMs();
        // The end is the start plus the elapsed time, not the clock at the time of export, so a
        // report made long after a run still gives the run's own end. While the run goes on, the
        // same sum is labelled "Now".
        const std::int64_t end = start + statistics.ElapsedMs();
        run.rows << LocalTime(QStringLiteral("Start (local time)"), start)
                 << UtcTime(QStringLiteral("Start (UTC)"), start)
                 << LocalTime(frame_.Statistics().IsRunning() ? QStringLiteral("Now (local time)")
                                                              : QStringLiteral("End (local time)"),
                              end)
                 << UtcTime(frame_.Statistics().IsRunning() ? QStringLiteral("Now (UTC)")
                                                            : QStringLiteral("End (UTC)"),
                            end)
                 << ReportRow{QStringLiteral("Duration"), DurationText(end - start)};
    } else {
        run.rows << ReportRow{QStringLiteral("Start"), QStringLiteral("No statistics run yet")};
    }
    if (frame_.Statistics().IsRunning())
        run.rows << ReportRow{QStringLiteral("State"), QStringLiteral("Still running")};
    content.sections << run;

    ReportSection table{QStringLiteral("Statistics"), {}};
    table.rows << ReportRow{QStringLiteral("Samples:"), QString::number(statistics.SampleCount())}
               << ReportRow{QStringLiteral("Over range readings:"),
                            QString::number(statistics.OverRangeCount())};
    // The labels depend on the kind of statistics and are paired with the values by position, so
    // both functions must keep the same order.
    const QStringList labels = StatisticsPanelLabels(statistics.Kind());
    const QStringList values =
        StatisticsPanelValues(statistics, frame_.StatisticsPage()->ExtraDigits());
    // Stops at the shorter list, so a label without a value, or a value without a label, is left
    // out instead of being read past the end.
    for (int row = 0; row < labels.size() && row < values.size(); ++row)
        table.rows << ReportRow{labels[row], values[row]};
    content.sections << table;

    if (!acquisitionPath.isEmpty()) {
        ReportSection file{QStringLiteral("Acquisition file"), {}};
        file.rows << ReportRow{QStringLiteral("Name"), QFileInfo(acquisitionPath).fileName()}
                  << ReportRow{QStringLiteral("Folder"), QFileInfo(acquisitionPath).absolutePath()};
        const FileDigest digest = Sha256KeepingTheWindowLive(acquisitionPath);
        // A file that cannot be read does not stop the report: an empty digest puts the reason in
        // this row, and the other sections are written as usual.
        file.rows << ReportRow{QStringLiteral("SHA-256"),
                               digest.hex.isEmpty()
                                   ? QStringLiteral("could not be read: %1").arg(digest.error)
                                   : digest.hex};
        content.sections << file;
    }

    const QString report = QString::fromLatin1(StatisticsReportText(statistics));
    // The text's lines end in CR LF. Blank ones, including the empty piece after the last line
    // end, are dropped.
    for (const QString& line : report.split(QStringLiteral("\r\n")))
        if (!line.isEmpty())
            content.reportLines << line;

    content.pictures << ReportPicture{QStringLiteral("Histogram"), frame_.HistogramPage()}
                     << ReportPicture{QStringLiteral("Scope"), frame_.ScopePage()};
    return content;
}

bool CReportExport::Write(const QString& path) {
    // An empty string from the writer means success. The finished file is asked for again here,
    // after the dialog has closed, so a run started in the meantime is noticed.
    const QString failure = WriteStatisticsPdf(path, Content(FinishedAcquisitionPath()));
    if (failure.isEmpty())
        return true;
    prompt_.ShowWarning(PromptText(prompt_, "CReportExport", kWriteFailed)
                            .arg(QFileInfo(path).absoluteFilePath(), failure));
    return false;
}

void CReportExport::ExportReport() {
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("pdf");
    request.initialName = QStringLiteral("statistics-report.pdf");
    const QString acquisition = FinishedAcquisitionPath();
    // Only the file name is suggested, without its folder: /data/run.acq offers "run.pdf".
    if (!acquisition.isEmpty())
        request.initialName = QFileInfo(BesidePath(acquisition)).fileName();
    request.filter = QCoreApplication::translate("CReportExport", "PDF Document (*.pdf)");
    const SaveFileAnswer answer = prompt_.AskSaveFile(request);
    // An empty path means that no file was chosen, so nothing is written and no warning is shown.
    if (answer.path.isEmpty())
        return;
    Write(answer.path);
}

// Takes the file from the caller and does not ask whether a run is linked or still going, as
// FinishedAcquisitionPath does. The caller must therefore call it only once the file has stopped
// growing, or the checksum would not match the final file.
bool CReportExport::WriteBeside(const QString& acquisitionPath) {
    const QString path = BesidePath(acquisitionPath);
    const QString failure = WriteStatisticsPdf(path, Content(acquisitionPath));
    if (failure.isEmpty())
        return true;
    prompt_.ShowWarning(PromptText(prompt_, "CReportExport", kWriteFailed)
                            .arg(QFileInfo(path).absoluteFilePath(), failure));
    return false;
}
