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
    kExitReportFailed = 8, // stats: the statistics were printed, the report not written
};

struct CliOptions {
    QString command;         // scan, info, stream or stats
    QString port;            // empty: scan for the monitor
    long long count = -1;    // stream, stats: stop after this many readings
    double seconds = -1;     // stream, stats: stop after this time
    double idleSeconds = 10; // stream, stats: give up after this long without a reading; 0: never
    bool turbo = false;
    int scale = -1; // stream, stats: fixed scale index; -1: the head's highest in turbo, else none
    QString reportPath; // stats: append the statistics report to this file; empty: none
};

// Parses the arguments after the program name; on failure returns false with a message.
bool ParseCliOptions(const QStringList& args, CliOptions& options, QString& error);

QString CliUsage();
