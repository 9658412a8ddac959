// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "reading_commands.h"
#include "run_commands.h"

class InstrumentContext;
class InstrumentRuns;
class MeasurementSettings;
class ReadingFeed;
class ScpiErrorQueue;
struct RemoteClient;
struct ScpiRequest;

// The instrument server's commands: one request line in, the answer line of a query out.
// Settings go through MeasurementSettings, as the window's controls do, so a script meets
// the same limits and refusals as the user; what goes wrong is pushed onto the error queue
// of the client that sent the line (each client has its own), for SYSTem:ERRor? to hand out.
// The readings come from the feed the program fills (ReadingCommands).
//
// Lives on the UI thread with the settings. A mode change waits there for the monitor's new
// status (about two seconds) before Execute returns.
class InstrumentCommands {
public:
    // `runs` (the link, statistics and acquisitions) may be null: those requests are refused.
    InstrumentCommands(MeasurementSettings& settings, const InstrumentContext& context,
                       ReadingFeed& feed, InstrumentRuns* runs = nullptr);

    // The answer of a query (without a line end), or empty for a command, for a request
    // that failed, and for a READ? left waiting (client.read.waiting).
    QString Execute(const QString& line, RemoteClient& client);
    // A waiting READ?'s answer once its reading has come; empty while it waits.
    QString FinishRead(RemoteClient& client) const { return readings_.FinishRead(client); }

private:
    // *IDN?, *CLS and SYSTem:ERRor?; false when `request` is none of them.
    bool ExecuteSystem(const ScpiRequest& request, ScpiErrorQueue& errors, QString& answer) const;
    QString Identity() const;

    MeasurementSettings& settings_;
    const InstrumentContext& context_;
    ReadingCommands readings_;
    RunCommands runs_;
};
