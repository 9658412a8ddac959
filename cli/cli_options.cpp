// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_options.h"

namespace {

// Digits only, as a whole number that fits: "1000", not "+5", "1e3" or " 7".
long long WholeNumber(const QString& text, bool* ok) {
    *ok = false;
    // Eighteen digits fit: the largest, 999999999999999999, is below the long long limit of about
    // 9.2e18. `ok` is already false here, so the 0 returned on these early exits is no value.
    if (text.isEmpty() || text.size() > 18)
        return 0;
    // toLongLong alone would take a sign or spaces around the number, so each character is
    // compared with the plain digits first.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return text.toLongLong(ok);
}

// The range check that --every and --pulses hand to the `number` helper, next to WholeNumber as
// the parser.
bool AtLeastOne(long long n) {
    return n >= 1;
}

// "N/second", "N/minute", "N/hour" or "N/day" with N >= 1. Whether the rate is one the
// recorder takes (10 a second at most) is the recorder's to say.
bool ParseRate(const QString& text, CliOptions& options) {
    // Splits at the first slash: "10/second" gives 10 and "second". With a second slash, the rest
    // ends up in the unit and is refused as unknown.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    bool ok = false;
    const long long count = WholeNumber(text.left(slash), &ok);
    const QString unit = text.mid(slash + 1);
    const QStringList units = {QStringLiteral("second"), QStringLiteral("minute"),
                               QStringLiteral("hour"), QStringLiteral("day")};
    // Units must match exactly, in lower case and in the singular: "2/minute" passes, "2/minutes"
    // and "2/Minute" do not. An empty count, as in "/hour", fails in WholeNumber.
    if (!ok || count < 1 || !units.contains(unit))
        return false;
    // Written only after both halves have passed, so a refused text leaves the earlier rate as it
    // was.
    options.rateCount = count;
    options.rateUnit = unit;
    return true;
}

// "DD:HH:MM:SS", each part a whole number (kept as typed: "0:0:90:0" is 90 minutes), or
// plain seconds, split into days, hours, minutes and seconds for the file's header. The
// total is 1 second to 366 days, the longest run the recorder takes.
bool ParseDuration(const QString& text, CliOptions& options) {
    // 366 days are 31622400 seconds.
    constexpr long long kMaxSeconds = 366LL * 24 * 3600;
    const QStringList parts = text.split(QLatin1Char(':'));
    // Two or three parts are refused rather than guessed at: "1:30" could mean minutes and seconds
    // or hours and minutes.
    if (parts.size() != 1 && parts.size() != 4)
        return false;
    long long values[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        values[i] = WholeNumber(parts[i], &ok);
        // The limit on each part keeps the total below from overflowing: four parts of 31622400
        // add up to about 2.8e12, while an 18-digit count of days times 86400 would not fit. An
        // empty part, as in "1::0:0", is refused by WholeNumber.
        if (!ok || values[i] > kMaxSeconds)
            return false;
    }
    if (parts.size() == 1) {
        const long long seconds = values[0];
        if (seconds < 1 || seconds > kMaxSeconds)
            return false;
        // Each unit is the quotient with the larger units taken out by the remainder. 90061 gives
        // 1, 1, 1 and 1 (86400 + 3600 + 60 + 1); 90 gives 0, 0, 1 and 30.
        options.durationParts = {QString::number(seconds / 86400),
                                 QString::number(seconds / 3600 % 24),
                                 QString::number(seconds / 60 % 60), QString::number(seconds % 60)};
        return true;
    }
    // Works from days down to seconds: "0:1:30:0" is ((0 * 24 + 1) * 60 + 30) * 60 + 0 = 5400.
    const long long total = ((values[0] * 24 + values[1]) * 60 + values[2]) * 60 + values[3];
    // The limits apply to the total, not to the usual size of each part: "0:0:90:0" passes with
    // 5400, while "366:0:0:1" is one second too long and "0:0:0:0" too short.
    if (total < 1 || total > kMaxSeconds)
        return false;
    options.durationParts = parts;
    return true;
}

} // namespace

