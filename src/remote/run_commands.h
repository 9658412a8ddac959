// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class InstrumentRuns;
class ScpiErrorQueue;
struct ScpiRequest;

// The link's and the runs' requests, handed to the program's InstrumentRuns:
//  - SYSTem:CONNect ON|OFF, SYSTem:CONNect?
//  - CALCulate:STATistics:STARt, :STOP, CALCulate:STATistics?
//  - ACQuire:FILE "path", ACQuire:RATE n[,SECond|MINute|HOUR|DAY], ACQuire:DURation n (each
//    with its query), ACQuire:STARt, ACQuire:STOP, ACQuire:STATe?
class RunCommands {
public:
    // `runs` may be null (a program without runs): every such request is then refused.
    explicit RunCommands(InstrumentRuns* runs) : runs_(runs) {}

    // False when `request` is none of these. Otherwise the answer of a query, or empty (a
    // command, or a request that failed with its error queued).
    bool Execute(const ScpiRequest& request, ScpiErrorQueue& errors, QString& answer) const;

private:
    QString Connect(const ScpiRequest& request, ScpiErrorQueue& errors) const;
    QString Statistics(const ScpiRequest& request, ScpiErrorQueue& errors) const;
    QString Acquisition(const ScpiRequest& request, ScpiErrorQueue& errors) const;

    InstrumentRuns* runs_;
};

// A string as SCPI answers it: in double quotes, a quote inside doubled.
QString ScpiQuoted(const QString& text);
