// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_runs.h"

#include <QStringList>

#include "acquisition_control.h"
#include "command_ids.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "pc_lumetra_view.h"
#include "reconnect_control.h"
#include "scpi_errors.h"
#include "settings_record.h"
#include "statistics_control.h"
#include "statistics_values.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_statistics.h"

namespace {

// Carries out a script's requests by sending the window's ribbon commands and by changing the
// settings of its acquisition pages. A request that acts opens a Capture before it touches the
// window, and FromCapture turns what was collected into the result. Statistics and acquisitions
// each start and stop by one and the same command, so the running state has to be checked before
// it is sent. Settings are read through PresentPage and written through ChangePage, both of which
// depend on PulseBased to choose between the energy and the power page.
const QString kNotConnected = QStringLiteral("No monitor is connected.");
const QString kStatisticsRunning =
    QStringLiteral("A statistics run is under way: stop it first (CALCulate:STATistics:STOP).");
const QString kAcquisitionRunning =
    QStringLiteral("An acquisition is under way: stop it first (ACQuire:STOP).");
const QString kAnsweredNo = QStringLiteral("(A script's request is answered No.)");
const QString kWaitingForMonitor = QStringLiteral(
    "The window is waiting for its lost monitor to come back; it is taken up again by itself.");
const QString kNotConnectedAfterScan = QStringLiteral("The monitor was not connected.");
const QString kPulsesTakeNoUnit =
    QStringLiteral("This measure mode records one sample every N pulses: the rate takes no "
                   "time unit.");
const QString kTimeTakesNoPulses =
    QStringLiteral("This measure mode records by time: the rate is in samples per SECond, "
                   "MINute, HOUR or DAY.");

CommandResult Refused(int code, const QString& reason) {
    return {code, reason};
}

// What the window said while a script's request ran, as the request's error; none when it
// said nothing.
CommandResult FromCapture(const RoutedPrompt::Capture& capture, int code) {
    // An empty result has code 0, which callers take as success.
    if (capture.Said().isEmpty())
        return {};
    QString reason = capture.Said();
    // The capture has already answered the question, so the note tells the script that its text is
    // not waiting for a reply.
    if (capture.Asked())
        reason += u' ' + kAnsweredNo;
    return {code, reason};
}

constexpr qint64 kSecondsPerDay = 24 * 3600;

} // namespace

bool CScriptRuns::IsMonitorConnected() const {
    return app_.Measurement().IsConnected();
}

CommandResult CScriptRuns::ConnectMonitor() {
    // The window's own connection is only waiting for its monitor: it comes back by itself.
    if (app_.Reconnect().IsWaiting())
        return Refused(ScpiError::SettingsConflict, kWaitingForMonitor);
    RoutedPrompt::Capture capture(app_.Prompt());
    app_.OnCommand(ID_RIBBON_AUTO_CONNECT);
    // The connection itself decides: once it is there, whatever was said on the way is dropped.
    if (IsMonitorConnected())
        return {};
    const CommandResult said = FromCapture(capture, ScpiError::HardwareError);
    // Without a connection the request must fail even if the window said nothing, hence the
    // fallback text.
    return said.code != 0 ? said : Refused(ScpiError::HardwareError, kNotConnectedAfterScan);
}

CommandResult CScriptRuns::DisconnectMonitor() {
    RoutedPrompt::Capture capture(app_.Prompt());
    // The ribbon's Auto-Connect ends a connection however it was made; a running
    // acquisition ends first, its file complete.
    app_.OnCommand(ID_RIBBON_AUTO_CONNECT);
    // Silence counts as success; anything said becomes the error.
    return FromCapture(capture, ScpiError::ExecutionError);
}

CommandResult CScriptRuns::StartStatistics() {
    if (!IsMonitorConnected())
        return Refused(ScpiError::SettingsConflict, kNotConnected);
    CStatisticsControl& statistics = app_.MainFrame()->Statistics();
    // The command below also stops a run, so a second start would end the one under way.
    if (statistics.IsRunning())
        return Refused(ScpiError::SettingsConflict, kStatisticsRunning);
    RoutedPrompt::Capture capture(app_.Prompt());
    app_.OnCommand(ID_RIBBON_RUN);
    // A run that has started is a success, even if messages were collected meanwhile.
    if (statistics.IsRunning())
        return {};
    return FromCapture(capture, ScpiError::SettingsConflict);
}

CommandResult CScriptRuns::StopStatistics() {
    CStatisticsControl& statistics = app_.MainFrame()->Statistics();
    // Stopping when nothing runs succeeds, and has to return here: the command would start a run
    // instead.
    if (!statistics.IsRunning())
        return {};
    RoutedPrompt::Capture capture(app_.Prompt());
    // As the button does: a run that saves its statistics writes its report.
    app_.OnCommand(ID_RIBBON_RUN);
    return FromCapture(capture, ScpiError::ExecutionError);
}