// The ranges, defaults and exit codes in this text are written out by hand, not taken from the
// constants. A change to a check in ParseCliOptions, or to a code, has to be made here as well.
QString CliUsage() {
    return QStringLiteral(
        "usage: lumetra-cli scan\n"
        "       lumetra-cli info [--port PATH]\n"
        "       lumetra-cli stream [--port PATH] [--count N | --seconds S] [--idle S] [--turbo]\n"
        "                          [--scale INDEX] [--reconnect S]\n"
        "       lumetra-cli stats [--port PATH] [--count N | --seconds S] [--idle S] [--turbo]\n"
        "                         [--scale INDEX] [--report FILE] [--reconnect S]\n"
        "       lumetra-cli record --output FILE [--port PATH] [--idle S] [--turbo]\n"
        "                          [--scale INDEX] [--rate N/UNIT] [--duration D] [--every N]\n"
        "                          [--pulses N] [--time-stamps] [--force] [--reconnect S]\n"
        "       lumetra-cli convert FILE.acq [-o FILE.csv] [--spreadsheet] [--force]\n"
        "       lumetra-cli doctor\n"
        "       lumetra-cli --version | --help\n"
        "Any command also takes --transcript.\n"
        "\n"
        "  scan     probe every serial port; the port with a monitor is marked with *\n"
        "  info     connect, print the monitor's and the head's data as key: value lines\n"
        "  stream   connect and print one reading per line until the count, the time or Ctrl-C;\n"
        "           a reading over range prints as OUT\n"
        "  stats    connect, take readings until the count, the time or Ctrl-C, and print their\n"
        "           statistics as key: value lines (power heads in W, energy heads in J with\n"
        "           the repetition rate and the average power); a value that is no reading\n"
        "           prints as OUT\n"
        "  record   connect and write the readings to an acquisition file (.acq) until the run's\n"
        "           duration or pulses are done, or Ctrl-C; then print file, samples and ended\n"
        "           (duration, pulses, interrupted or failure) as key: value lines. By time\n"
        "           (--rate, --duration) or by pulse (--every, --pulses), as the measure mode\n"
        "           records in the window: power by time, energy by pulse; average power and\n"
        "           dBm record nothing\n"
        "  convert  turn an acquisition file (.acq) into CSV (RFC 4180, UTF-8): its header as\n"
        "           leading # lines, then time-based time_utc (with time stamps only, in UTC),\n"
        "           elapsed_s, value_W|value_J|value_dBm, over_range, or pulse-based pulse,\n"
        "           time_utc, value_J, over_range; an over-range value is empty with\n"
        "           over_range 1; a statistics report becomes trailing # lines. A damaged\n"
        "           file is named with its line (exit 2) and leaves no CSV file behind\n"
        "  doctor   for every serial port: what it is, its owner, group and mode, whether\n"
        "           this user may read and write it, which programs hold it, whether it opens\n"
        "           and, when not, why and what to do; then this user's groups, whether the\n"
        "           udev rule is installed and whether ModemManager runs\n"
        "\n"
        "  --port PATH     the monitor's serial port (default: scan for it; when none answers,\n"
        "                  each port that could not be opened is listed with the reason)\n"
        "  --count N       stop after N readings (stats: N pulses of an energy head; 1 or more)\n"
        "  --seconds S     stop after S seconds (stats: more than 0)\n"
        "  --idle S        give up (exit 5) when no reading arrives for S seconds\n"
        "                  (default 10; 0 waits for ever, e.g. for a rarely pulsed laser)\n"
        "  --reconnect S   when the monitor is lost (its port gone, or silent for --idle), wait\n"
        "                  up to S seconds for the same monitor to come back at the same port,\n"
        "                  set it up again and go on: stream prints on, stats leaves the gap\n"
        "                  out, record goes on in the same file (default 0: the loss ends the\n"
        "                  command, exit 6 or 5)\n"
        "  --turbo         two-byte sample stream; readings are scaled to --scale\n"
        "  --scale INDEX   fixed range by scale index 0..41 (default in turbo: the head's "
        "highest)\n"
        "  --report FILE   stats: append the statistics report to FILE (created if needed)\n"
        "  --output FILE   record: the acquisition file; one that exists only with --force\n"
        "  --force         record: replace the file when it exists\n"
        "  --rate N/UNIT   record: N samples per second, minute, hour or day, at most 10 a\n"
        "                  second (default 10/second)\n"
        "  --duration D    record: DD:HH:MM:SS or seconds, 1 s to 366 days (default 0:0:1:0)\n"
        "  --every N       record: one line every N pulses (default 1)\n"
        "  --pulses N      record: the run's length in pulses (default 1000)\n"
        "  --csv           stream: CSV rows with a header (time_utc, elapsed_s, the value,\n"
        "                  over_range; energy heads: pulse, time_utc, value_J, over_range)\n"
        "  -o, --output FILE  convert: the CSV file (default: standard output); one that\n"
        "                  exists only with --force\n"
        "  --spreadsheet   convert: numbers with this system locale's decimal separator,\n"
        "                  fields separated by ; where that is a comma, and a byte order mark\n"
        "  --time-stamps   record: each line starts with the time of day and the date\n"
        "  --transcript    print on standard error, as they happen, the commands written to\n"
        "                  the monitor and the lines it sends that are no reading (its\n"
        "                  identification, status dump, error texts, noise), one line each:\n"
        "                  time, 'to monitor' or 'from monitor', text\n"
        "Ports in LUMETRA_PORTS (colon-separated) are scanned first.\n"
        "Exit codes: 0 done, 2 usage (convert: the acquisition file cannot be read or is\n"
        "damaged), 3 no monitor found, 4 port cannot be opened, 5 time-out, 6 monitor lost,\n"
        "7 no head on the monitor, 8 the statistics report could not be written, 9 the\n"
        "acquisition file (convert: the CSV file) could not be created or written, 10 doctor:\n"
        "a port cannot be opened, or there is no serial port, 11 the monitor reports a range\n"
        "this program does not know, 12 standard output could not be written (the program\n"
        "reading it has ended, a full disk).\n");
}

