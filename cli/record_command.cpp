// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_command.h"

#include <cstdint>
#include <mutex>
#include <optional>

#include <QFileInfo>
#include <QMetaObject>

#include "acquisition_recorder.h"
#include "cli_commands.h"
#include "cli_connection.h"
#include "cli_print.h"
#include "cli_reconnect.h"
#include "clock.h"
#include "cmonitor.h"
#include "measure_mode.h"
#include "reading_output.h"

namespace {

// The window's defaults: ten samples a second for one minute, or every pulse for a thousand.
constexpr long long kDefaultRateCount = 10;
constexpr long long kDefaultEveryPulses = 1;
constexpr long long kDefaultDurationPulses = 1000;

// The mode a run records in: the monitor's, or for a monitor that reports none yet the mode
// the program starts its head in (ReadingMeasureMode). A head the program does not know gets
// no mode in the window, and so no acquisition.
int RecordMeasureMode(CMonitor& monitor) {
    const int category = monitor.GetHeadCategory();
    if (monitor.GetMeasureMode() == MeasureMode::NotConnected &&
        (category < 0 || category >= kHeadCategoryOther))
        return MeasureMode::NotConnected;
    return ReadingMeasureMode(monitor);
}

QString NoRunKindMessage(int mode, int category) {
    if (mode == MeasureMode::NotConnected)
        return QStringLiteral("the program has no measure mode for this head (category %1), so "
                              "it records no acquisition with it.")
            .arg(category);
    return QStringLiteral("the monitor measures in the %1 mode, which records no acquisition: "
                          "record in the Power, Energy or Single Shot Energy mode, or in Moving "
                          "Average on a head of category 0 or 2.")
        .arg(MeasureModeName(mode));
}

// The file, the rate and the duration of the next run; what the options leave out takes
// the window's default.
void ApplySettings(const CliOptions& options, bool pulseBased, CAcquisitionRecorder& recorder) {
    recorder.SetAcquisitionFile(options.outputPath);
    recorder.SetTimeStamps(options.timeStamps);
    if (pulseBased) {
        recorder.SetPulseSampleRate(
            QString::number(options.everyPulses >= 0 ? options.everyPulses : kDefaultEveryPulses));
        recorder.SetPulseDuration(QString::number(
            options.durationPulses >= 0 ? options.durationPulses : kDefaultDurationPulses));
        return;
    }
    const bool rateGiven = options.rateCount >= 0;
    const QString unit = rateGiven ? options.rateUnit : QStringLiteral("second");
    recorder.SetTimeSampleRate(QString::number(rateGiven ? options.rateCount : kDefaultRateCount),
                               unit == QLatin1String("second"), unit == QLatin1String("minute"),
                               unit == QLatin1String("hour"), unit == QLatin1String("day"));
    const QStringList duration = options.durationParts.isEmpty()
                                     ? QStringList{QStringLiteral("0"), QStringLiteral("0"),
                                                   QStringLiteral("1"), QStringLiteral("0")}
                                     : options.durationParts;
    recorder.SetTimeDuration(duration[0], duration[1], duration[2], duration[3]);
}

// Prints why the recorder will not start on these settings; false when it will.
bool SettingsRefused(const CAcquisitionRecorder& recorder, std::FILE* err) {
    const QString problem = recorder.SettingsProblem();
    if (problem.isEmpty())
        return false;
    PrintMessage(err, problem);
    return true;
}

// A file that exists is replaced only when asked. A link to nowhere counts as existing:
// opening it would create the file it points to.
bool ExistingFileRefused(const CliOptions& options, std::FILE* err) {
    const QFileInfo info(options.outputPath);
    if (options.force || (!info.exists() && !info.isSymLink()))
        return false;
    PrintMessage(err, QStringLiteral("the file \"%1\" exists; give --force to replace it.")
                          .arg(options.outputPath));
    return true;
}

} // namespace

AcquisitionRunKind RecordRunKind(CMonitor& monitor) {
    return AcquisitionRunKindOf(RecordMeasureMode(monitor), monitor.GetHeadCategory());
}