// Gives "name=value" pairs joined by commas, in the order StatisticsValues returns them. The
// values come from the statistics page, with no check for a connection or a run.
QString CScriptRuns::StatisticsText() const {
    QStringList pairs;
    const CStatistics& statistics = app_.MainFrame()->StatisticsPage()->Statistics();
    for (const StatisticsValue& value : StatisticsValues(statistics))
        pairs << value.name + u'=' + StatisticsValueText(value);
    return pairs.join(u',');
}

// The result has three states: true for the energy page, false for the power page, and none. Test
// whether it holds a value before using that value.
std::optional<bool> CScriptRuns::PulseBased() const {
    if (!IsMonitorConnected())
        return std::nullopt;
    const MeasurementState& state = app_.Measurement().State();
    const int mode = static_cast<int>(state.mode);
    // Average power and dBm show the energy page but record nothing.
    if (mode == 4 || mode == 5)
        return std::nullopt;
    return AcquisitionPageIsEnergy(mode, state.headCategory);
}

// Whatever can refuse the request comes before the page is touched: no page, a running
// acquisition, then `change` itself. Only then is the altered record applied, with a capture open
// to collect the page's objections.
CommandResult CScriptRuns::ChangePage(
    const std::function<CommandResult(bool pulseBased, CSettingsRecord& record)>& change) {
    const std::optional<PageSettings> page = PresentPage();
    if (!page) {
        // PresentPage returns nothing for two reasons; the connection tells which one the script
        // is given.
        return Refused(ScpiError::SettingsConflict, IsMonitorConnected()
                                                        ? CAcquisitionControl::kNotInThisMode
                                                        : kNotConnected);
    }
    if (app_.MainFrame()->Acquisition().IsRunning())
        return Refused(ScpiError::SettingsConflict, kAcquisitionRunning);
    const CSettingsRecord& before = page->record;
    // `change` works on a copy. The untouched record supplies the fields it leaves alone and is
    // what the page is set back to.
    CSettingsRecord after = before;
    if (const CommandResult refused = change(page->pulseBased, after); refused.code != 0)
        return refused;
    CPC_LUMETRA_View& view = *app_.MainFrame()->View();
    // Opened before the first apply, so that the page's messages reach the script and not a
    // message box.
    RoutedPrompt::Capture capture(app_.Prompt());
    const auto apply = [&](const CSettingsRecord& record) {
        // The record was captured from this same page, so it has to go back to it and not to the
        // other one.
        if (page->pulseBased)
            view.AcquisitionEnergyPage()->ApplySettings(record);
        else
            view.AcquisitionPowerPage()->ApplySettings(record);
    };
    apply(after);
    // Taken before the page is set back: what the second apply may say does not get into the
    // result.
    const CommandResult said = FromCapture(capture, ScpiError::DataOutOfRange);
    if (said.code != 0)
        apply(before); // the page's check brought the value to a bound: the script's is refused
    return said;
}

CommandResult CScriptRuns::SetAcquisitionFile(const QString& path) {
    // Trimming serves only this test; the path is stored as given. A blank name is refused before
    // the monitor or the mode is looked at.
    if (path.trimmed().isEmpty())
        return Refused(ScpiError::IllegalParameterValue, CAcquisitionControl::kNoFileName);
    // The lambda may hold the path by reference because ChangePage calls it before returning.
    return ChangePage([&](bool pulseBased, CSettingsRecord& record) {
        (pulseBased ? record.acqEnergyFileName : record.acqPowerFileName) = path;
        return CommandResult{};
    });
}

std::optional<CScriptRuns::PageSettings> CScriptRuns::PresentPage() const {
    const std::optional<bool> pulseBased = PulseBased();
    // This tests for a missing value, not for false: the power page goes on from here.
    if (!pulseBased)
        return std::nullopt;
    // The record starts with its defaults and only the present page captures into it, so only that
    // page's fields reflect the window.
    PageSettings page{*pulseBased, {}};
    const CPC_LUMETRA_View& view = *app_.MainFrame()->View();
    if (*pulseBased)
        view.AcquisitionEnergyPage()->CaptureSettings(page.record);
    else
        view.AcquisitionPowerPage()->CaptureSettings(page.record);
    return page;
}

std::optional<QString> CScriptRuns::AcquisitionFile() const {
    const std::optional<PageSettings> page = PresentPage();
    if (!page)
        return std::nullopt;
    return page->pulseBased ? page->record.acqEnergyFileName : page->record.acqPowerFileName;
}

// The count is not checked here: the page's own check in ChangePage notices one out of bounds.
// Without a unit, the time page keeps the unit it has.
CommandResult CScriptRuns::SetAcquisitionRate(int count, std::optional<RateUnit> unit) {
    return ChangePage([&](bool pulseBased, CSettingsRecord& record) {
        if (pulseBased) {
            if (unit && *unit != RateUnit::Pulse)
                return Refused(ScpiError::SettingsConflict, kPulsesTakeNoUnit);
            record.acqEveryNPulses = count;
            return CommandResult{};
        }
        // An absent unit does not compare equal to Pulse, so it passes this test.
        if (unit == RateUnit::Pulse)
            return Refused(ScpiError::SettingsConflict, kTimeTakesNoPulses);
        if (unit) {
            // The four flags form one choice and are written together: Minute sets its own and
            // clears the other three.
            record.acqPerSecond = *unit == RateUnit::Second;
            record.acqPerMinute = *unit == RateUnit::Minute;
            record.acqPerHour = *unit == RateUnit::Hour;
            record.acqPerDay = *unit == RateUnit::Day;
        }
        record.acqPerPeriod = count;
        return CommandResult{};
    });
}