// Takes the global option out, checks the command, then goes through the rest in one chain where
// each option is tested together with the commands that take it. Rules between options come after
// the loop, so the order in which they were typed does not matter. On false, `error` holds the
// message and `options` may be partly filled, so it is not to be used.
bool ParseCliOptions(const QStringList& givenArgs, CliOptions& options, QString& error) {
    // The global option may stand anywhere, before the command too.
    QStringList args = givenArgs;
    // removeAll takes out each occurrence and returns how many there were, so giving it twice does
    // no harm. As it is gone before values are read, it cannot be taken for another option's
    // value.
    options.transcript = args.removeAll(QStringLiteral("--transcript")) > 0;
    // Also the case when --transcript was the sole argument.
    if (args.isEmpty()) {
        error = QStringLiteral("no command given");
        return false;
    }
    options.command = args[0];
    // RunCliCommand treats a name it does not know as stream, so this list is what keeps a
    // mistyped command from opening a port. A new command needs its name here and a branch there.
    if (options.command != QLatin1String("scan") && options.command != QLatin1String("info") &&
        options.command != QLatin1String("stream") && options.command != QLatin1String("stats") &&
        options.command != QLatin1String("record") && options.command != QLatin1String("convert") &&
        options.command != QLatin1String("doctor")) {
        error = QStringLiteral("unknown command '%1'").arg(options.command);
        return false;
    }
    // stats streams as stream does, and takes its options; a run of statistics needs at
    // least one reading, and a time that is not over at once. record streams too, but its
    // run is bounded by its own options.
    const bool stats = options.command == QLatin1String("stats");
    const bool record = options.command == QLatin1String("record");
    const bool takesReadings = options.command == QLatin1String("stream") || stats;
    // stream, stats and record share the options that shape a connection's readings (--idle,
    // --turbo, --scale, --reconnect); --count and --seconds go with `takesReadings` and so leave
    // record out.
    const bool streams = takesReadings || record;
    const bool convert = options.command == QLatin1String("convert");
    const bool stream = options.command == QLatin1String("stream");
    // Leaves info, stream, stats and record: scan and doctor look at all ports, and convert works
    // on a file.
    const bool takesPort = options.command != QLatin1String("scan") &&
                           options.command != QLatin1String("doctor") && !convert;
    // Starts at 1, after the command. `value` moves `i` on to the argument it takes, so the next
    // turn begins behind it.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option where the value should be is a value forgotten, not a strange value.
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            // Just a double dash counts as an option. "--count -5" gets through here and is
            // refused by the range check, with a message that says what --count takes.
            if (args[i + 1].startsWith(QLatin1String("--"))) {
                error =
                    QStringLiteral("%1 needs a value, not the option '%2'").arg(arg, args[i + 1]);
                return false;
            }
            // `arg` refers to the list's element, not to the index, so messages made after this
            // step still name the option and not its value.
            out = args[++i];
            return true;
        };
        // A numeric option: its value parsed and checked, or a message naming what it takes.
        auto number = [&](auto parse, auto valid, const char* what, auto& out) {
            // `parse` turns the text into a number and reports through `ok`; `valid` then checks
            // the range, and is not asked when parsing failed. The type of the result follows from
            // `parse`, which lets one helper serve int, long long and double.
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            const auto parsed = parse(text, &ok);
            if (!ok || !valid(parsed)) {
                error = QStringLiteral("%1 takes %2, not '%3'").arg(arg, QLatin1String(what), text);
                return false;
            }
            // Reached after both checks, so a refused value does not overwrite the field.
            out = parsed;
            return true;
        };
        // For a command without a port the test fails, and the option falls through to the last
        // branch as unknown. The other options below are tied to their commands in the same way.
        if (arg == QLatin1String("--port") && takesPort) {
            if (!value(options.port))
                return false;
            if (options.port.isEmpty()) { // it would scan instead
                error = QStringLiteral("--port takes the path of a serial port, not ''");
                return false;
            }
        } else if (arg == QLatin1String("--count") && takesReadings) {
            // stream accepts 0, which RunStream turns into a connection without a wait for
            // readings; stats needs 1 or more. The parser itself takes a minus sign, so the range
            // check is what refuses "-5".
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
        } else if (arg == QLatin1String("--idle") && streams) {
            // 0 is a valid value and turns the idle watch off. The upper limit serves the same
            // purpose as for --seconds, as IdleWatch also converts to int milliseconds.
            if (!number([](const QString& t, bool* ok) { return t.toDouble(ok); },
                        [](double s) { return s >= 0 && s <= 1e6; }, "a positive number of seconds",
                        options.idleSeconds))
                return false;
        } else if (arg == QLatin1String("--reconnect") && streams) {
            // 0 is accepted and means that a lost monitor is not waited for.
            if (!number([](const QString& t, bool* ok) { return t.toDouble(ok); },
                        [](double s) { return s >= 0 && s <= 1e6; },
                        "a number of seconds, 0 or more", options.reconnectSeconds))
                return false;
        } else if (arg == QLatin1String("--scale") && streams) {
            // A first check against the whole index range; ApplyReadingOptions checks again
            // against the head that is attached.
            if (!number([](const QString& t, bool* ok) { return t.toInt(ok); },
                        [](int n) { return n >= 0 && n <= 41; }, "a scale index 0 to 41",
                        options.scale))
                return false;
        } else if (arg == QLatin1String("--turbo") && streams) {
            options.turbo = true;
        } else if (arg == QLatin1String("--report") && stats) {
            if (!value(options.reportPath))
                return false;
            // `value` lets an empty argument through, as a shell passes for "$NAME" when the
            // variable is unset, so file names are checked for it here.
            if (options.reportPath.isEmpty()) {
                error = QStringLiteral("--report takes a file name, not ''");
                return false;
            }
        } else if (convert && !arg.startsWith(QLatin1Char('-')) && options.inputPath.isEmpty()) {
            // The first argument without a leading dash is the file to read. A second one finds
            // the path taken and ends as an unknown option.
            options.inputPath = arg;
        } else if ((arg == QLatin1String("--output") || arg == QLatin1String("-o")) &&
                   (record || convert)) {
            // Both spellings work for record and for convert; the message below names the long one
            // in either case.
            if (!value(options.outputPath))
                return false;
            if (options.outputPath.isEmpty()) {
                error = QStringLiteral("--output takes a file name, not ''");
                return false;
            }
        } else if (arg == QLatin1String("--spreadsheet") && convert) {
            options.spreadsheet = true;
        } else if (arg == QLatin1String("--csv") && stream) {
            // Tied to stream alone: with stats or record it is reported as unknown.
            options.csv = true;
        } else if (arg == QLatin1String("--force") && (record || convert)) {
            options.force = true;
        } else if (arg == QLatin1String("--time-stamps") && record) {
            options.timeStamps = true;
        } else if (arg == QLatin1String("--rate") && record) {
            QString text;
            if (!value(text))
                return false;
            // ParseRate checks the form and says nothing about the highest rate, so "50/second"
            // passes here and is left to the recorder.
            if (!ParseRate(text, options)) {
                error = QStringLiteral("--rate takes a count per second, minute, hour or day "
                                       "(10/second, 2/minute), not '%1'")
                            .arg(text);
                return false;
            }
        } else if (arg == QLatin1String("--duration") && record) {
            QString text;
            if (!value(text))
                return false;
            // The text is read into a local first and named in the message; the duration parts
            // change only when ParseDuration accepts it.
            if (!ParseDuration(text, options)) {
                error = QStringLiteral("--duration takes DD:HH:MM:SS or seconds (0:1:30:0, 90), "
                                       "from 1 second to 366 days, not '%1'")
                            .arg(text);
                return false;
            }
        } else if (arg == QLatin1String("--every") && record) {
            // WholeNumber fits the helper as it is. It is stricter than the parser of --count:
            // "+5" is refused here.
            if (!number(WholeNumber, AtLeastOne, "a whole number of pulses, 1 or more",
                        options.everyPulses))
                return false;
        } else if (arg == QLatin1String("--pulses") && record) {
            if (!number(WholeNumber, AtLeastOne, "a whole number of pulses, 1 or more",
                        options.durationPulses))
                return false;
        } else {
            // Reached by a mistyped name as well as by an option that belongs to another command,
            // which is why the message names the command: "--csv" with stats gives "unknown option
            // '--csv' for stats".
            error = QStringLiteral("unknown option '%1' for %2").arg(arg, options.command);
            return false;
        }
    }
    // A negative value marks an option that was not given. The checks above let no negative value
    // in, so 0 or more in both means that both were typed.
    if (options.count >= 0 && options.seconds >= 0) {
        error = QStringLiteral("give either --count or --seconds, not both");
        return false;
    }
    // An empty argument in place of the file also ends here, since it leaves the path empty.
    if (convert && options.inputPath.isEmpty()) {
        error = QStringLiteral("convert needs the acquisition file to read");
        return false;
    }
    if (record) {
        // Differs from convert, which may go without an output file and then writes to standard
        // output.
        if (options.outputPath.isEmpty()) {
            error = QStringLiteral("record needs --output FILE");
            return false;
        }
        // Checked once all options are read: "--rate 2/minute --pulses 50" is refused whichever of
        // the two comes first.
        if (options.RecordsByTime() && options.RecordsByPulse()) {
            error = QStringLiteral("a recording is either by time (--rate, --duration) or by "
                                   "pulse (--every, --pulses), not both");
            return false;
        }
    }
    return true;
}
