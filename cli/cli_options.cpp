#include "cli_options.h"

QString CliUsage() {
    return QStringLiteral(
        "usage: lumetra-cli scan\n"
        "       lumetra-cli info [--port PATH]\n"
        "       lumetra-cli stream [--port PATH] [--count N | --seconds S] [--idle S] [--turbo]\n"
        "                          [--scale INDEX]\n"
        "       lumetra-cli stats [--port PATH] [--count N | --seconds S] [--idle S] [--turbo]\n"
        "                         [--scale INDEX] [--report FILE]\n"
        "\n"
        "  scan     probe every serial port; the port with a monitor is marked with *\n"
        "  info     connect, print the monitor's and the head's data as key: value lines\n"
        "  stream   connect and print one reading per line until the count, the time or Ctrl-C;\n"
        "           a reading over range prints as OUT\n"
        "  stats    connect, take readings until the count, the time or Ctrl-C, and print their\n"
        "           statistics as key: value lines (power heads in W, energy heads in J with\n"
        "           the repetition rate and the average power); a value that is no reading\n"
        "           prints as OUT\n"
        "\n"
        "  --port PATH     the monitor's serial port (default: scan for it; when none answers,\n"
        "                  each port that could not be opened is listed with the reason)\n"
        "  --count N       stop after N readings (stats: N pulses of an energy head; 1 or more)\n"
        "  --seconds S     stop after S seconds (stats: more than 0)\n"
        "  --idle S        give up (exit 5) when no reading arrives for S seconds\n"
        "                  (default 10; 0 waits for ever, e.g. for a rarely pulsed laser)\n"
        "  --turbo         two-byte sample stream; readings are scaled to --scale\n"
        "  --scale INDEX   fixed range by scale index 0..41 (default in turbo: the head's "
        "highest)\n"
        "  --report FILE   stats: append the statistics report to FILE (created if needed)\n"
        "Ports in LUMETRA_PORTS (colon-separated) are scanned first.\n"
        "Exit codes: 0 done, 2 usage, 3 no monitor found, 4 port cannot be opened, 5 time-out,\n"
        "6 monitor lost, 7 no head on the monitor, 8 the statistics report could not be\n"
        "written.\n");
}

bool ParseCliOptions(const QStringList& args, CliOptions& options, QString& error) {
    if (args.isEmpty()) {
        error = QStringLiteral("no command given");
        return false;
    }
    options.command = args[0];
    if (options.command != QLatin1String("scan") && options.command != QLatin1String("info") &&
        options.command != QLatin1String("stream") && options.command != QLatin1String("stats")) {
        error = QStringLiteral("unknown command '%1'").arg(options.command);
        return false;
    }
    // stats streams as stream does, and takes its options; a run of statistics needs at
    // least one reading, and a time that is not over at once.
    const bool stats = options.command == QLatin1String("stats");
    const bool takesReadings = options.command == QLatin1String("stream") || stats;
    const bool takesPort = options.command != QLatin1String("scan");
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        // A numeric option: its value parsed and checked, or a message naming what it takes.
        auto number = [&](auto parse, auto valid, const char* what, auto& out) {
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            const auto parsed = parse(text, &ok);
            if (!ok || !valid(parsed)) {
                error = QStringLiteral("%1 takes %2, not '%3'").arg(arg, QLatin1String(what), text);
                return false;
            }
            out = parsed;
            return true;
        };
        if (arg == QLatin1String("--port") && takesPort) {
            if (!value(options.port))
                return false;
        } else if (arg == QLatin1String("--count") && takesReadings) {
            if (!number([](const QString& t, bool* ok) { return t.toLongLong(ok); },
                        [&](long long n) { return n >= (stats ? 1 : 0); },
                        stats ? "a whole number of readings, 1 or more"
                              : "a whole number of readings",
                        options.count))
                return false;
        } else if (arg == QLatin1String("--seconds") && takesReadings) {
            if (!number([](const QString& t, bool* ok) { return t.toDouble(ok); },
                        [&](double s) { return (stats ? s > 0 : s >= 0) && s <= 1e6; },
                        "a positive number", options.seconds))
                return false;
        } else if (arg == QLatin1String("--idle") && takesReadings) {
            if (!number([](const QString& t, bool* ok) { return t.toDouble(ok); },
                        [](double s) { return s >= 0 && s <= 1e6; }, "a positive number of seconds",
                        options.idleSeconds))
                return false;
        } else if (arg == QLatin1String("--scale") && takesReadings) {
            if (!number([](const QString& t, bool* ok) { return t.toInt(ok); },
                        [](int n) { return n >= 0 && n <= 41; }, "a scale index 0 to 41",
                        options.scale))
                return false;
        } else if (arg == QLatin1String("--turbo") && takesReadings) {
            options.turbo = true;
        } else if (arg == QLatin1String("--report") && stats) {
            if (!value(options.reportPath))
                return false;
            if (options.reportPath.isEmpty()) {
                error = QStringLiteral("--report takes a file name, not ''");
                return false;
            }
        } else {
            error = QStringLiteral("unknown option '%1' for %2").arg(arg, options.command);
            return false;
        }
    }
    if (options.count >= 0 && options.seconds >= 0) {
        error = QStringLiteral("give either --count or --seconds, not both");
        return false;
    }
    return true;
}