std::optional<InstrumentRuns::Rate> CScriptRuns::AcquisitionRate() const {
    const std::optional<PageSettings> page = PresentPage();
    if (!page)
        return std::nullopt;
    const CSettingsRecord& record = page->record;
    if (page->pulseBased)
        return Rate{record.acqEveryNPulses, RateUnit::Pulse};
    // Second is what remains when none of the other three flags is set.
    const RateUnit unit = record.acqPerMinute ? RateUnit::Minute
                          : record.acqPerHour ? RateUnit::Hour
                          : record.acqPerDay  ? RateUnit::Day
                                              : RateUnit::Second;
    return Rate{record.acqPerPeriod, unit};
}

// The amount is in pulses on the energy page and in seconds on the power page.
CommandResult CScriptRuns::SetAcquisitionDuration(std::int64_t amount) {
    return ChangePage([&](bool pulseBased, CSettingsRecord& record) {
        if (pulseBased) {
            // Both limits are tested on the 64-bit amount, before it is narrowed to int.
            if (amount > CTabSetAcqEnergy::kMaxPulses)
                return Refused(ScpiError::DataOutOfRange,
                               QStringLiteral("The maximum for pulse duration is 1 000 000"));
            record.acqDurationPulses = static_cast<int>(amount);
            return CommandResult{};
        }
        if (amount > CAcquisitionRecorder::kMaxDurationSeconds)
            return Refused(ScpiError::DataOutOfRange,
                           QStringLiteral("An acquisition lasts at most 366 days (31622400 s)."));
        // Each part is what the larger ones leave over: 100000 s becomes 1 day, 3 hours, 46
        // minutes and 40 seconds.
        record.acqDays = static_cast<int>(amount / kSecondsPerDay);
        record.acqHours = static_cast<int>(amount % kSecondsPerDay / 3600);
        record.acqMinutes = static_cast<int>(amount % 3600 / 60);
        record.acqSeconds = static_cast<int>(amount % 60);
        return CommandResult{};
    });
}

std::optional<std::int64_t> CScriptRuns::AcquisitionDuration() const {
    const std::optional<PageSettings> page = PresentPage();
    if (!page)
        return std::nullopt;
    const CSettingsRecord& record = page->record;
    if (page->pulseBased)
        return record.acqDurationPulses;
    // The reverse of the split in SetAcquisitionDuration: 1 day, 3 hours, 46 minutes and 40
    // seconds give 100000 again.
    return static_cast<std::int64_t>(record.acqDays) * kSecondsPerDay +
           static_cast<std::int64_t>(record.acqHours) * 3600 + record.acqMinutes * 60 +
           record.acqSeconds;
}

CommandResult CScriptRuns::StartAcquisition() {
    if (!IsMonitorConnected())
        return Refused(ScpiError::SettingsConflict, kNotConnected);
    CAcquisitionControl& acquisition = app_.MainFrame()->Acquisition();
    // The same command stops an acquisition, so sending it now would end the one that runs.
    if (acquisition.IsRunning())
        return Refused(ScpiError::SettingsConflict, kAcquisitionRunning);
    RoutedPrompt::Capture capture(app_.Prompt());
    app_.OnCommand(ID_RIBBON_ACQ);
    if (acquisition.IsRunning())
        return {};
    const CommandResult said = FromCapture(capture, ScpiError::SettingsConflict);
    // An acquisition that did not start is always an error, with a text of its own if the window
    // gave no reason.
    return said.code != 0 ? said
                          : Refused(ScpiError::ExecutionError,
                                    QStringLiteral("The acquisition did not start."));
}

CommandResult CScriptRuns::StopAcquisition() {
    CAcquisitionControl& acquisition = app_.MainFrame()->Acquisition();
    // Nothing to stop is a success; the command sent now would start an acquisition.
    if (!acquisition.IsRunning())
        return {};
    RoutedPrompt::Capture capture(app_.Prompt());
    app_.OnCommand(ID_RIBBON_ACQ);
    return FromCapture(capture, ScpiError::ExecutionError);
}

// Only reads the recorder. File and sample count are filled in whether or not it runs, so
// `running` has to be read along with them.
InstrumentRuns::AcquisitionStatus CScriptRuns::AcquisitionState() const {
    CAcquisitionRecorder& recorder = app_.MainFrame()->Acquisition().Recorder();
    AcquisitionStatus status;
    status.running = recorder.IsRunning();
    status.file = recorder.RunFilePath();
    status.samples = recorder.SamplesWritten();
    return status;
}
