// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Exit codes of lumetra-cli, so scripts can tell the failures apart.
enum CliExit {
    kExitOk = 0,
    kExitUsage = 2,
    kExitNoMonitor = 3,
    kExitPortError = 4,
    kExitTimeout = 5,
    kExitDeviceLost = 6,
    kExitNoConnector = 7,
    kExitReportFailed = 8,    // stats: the statistics were printed, the report not written
    kExitRecordFailed = 9,    // record, convert: the file could not be created, or a write failed
    kExitDoctorProblems = 10, // doctor: a port cannot be opened, or there is no port
    kExitUnknownRange = 11,   // the monitor reports a range this program does not know
    kExitOutputFailed = 12,   // standard output could not be written (a closed pipe, a full disk)
};

struct CliOptions {
    QString command;         // scan, info, stream, stats, record, convert or doctor
    QString port;            // empty: scan for the monitor
    long long count = -1;    // stream, stats: stop after this many readings
    double seconds = -1;     // stream, stats: stop after this time
    double idleSeconds = 10; // stream, stats, record: give up after this long without a reading;
                             // 0: never
    // stream, stats, record: how long a lost monitor is waited for before the command ends;
    // 0: not at all, the loss ends the command
    double reconnectSeconds = 0;
    bool turbo = false;
    int scale = -1; // stream, stats, record: fixed scale index; -1: the head's highest in turbo,
                    // else none
    QString reportPath; // stats: append the statistics report to this file; empty: none
    // Global: the commands written to the monitor and its lines that are no reading go to
    // standard error as they happen.
    bool transcript = false;

    // record. A time-based run (--rate, --duration) or a pulse-based one (--every, --pulses);
    // with none of them given the monitor's measure mode decides.
    QString outputPath;            // the acquisition file
    long long rateCount = -1;      // --rate N/UNIT: N samples per unit; -1: not given
    QString rateUnit;              // second, minute, hour or day
    QStringList durationParts;     // --duration: days, hours, minutes, seconds; empty: not given
    long long everyPulses = -1;    // --every N: one line every N pulses; -1: not given
    long long durationPulses = -1; // --pulses N: the run's length in pulses; -1: not given
    bool timeStamps = false;
    bool force = false; // record, convert: an existing file is replaced

    // stream: the readings as CSV rows (the columns of convert's CSV) instead of one a line.
    bool csv = false;
    // convert: the acquisition file read; the CSV goes to outputPath, or standard output
    // when that is empty.
    QString inputPath;
    bool spreadsheet = false; // convert: the system locale's decimal separator

    bool RecordsByTime() const { return rateCount >= 0 || !durationParts.isEmpty(); }
    bool RecordsByPulse() const { return everyPulses >= 0 || durationPulses >= 0; }
};

// Parses the arguments after the program name; on failure returns false with a message.
bool ParseCliOptions(const QStringList& args, CliOptions& options, QString& error);

QString CliUsage();
