// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_commands.h"

#include <cmath>
#include <optional>

#include "instrument_runs.h"
#include "scpi_errors.h"
#include "scpi_parse.h"
#include "scpi_values.h"

namespace {

// Turns requests about the monitor link, the statistics and the acquisition into calls on
// InstrumentRuns, and its results into SCPI answers. Execute decides which group a header belongs
// to and refuses the request if there are no runs; the group's method then checks the query form,
// the parameter count and the values, in that order, before it calls the runs. A failure goes to
// the client's error queue and leaves the answer empty, so a command that worked and one that
// failed differ only in the queue.
const QString kNoRuns = QStringLiteral("This program runs no acquisition or statistics.");

using RateUnit = InstrumentRuns::RateUnit;

// One table serves both directions: `longForm` is matched against what a client types, `answer` is
// the short word sent back.
struct RateUnitWord {
    const char* longForm;
    RateUnit unit;
    const char* answer;
};
constexpr RateUnitWord kRateUnits[] = {
    {"SECond", RateUnit::Second, "SEC"},
    {"MINute", RateUnit::Minute, "MIN"},
    {"HOUR", RateUnit::Hour, "HOUR"},
    {"DAY", RateUnit::Day, "DAY"},
    {"PULSe", RateUnit::Pulse, "PULS"},
};

// Pushes what a step came to; true when it went through.
bool Report(const CommandResult& result, ScpiErrorQueue& errors) {
    // The code and reason of a refused step go to the client as the runs gave them; 0 is the only
    // code that counts as success.
    if (result.code != 0)
        errors.Push(result.code, result.reason);
    return result.code == 0;
}

// The request's parameter count is `wanted` (a range for the optional ones); false with the
// error queued otherwise.
bool ParametersFit(const ScpiRequest& request, qsizetype least, qsizetype most,
                   ScpiErrorQueue& errors) {
    if (request.parameters.size() < least) {
        errors.Push(ScpiError::MissingParameter);
        return false;
    }
    if (request.parameters.size() > most) {
        errors.Push(ScpiError::ParameterNotAllowed);
        return false;
    }
    return true;
}

} // namespace

QString ScpiQuoted(const QString& text) {
    QString quoted = text;
    // The inner quotes are doubled before the outer ones are added, or the outer ones would be
    // doubled as well: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool RunCommands::Execute(const ScpiRequest& request, ScpiErrorQueue& errors,
                          QString& answer) const {
    const bool connect = request.Matches(u"SYSTem:CONNect");
    const bool statistics = request.Matches(u"CALCulate:STATistics") ||
                            request.Matches(u"CALCulate:STATistics:STARt") ||
                            request.Matches(u"CALCulate:STATistics:STOP");
    // The first node alone claims the request, so an unknown header such as ACQ:FOO is reported as
    // undefined by Acquisition instead of being returned as not ours.
    const bool acquisition =
        !request.common && ScpiKeywordMatches(request.nodes.value(0), u"ACQuire");
    if (!connect && !statistics && !acquisition)
        return false;
    // Stands after the matching, so that other requests still return false without runs, and
    // before the group methods, which use runs_ without a test of their own.
    if (runs_ == nullptr) {
        errors.Push(ScpiError::SettingsConflict, kNoRuns);
        return true;
    }
    if (connect)
        answer = Connect(request, errors);
    else if (statistics)
        answer = Statistics(request, errors);
    else
        answer = Acquisition(request, errors);
    return true;
}

QString RunCommands::Connect(const ScpiRequest& request, ScpiErrorQueue& errors) const {
    if (request.query) {
        if (ParametersFit(request, 0, 0, errors))
            return ScpiBool(runs_->IsMonitorConnected());
        return {};
    }
    if (!ParametersFit(request, 1, 1, errors))
        return {};
    const std::optional<bool> on = ReadScpiBool(request.parameters.front());
    if (!on) {
        errors.Push(ScpiError::IllegalParameterValue, request.parameters.front().text);
        return {};
    }
    // Already as asked: nothing to do, and nothing wrong.
    if (*on == runs_->IsMonitorConnected())
        return {};
    Report(*on ? runs_->ConnectMonitor() : runs_->DisconnectMonitor(), errors);
    return {};
}

QString RunCommands::Statistics(const ScpiRequest& request, ScpiErrorQueue& errors) const {
    // The bare CALC:STAT has two nodes, STARt and STOP make three. The first must be a query and
    // the others must not, so one comparison refuses both wrong forms.
    const bool whole = request.nodes.size() == 2;
    if (request.query != whole) {
        // CALC:STAT is no command, CALC:STAT:STAR? no query.
        errors.Push(ScpiError::UndefinedHeader, request.nodes.join(u':'));
        return {};
    }
    if (!ParametersFit(request, 0, 0, errors))
        return {};
    if (whole)
        return runs_->StatisticsText();
    // Execute lets only STARt and STOP through as a third node, so whatever is not STARt here is
    // STOP.
    const bool start = ScpiKeywordMatches(request.nodes.value(2), u"STARt");
    Report(start ? runs_->StartStatistics() : runs_->StopStatistics(), errors);
    return {};
}

