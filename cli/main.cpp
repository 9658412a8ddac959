// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include <QCoreApplication>

#include "cli_commands.h"
#include "lumetra_identity.h"
#include "port_access.h"

// Turns the command line into one exit code: help and version are answered here, anything else
// goes through ParseCliOptions, and only options that parse reach RunCliCommand, whose result the
// process returns.
int main(int argc, char** argv) {
    // A window that finds the port held names this program, whatever its file is called.
    NameThisProcess(kCliProcessName);
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(qPrintable(CliUsage()), stdout);
        std::printf("Report problems at %s\n", lumetra_identity::kBugTracker);
        return kExitOk;
    }
    // Matches only as the sole argument; beside anything else it goes on to ParseCliOptions,
    // whereas --help wins wherever it stands.
    if (args == QStringList{QStringLiteral("--version")}) {
        std::printf("lumetra-cli %s\n", lumetra_identity::kVersion);
        return kExitOk;
    }
    CliOptions options;
    QString error;
    if (!ParseCliOptions(args, options, error)) {
        std::fprintf(stderr, "lumetra-cli: %s\n%s", qPrintable(error), qPrintable(CliUsage()));
        return kExitUsage;
    }
    return RunCliCommand(options, stdout, stderr);
}
