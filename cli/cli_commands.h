#pragma once

#include <cstdio>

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
};

struct CliOptions {
    QString command;     // scan, info or stream
    QString port;        // empty: scan for the monitor
    long long count = -1; // stream: stop after this many readings
    double seconds = -1;  // stream: stop after this time
    bool turbo = false;
    int scale = -1;      // stream: fixed scale index; -1: the head's highest in turbo, else none
};

// Parses the arguments after the program name; on failure returns false with a message.
bool ParseCliOptions(const QStringList& args, CliOptions& options, QString& error);

QString CliUsage();

// Runs one command; needs a QCoreApplication. Readings and key: value lines go to `out`,
// messages to `err`.
int RunCliCommand(const CliOptions& options, std::FILE* out, std::FILE* err);