QString RunCommands::Acquisition(const ScpiRequest& request, ScpiErrorQueue& errors) const {
    const auto is = [&](QStringView longForm) { return request.Matches(longForm); };
    // This and the next lambda return an empty string, so that a branch can queue its error and
    // leave in one statement.
    const auto undefined = [&] {
        errors.Push(ScpiError::UndefinedHeader, request.nodes.join(u':'));
        return QString();
    };
    const auto unavailable = [&](const QString& what) {
        errors.Push(ScpiError::SettingsConflict,
                    QStringLiteral("The present measure mode has no %1.").arg(what));
        return QString();
    };

    if (is(u"ACQuire:STARt") || is(u"ACQuire:STOP")) {
        if (request.query)
            return undefined();
        if (ParametersFit(request, 0, 0, errors))
            Report(is(u"ACQuire:STARt") ? runs_->StartAcquisition() : runs_->StopAcquisition(),
                   errors);
        return {};
    }
    if (is(u"ACQuire:STATe")) {
        if (!request.query)
            return undefined();
        if (!ParametersFit(request, 0, 0, errors))
            return {};
        const InstrumentRuns::AcquisitionStatus status = runs_->AcquisitionState();
        return QStringLiteral("%1,%2,%3")
            .arg(ScpiBool(status.running), ScpiQuoted(status.file))
            .arg(status.samples);
    }
    if (is(u"ACQuire:FILE")) {
        if (request.query) {
            if (!ParametersFit(request, 0, 0, errors))
                return {};
            // No value means that the mode has no acquisition, which is an error; an empty name is
            // still a value and is answered as a pair of quotes.
            const std::optional<QString> file = runs_->AcquisitionFile();
            return file ? ScpiQuoted(*file) : unavailable(QStringLiteral("acquisition"));
        }
        if (!ParametersFit(request, 1, 1, errors))
            return {};
        const ScpiParameter& path = request.parameters.front();
        // The parser tells a quoted string from a bare word, so ACQ:FILE run1 arrives as a Word
        // and is refused with the hint.
        if (path.kind != ScpiParameter::Kind::String) {
            errors.Push(ScpiError::IllegalParameterValue,
                        QStringLiteral("the file name goes in quotes: ACQ:FILE \"name.acq\""));
            return {};
        }
        Report(runs_->SetAcquisitionFile(path.text), errors);
        return {};
    }
    if (is(u"ACQuire:RATE")) {
        if (request.query) {
            if (!ParametersFit(request, 0, 0, errors))
                return {};
            const std::optional<InstrumentRuns::Rate> rate = runs_->AcquisitionRate();
            if (!rate)
                return unavailable(QStringLiteral("acquisition"));
            // A count of 10 with RateUnit::Minute is answered as 10,MIN.
            for (const RateUnitWord& word : kRateUnits) {
                if (word.unit == rate->unit)
                    return QStringLiteral("%1,%2").arg(rate->count).arg(
                        QLatin1String(word.answer));
            }
            return {};
        }
        if (!ParametersFit(request, 1, 2, errors))
            return {};
        const std::optional<int> count = ReadScpiInteger(request.parameters.front());
        if (!count) {
            errors.Push(ScpiError::IllegalParameterValue, request.parameters.front().text);
            return {};
        }
        // Stays empty for ACQ:RATE 10 and is passed on that way, so the runs can tell an omitted
        // unit from a given one.
        std::optional<RateUnit> unit;
        if (request.parameters.size() == 2) {
            for (const RateUnitWord& word : kRateUnits) {
                if (IsScpiWord(request.parameters[1], QString::fromLatin1(word.longForm)))
                    unit = word.unit;
            }
            if (!unit) {
                errors.Push(ScpiError::IllegalParameterValue, request.parameters[1].text);
                return {};
            }
        }
        // The count's range is not tested here; if the runs refuse it, Report queues their reason.
        Report(runs_->SetAcquisitionRate(*count, unit), errors);
        return {};
    }
    if (is(u"ACQuire:DURation")) {
        if (request.query) {
            if (!ParametersFit(request, 0, 0, errors))
                return {};
            const std::optional<std::int64_t> duration = runs_->AcquisitionDuration();
            return duration ? QString::number(*duration)
                            : unavailable(QStringLiteral("acquisition"));
        }
        if (!ParametersFit(request, 1, 1, errors))
            return {};
        const ScpiParameter& amount = request.parameters.front();
        // Any notation will do if the value is whole: 1e3 passes as 1000, while 2.5 is an illegal
        // value.
        if (amount.kind != ScpiParameter::Kind::Number || amount.number != std::floor(amount.number)) {
            errors.Push(ScpiError::IllegalParameterValue, amount.text);
            return {};
        }
        // Must come before the cast, since converting a double that does not fit the integer type
        // is undefined. Whole numbers up to 1e12 are exact in a double. A 0 gets here and is
        // reported as out of range.
        if (!(amount.number >= 1 && amount.number <= 1e12)) {
            errors.Push(ScpiError::DataOutOfRange, amount.text);
            return {};
        }
        Report(runs_->SetAcquisitionDuration(static_cast<std::int64_t>(amount.number)), errors);
        return {};
    }
    // Reached by a bare ACQuire and by subcommands that no branch above took.
    return undefined();
}
