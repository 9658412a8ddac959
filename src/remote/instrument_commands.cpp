// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_commands.h"

#include <QCoreApplication>

#include "instrument_context.h"
#include "measurement_settings.h"
#include "remote_client.h"
#include "scpi_errors.h"
#include "scpi_parse.h"
#include "settings_commands.h"

namespace {

const QString kNotConnected = QStringLiteral("No monitor is connected.");

// A query takes no parameter and a command exactly one; false (and the error queued) when
// the request has another count.
bool ParameterCountFits(const ScpiRequest& request, ScpiErrorQueue& errors) {
    // With one exact count for each form, the table's handlers below need no count check of their
    // own: a query reaches them with no parameters, a command with one.
    const qsizetype wanted = request.query ? 0 : 1;
    if (request.parameters.size() < wanted) {
        errors.Push(ScpiError::MissingParameter);
        return false;
    }
    if (request.parameters.size() > wanted) {
        errors.Push(ScpiError::ParameterNotAllowed);
        return false;
    }
    return true;
}

} // namespace

InstrumentCommands::InstrumentCommands(MeasurementSettings& settings,
                                       const InstrumentContext& context, ReadingFeed& feed,
                                       InstrumentRuns* runs)
    : settings_(settings), context_(context), readings_(feed), runs_(runs) {}

// Offers the parsed line to ExecuteSystem, then readings_, then runs_, and last to the settings
// table. The first to return true ends the search, and `answer` is returned as that handler left
// it, so it stays empty for a command or a refused request.
QString InstrumentCommands::Execute(const QString& line, RemoteClient& client) {
    ScpiErrorQueue& errors = client.errors;
    const ScpiRequest request = ParseScpiLine(line);
    // A blank line is no error: nothing is queued and nothing is answered.
    if (request.status == ScpiRequest::Status::Empty)
        return {};
    if (request.status == ScpiRequest::Status::Malformed) {
        errors.Push(ScpiError::CommandError, request.problem);
        return {};
    }
    QString answer;
    if (ExecuteSystem(request, errors, answer))
        return answer;
    // Takes the whole client, not just its error queue, because a READ? may be left waiting in
    // client.read.
    if (readings_.Execute(request, settings_.IsConnected(), client, answer))
        return answer;
    if (runs_.Execute(request, errors, answer))
        return answer;

    for (const SettingsCommand& command : SettingsCommands()) {
        if (!request.Matches(QString::fromLatin1(command.header)))
            continue;
        // Checked before the connection, so a wrong parameter count is reported as such even while
        // no monitor is connected.
        if (!ParameterCountFits(request, errors))
            return {};
        // Nothing is known of the settings, nor can any be changed, without a monitor.
        if (!settings_.IsConnected()) {
            errors.Push(ScpiError::SettingsConflict, kNotConnected);
            return {};
        }
        if (request.query)
            return command.query(settings_.State());
        // front() is valid here because ParameterCountFits let a command through only with exactly
        // one parameter.
        const CommandResult result = command.set(settings_, request.parameters.front());
        if (result.code != 0)
            errors.Push(result.code, result.reason);
        return {};
    }
    // No handler and no table entry matched. The header is put back together for the message:
    // nodes "A" and "B" give "A:B".
    errors.Push(ScpiError::UndefinedHeader, request.nodes.join(u':'));
    return {};
}

// True means the request was one of these three, even if it was then refused for a parameter, so
// Execute stops looking.
bool InstrumentCommands::ExecuteSystem(const ScpiRequest& request, ScpiErrorQueue& errors,
                                       QString& answer) const {
    // The query flag is part of the match: *IDN without its question mark is not taken here and
    // goes on to the later handlers.
    const bool identity = request.query && request.Matches(u"*IDN");
    const bool clear = !request.query && request.Matches(u"*CLS");
    const bool error = request.query && request.Matches(u"SYSTem:ERRor");
    if (!identity && !clear && !error)
        return false;
    if (!request.parameters.isEmpty()) {
        errors.Push(ScpiError::ParameterNotAllowed);
        return true;
    }
    if (identity)
        answer = Identity();
    else if (clear)
        errors.Clear();
    else
        answer = errors.PopAnswer();
    return true;
}

// Joins four fields with commas. A connected monitor's model goes into the second field after the
// program's name, so the field count stays the same with or without it.
QString InstrumentCommands::Identity() const {
    // The maker, the program and its version are the application's own (main.cpp names them).
    QString product = QCoreApplication::applicationName();
    const QString model = context_.MonitorModel();
    if (!model.isEmpty())
        product += u' ' + model;
    QString serial = context_.HeadSerial();
    if (serial.isEmpty())
        serial = QStringLiteral("0"); // what SCPI answers for a serial number not known
    // One arg() call with all four values fills the places in a single pass, so a percent sign and
    // digit inside a model or serial is not taken for a placeholder.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QCoreApplication::organizationName(), product, serial,
             QCoreApplication::applicationVersion());
}
