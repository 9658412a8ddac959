// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace sim {
namespace {

// Reads a decimal number that must fill the whole text: "2.5" and "1e-3" pass, while "2.5W", "
// 2.5" and "+2.5" are refused. The sign is left to the caller, so -5 is a valid result here.
double ParseNumber(const std::string& option, const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal separator is a point on every system. It stops
    // at the first character it cannot use, hence the test of stop against end. It also accepts
    // "inf" and "nan", which only the isfinite test keeps out; a value too large for a double,
    // such as 1e999, comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        throw CommandLineError(option + " needs a number, not \"" + text + "\"");
    return value;
}

double ParsePositive(const std::string& option, const std::string& text) {
    const double value = ParseNumber(option, text);
    if (!(value > 0))
        throw CommandLineError(option + " must be above 0, not " + text);
    return value;
}

// A time in seconds as milliseconds; beyond what milliseconds hold it means never.
std::chrono::milliseconds SecondsAsMillis(double seconds) {
    using Millis = std::chrono::milliseconds;
    // Rounds to the nearest millisecond: 1.5 becomes 1500, and a positive time under half a
    // millisecond, such as 0.0004, becomes 0.
    const double millis = std::round(seconds * 1000);
    // The limit must be tested while the value is still a double, because converting one that does
    // not fit is undefined. With a 64-bit count the largest value, 2^63 - 1, becomes 2^63 as a
    // double, so the comparison has to be strict. A product that overflowed to infinity also ends
    // here as max().
    if (!(millis < static_cast<double>(std::numeric_limits<Millis::rep>::max())))
        return Millis::max();
    return Millis(static_cast<Millis::rep>(millis));
}

// The match is exact and case-sensitive: "Ramp" is refused.
ReadingPattern ParsePattern(const std::string& option, const std::string& text) {
    if (text == "level")
        return ReadingPattern::Level;
    if (text == "ramp")
        return ReadingPattern::Ramp;
    throw CommandLineError(option + " must be level or ramp, not \"" + text + "\"");
}

// An unsigned from_chars takes digits only, so "-1", "+1" and "1.5" are all refused, as is a
// number that does not fit 64 bits.
std::uint64_t ParseWhole(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        throw CommandLineError(option + " needs a whole number, not \"" + text + "\"");
    return value;
}

// The minus sign is tested before ParseWhole, which would refuse "-1" too but only say that a
// whole number is needed. The upper bound is tested on the 64-bit value, before the narrowing to
// int could change it: with a 32-bit int, 2147483647 passes and 2147483648 does not.
int ParseCycles(const std::string& option, const std::string& text) {
    if (text.starts_with('-'))
        throw CommandLineError(option + " must be 0 (for ever) or more, not " + text);
    const std::uint64_t cycles = ParseWhole(option, text);
    if (cycles > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        throw CommandLineError(option + " is too large: " + text + " (0 means for ever)");
    return static_cast<int>(cycles);
}

// FindHeadProfile answers an unknown key with null, which becomes an error here, so callers can
// use the reference without a test.
const HeadProfile& ParseHead(const std::string& option, const std::string& key) {
    const HeadProfile* profile = FindHeadProfile(key);
    if (profile == nullptr)
        throw CommandLineError(option + ": no head profile \"" + key + "\"");
    return *profile;
}

// The options of a device that goes and comes back, as given; they only make sense
// together, which is checked once all are read.
struct ReplugOptions {
    // Optional, so that "not given" stays distinct from any value: ApplyReplugOptions has to know
    // which options were present.
    std::optional<std::chrono::milliseconds> after;
    std::optional<std::chrono::milliseconds> away;
    // An explicit 0 means for ever, while an empty one becomes a single return.
    std::optional<int> cycles;
    std::optional<HeadProfile> head;
    std::optional<std::string> link;
};

// Checks the replug options against each other and against the host options, then writes them into
// `host`. It must run after the whole command line is read, since it compares with --head, --link
// and --unplug-after, which may stand anywhere among the arguments.
void ApplyReplugOptions(const ReplugOptions& replug, PtyHostOptions& host) {
    // Without --replug-after the other four have nothing to act on. The first one given, in the
    // order of this list, is named in the error; with none given, `host` stays as it was.
    if (!replug.after) {
        for (const auto& [given, name] : {std::pair{replug.away.has_value(), "--away"},
                                          std::pair{replug.cycles.has_value(), "--cycles"},
                                          std::pair{replug.head.has_value(), "--replug-head"},
                                          std::pair{replug.link.has_value(), "--replug-link"}})
            if (given)
                throw CommandLineError(std::string(name) + " needs --replug-after");
        return;
    }
    if (!replug.away)
        throw CommandLineError("--replug-after needs --away, how long the device stays away");
    // Both options end up in host.unplugAfter, so this test has to come before the assignment
    // further down. After it, a value from --unplug-after could no longer be told from one set
    // here.
    if (host.unplugAfter)
        throw CommandLineError(
            "--unplug-after (gone for good) and --replug-after (back again) exclude each other");
    // The comparison is with the head in effect, which is the default one when --head was not
    // given.
    if (replug.head && replug.head->key == host.monitor.head.key)
        throw CommandLineError("--replug-head must name another head than --head (" +
                               replug.head->key + ")");
    // returnLinkPath is written only when --replug-link was given; main() takes an empty one to
    // mean that the device returns under linkPath.
    if (replug.link) {
        if (host.linkPath.empty())
            throw CommandLineError("--replug-link needs --link, the path it is lost at");
        if (*replug.link == host.linkPath)
            throw CommandLineError("--replug-link must be another path than --link (" +
                                   host.linkPath + ")");
        host.returnLinkPath = *replug.link;
    }
    // unplugAfter alone means a loss for good; together with a plan it is also the time from each
    // return to the next loss. With --replug-after 5 --cycles 2 the device goes at 5 s and
    // returns, goes 5 s later and returns again, and then NextLossAt gives kNever.
    host.unplugAfter = replug.after;
    host.replug = ReplugPlan{*replug.away, replug.cycles.value_or(1), replug.head};
    // The settings were checked only with the head the device starts with. The same check on a
    // copy that has the other head reports a bad combination at start, not when the device
    // returns, and leaves host.monitor unchanged.
    if (replug.head) {
        MonitorConfig replaced = host.monitor;
        replaced.head = *replug.head;
        if (const auto problem = ConfigProblem(replaced))
            throw CommandLineError("--replug-head " + replug.head->key + ": " + *problem);
    }
}

} // namespace

// Works from two tables, options without a value and options with one, whose entries write
// straight into the result. A repeated option simply assigns again, so the last one wins;
// --garbage and --garbage-rate share one field, so "--garbage --garbage-rate 0.5" gives 0.5 and
// the reverse order 0.2.
SimCommandLine ParseSimCommandLine(const std::vector<std::string>& args) {
    SimCommandLine line;
    // A reference into `line`, as `faults` is into `monitor`: what the setters write is already in
    // the returned object.
    MonitorConfig& monitor = line.host.monitor;
    ReplugOptions replug;
    Faults& faults = monitor.faults;
    using Setter = std::function<void(const std::string& option, const std::string& value)>;

    // --help and --version only set a field. Parsing goes on, and the caller decides what to
    // print.
    const std::map<std::string, std::function<void()>, std::less<>> flags = {
        {"--silent", [&] { faults.silent = true; }},
        {"--no-head", [&] { faults.noHead = true; }},
        {"--garbage", [&] { faults.garbageRate = 0.2; }},
        {"--over-range", [&] { faults.overRange = true; }},
        {"--fast", [&] { line.host.paced = false; }},
        {"--verbose", [&] { line.verbose = true; }},
        {"--help", [&] { line.help = true; }},
        {"--version", [&] { line.version = true; }},
    };
    // Each setter gets the option's name as well as its value, so that the parse functions can
    // name it in their errors.
    const std::map<std::string, Setter, std::less<>> valued = {
        {"--head", [&](auto& o, auto& v) { monitor.head = ParseHead(o, v); }},
        {"--level", [&](auto& o, auto& v) { monitor.level = ParseNumber(o, v); }},
        {"--energy", [&](auto& o, auto& v) { monitor.singleShotEnergy = ParseNumber(o, v); }},
        {"--noise", [&](auto& o, auto& v) { monitor.noiseRelative = ParseNumber(o, v); }},
        {"--noise-abs", [&](auto& o, auto& v) { monitor.noiseAbsolute = ParseNumber(o, v); }},
        {"--drift", [&](auto& o, auto& v) { monitor.driftAmplitude = ParseNumber(o, v); }},
        {"--pattern", [&](auto& o, auto& v) { monitor.pattern = ParsePattern(o, v); }},
        {"--rate", [&](auto& o, auto& v) { monitor.readingRate = ParsePositive(o, v); }},
        {"--rep-rate", [&](auto& o, auto& v) { monitor.repetitionRate = ParsePositive(o, v); }},
        {"--turbo-rate", [&](auto& o, auto& v) { monitor.turboRate = ParsePositive(o, v); }},
        {"--firmware", [&](auto&, auto& v) { monitor.firmware = v; }},
        {"--seed", [&](auto& o, auto& v) { monitor.seed = ParseWhole(o, v); }},
        {"--garbage-rate", [&](auto& o, auto& v) { faults.garbageRate = ParseNumber(o, v); }},
        {"--foreign",
         [&](auto& o, auto& v) {
             // An empty value does reach the setters, from "--foreign=" or from an empty argument.
             if (v.empty())
                 throw CommandLineError(o + " needs the text the device sends");
             faults.foreignOutput = v + "\r\n";
         }},
        {"--slow-id",
         [&](auto& o, auto& v) {
             // A delay longer than milliseconds hold is a reply that never comes.
             using Millis = std::chrono::milliseconds;
             // Held as uint64_t because std::min needs both arguments of one type, and ParseWhole
             // returns that one. After the min the cast to Rep cannot overflow. A number beyond 64
             // bits is still an error from ParseWhole.
             constexpr auto kLongest =
                 static_cast<std::uint64_t>(std::numeric_limits<Millis::rep>::max());
             faults.slowIdentification =
                 Millis(static_cast<Millis::rep>(std::min(ParseWhole(o, v), kLongest)));
         }},
        {"--unplug-after",
         [&](auto& o, auto& v) { line.host.unplugAfter = SecondsAsMillis(ParsePositive(o, v)); }},
        {"--replug-after",
         [&](auto& o, auto& v) { replug.after = SecondsAsMillis(ParsePositive(o, v)); }},
        {"--away", [&](auto& o, auto& v) { replug.away = SecondsAsMillis(ParsePositive(o, v)); }},
        {"--cycles", [&](auto& o, auto& v) { replug.cycles = ParseCycles(o, v); }},
        {"--replug-head", [&](auto& o, auto& v) { replug.head = ParseHead(o, v); }},
        {"--replug-link",
         [&](auto& o, auto& v) {
             if (v.empty())
                 throw CommandLineError(o + " needs a path");
             replug.link = v;
         }},
        {"--link",
         [&](auto& o, auto& v) {
             // Elsewhere an empty linkPath stands for "no link", so an empty value would otherwise
             // pass as if --link had not been given.
             if (v.empty())
                 throw CommandLineError(o + " needs a path");
             line.host.linkPath = v;
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        // Only the first '=' splits, so "--foreign=a=b" gives the value "a=b". An argument without
        // leading dashes is left whole and shows up complete in the "unknown option" error.
        if (const auto eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            // The value is copied out before resize cuts it off the option.
            value = option.substr(eq + 1);
            option.resize(eq);
        }
        if (const auto flag = flags.find(option); flag != flags.end()) {
            // Tests for presence, not content: "--fast=" is refused just like "--fast=1".
            if (value)
                throw CommandLineError(option + " takes no value");
            flag->second();
            continue;
        }
        const auto setter = valued.find(option);
        if (setter == valued.end())
            throw CommandLineError("unknown option \"" + option + "\"");
        if (!value) {
            if (i + 1 >= args.size())
                throw CommandLineError(option + " needs a value");
            // The next argument is taken as it stands, even with a leading dash, so that "--level
            // -5" reaches the setter. Advancing i keeps the loop from reading the value as an
            // option.
            value = args[++i];
        }
        setter->second(option, *value);
    }
    // Checked once everything is read, so the order of the options does not matter, and before the
    // replug options, so that a problem with the starting head is not blamed on --replug-head.
    if (const auto problem = ConfigProblem(monitor))
        throw CommandLineError(*problem);
    ApplyReplugOptions(replug, line.host);
    return line;
}

// The list of heads comes from HeadProfiles(), so a new profile appears by itself. All other lines
// are fixed text: an option added to the tables above, or a changed default, has to be entered
// here by hand.
std::string SimUsage() {
    std::ostringstream text;
    text << "Usage: lumetra-sim [options]\n"
            "Serves a simulated LUMETRA monitor on a pseudo-terminal. The first line of\n"
            "output is the port to open; runs until interrupted (SIGINT/SIGTERM).\n"
            "\n"
            "Head and readings:\n"
            "  --head KEY           head profile (default thermal):\n";
    for (const HeadProfile& profile : HeadProfiles())
        text << "                         " << profile.key << ": " << profile.description
             << " (type " << profile.typeCode << ", category "
             << static_cast<int>(profile.Category()) << ")\n";
    // Some figures repeat values set in this file: "1 line in 5" is the 0.2 of --garbage, and the
    // default of 1 for --cycles is the value_or(1) in ApplyReplugOptions.
    text << "  --level VALUE        level in W (power heads) or J (energy heads)\n"
            "  --energy J           pulse energy in single-shot mode (thermal head)\n"
            "  --noise FRACTION     noise std dev relative to the level (default 0.01)\n"
            "  --noise-abs VALUE    noise std dev in W or J, added (default 0)\n"
            "  --drift FRACTION     slow sine drift of the level, 0 = none (default 0.02)\n"
            "  --pattern KIND       level: the level with drift and noise (default);\n"
            "                       ramp: readings count, to check for loss by sequence\n"
            "                       (text k/1000 cycling 0.001..9.999, samples 1..16382\n"
            "                       skipping the codes 254 and 255)\n"
            "  --rate HZ            text readings per second, at most 820 (default 10)\n"
            "  --rep-rate HZ        laser pulses per second, at most 5760: one turbo sample\n"
            "                       per pulse; text readings at most 820/s (default 10)\n"
            "  --turbo-rate HZ      binary samples per second from power heads, at most\n"
            "                       5760 (default 1000)\n"
            "  --firmware TEXT      firmware in the *VER reply (default 2.01.07)\n"
            "  --seed N             random seed (default 1)\n"
            "Faults:\n"
            "  --silent             answer nothing, stream nothing\n"
            "  --no-head            no head attached: \"No Connector\" instead of readings\n"
            "  --garbage            junk bytes between text lines (1 line in 5)\n"
            "  --garbage-rate P     junk before a line with probability P (0..1)\n"
            "  --slow-id MS         delay the *VER reply by MS milliseconds\n"
            "  --over-range         every reading over range\n"
            "  --foreign TEXT       be another device than the monitor: send the line TEXT\n"
            "                       at the reading rate from the start, answer no command\n"
            "  --unplug-after S     the device disappears after S seconds (then exits)\n"
            "  --replug-after S     the device disappears after S seconds and comes back\n"
            "                       (needs --away): a new pseudo-terminal, the same --link\n"
            "                       path, the same monitor in its power-up state\n"
            "  --away S             how long it stays away each time\n"
            "  --cycles N           how many times it goes and comes back, S seconds after\n"
            "                       each return (default 1, 0 = for ever)\n"
            "  --replug-head KEY    it comes back with this other head (type and serial)\n"
            "  --replug-link PATH   it comes back with its link at PATH instead of --link,\n"
            "                       as a USB adapter back under another name\n"
            "Port:\n"
            "  --fast               do not pace output at the line rate (11,520 bytes/s)\n"
            "  --link PATH          also make PATH a symbolic link to the port\n"
            "  --verbose            log received commands on stderr\n"
            "  --help               show this text\n"
            "  --version            print the program's version\n";
    return text.str();
}

} // namespace sim