int RunRecord(const CliOptions& options, std::FILE* out, std::FILE* err) {
    // The last reading, for the recorder's thread to sample in a time-based run.
    std::mutex lastMutex;
    std::optional<Reading> lastReading;
    bool pulsesDone = false;    // AddPulse saw the run's last pulse
    bool recorderEnded = false; // the recorder announced the end of the run
    CAcquisitionRecorder::StartResult start;

    // The connection before the recorder: the recorder's thread is joined before the event
    // loop that its end is posted to goes away.
    CliConnection connection(out, err, options.transcript);
    CAcquisitionRecorder recorder([&] {
        std::lock_guard lock(lastMutex);
        return lastReading;
    });
    // From the recorder's thread: the run is stopped on this one, once the loop has quit.
    recorder.SetEndedHandler([&](std::uint64_t run) {
        QMetaObject::invokeMethod(
            &connection.Loop(),
            [&, run] {
                if (run != start.run)
                    return;
                recorderEnded = true;
                connection.Loop().quit();
            },
            Qt::QueuedConnection);
    });

    // What can be refused without the monitor is refused before connecting.
    if (options.RecordsByTime() || options.RecordsByPulse()) {
        ApplySettings(options, options.RecordsByPulse(), recorder);
        if (SettingsRefused(recorder, err))
            return kExitUsage;
    }
    if (ExistingFileRefused(options, err))
        return kExitUsage;

    const int code = connection.Connect(options.port);
    if (code != kExitOk || !connection.Session().IsMeasuring())
        return code;
    MonitorSession& session = connection.Session();
    if (const int applied = ApplyReadingOptions(options, connection, err); applied != kExitOk)
        return applied;

    // The window's rule: a mode records by time, by pulse, or not at all.
    const int mode = RecordMeasureMode(session.Monitor());
    const AcquisitionRunKind kind = RecordRunKind(session.Monitor());
    if (kind == AcquisitionRunKind::None) {
        PrintMessage(err, NoRunKindMessage(mode, session.Monitor().GetHeadCategory()));
        session.CloseLink();
        return kExitUsage;
    }
    const bool pulseBased = kind == AcquisitionRunKind::PulseBased;
    if (pulseBased && options.RecordsByTime()) {
        PrintMessage(err, (mode == MeasureMode::MovingAverage
                               ? QStringLiteral("the monitor averages pulses on this head")
                               : QStringLiteral("the monitor measures energy")) +
                              QStringLiteral(", one reading per pulse: record by pulse (--every, "
                                             "--pulses), not by time (--rate, --duration)."));
        session.CloseLink();
        return kExitUsage;
    }
    if (!pulseBased && options.RecordsByPulse()) {
        PrintMessage(err, QStringLiteral("the monitor measures power, a stream without pulses: "
                                         "record by time (--rate, --duration), not by pulse "
                                         "(--every, --pulses)."));
        session.CloseLink();
        return kExitUsage;
    }
    ApplySettings(options, pulseBased, recorder);
    int wavelength = 0, wavelengthMin = 0, wavelengthMax = 0;
    session.Monitor().GetWavelengthInfo(wavelength, wavelengthMin, wavelengthMax);
    recorder.SetUnitAndWavelength(
        wavelength > 0 ? QString::number(wavelength) : QStringLiteral("0"), mode);
    if (SettingsRefused(recorder, err)) {
        session.CloseLink();
        return kExitUsage;
    }

    // Every reading goes in as the window's recorder takes it (over range as "OUT"): each
    // one counts a pulse of a pulse-based run; a time-based run samples the latest, and only
    // while the monitor sends.
    IdleWatch idle(connection, options.idleSeconds);
    // The run goes on in the same file while the monitor is away: a time-based one writes no
    // reading from before the loss for a sample due after it (the times show the gap); a
    // pulse-based one counts on with the first pulse after the return.
    WaitForLostMonitor(options, connection, err)
        .SetHandlers(
            [&](std::int64_t lostAtSteadyMs) {
                idle.Stop();
                recorder.MarkMonitorLost(lostAtSteadyMs);
            },
            [&] {
                recorder.MarkMonitorBack(SystemClock().SteadyMs());
                idle.Restart();
            });
    const auto onReading = [&](const Reading& reading) {
        if (!connection.TakesReadings())
            return;
        idle.Restart();
        if (pulseBased) {
            if (!pulsesDone && recorder.AddPulse(reading)) {
                pulsesDone = true;
                connection.Loop().quit();
            }
            return;
        }
        std::lock_guard lock(lastMutex);
        lastReading = reading;
    };
    QObject readings; // declared last, so the handler is gone before what it uses
    QObject::connect(&session, &MonitorSession::typedReadingReceived, &readings, onReading);
    idle.Restart();

    // A time-based run starts with the first reading, so that no line is without one.
    if (!pulseBased) {
        const QMetaObject::Connection first = QObject::connect(
            &session, &MonitorSession::readingReceived, &connection.Loop(), &QEventLoop::quit);
        connection.Wait();
        QObject::disconnect(first);
        if (connection.Failure() != kExitOk)
            return connection.Failure();
    }
    if (CliInterrupted()) {
        idle.Stop();
        session.CloseLink();
        return kExitOk;
    }
    // The file may have appeared while connecting.
    if (ExistingFileRefused(options, err)) {
        idle.Stop();
        session.CloseLink();
        return kExitUsage;
    }

    start = recorder.StartAcquisition(session.Monitor().GetHeadName(),
                                      session.Monitor().GetHeadSerialNumber());
    if (!start.started) {
        idle.Stop();
        PrintMessage(err, start.failure);
        session.CloseLink();
        return kExitRecordFailed;
    }
    connection.Wait();
    idle.Stop();
    const AcquisitionOutcome outcome = recorder.Stop(start.run);

    const int failure = connection.Failure();
    if (failure == kExitOk)
        session.CloseLink();
    QString ended = QStringLiteral("interrupted");
    if (failure != kExitOk || !outcome.failure.isEmpty())
        ended = QStringLiteral("failure");
    else if (pulsesDone || recorderEnded)
        ended = pulseBased ? QStringLiteral("pulses") : QStringLiteral("duration");
    PrintLine(out, QStringLiteral("file: ") + options.outputPath);
    PrintLine(out, QStringLiteral("samples: %1").arg(outcome.samples));
    if (outcome.skipped > 0)
        PrintLine(out, QStringLiteral("skipped: %1").arg(outcome.skipped));
    PrintLine(out, QStringLiteral("ended: ") + ended);
    FlushOutput(out); // the lines come before the recorder's message
    if (!outcome.note.isEmpty())
        PrintMessage(err, outcome.note);
    if (!outcome.failure.isEmpty()) {
        PrintMessage(err, outcome.failure);
        return kExitRecordFailed;
    }
    return failure;
}
