// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_file_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include <QDateTime>
#include <QLocale>

namespace {

// Reads an acquisition file one line at a time and checks it strictly, stopping at the first line
// that does not fit. ReadHeader has to succeed first: it fills header_ and moves part_ off Header,
// and Next then lets part_ decide what the coming line may be. Each line comes from ReadLine as a
// view into buffer_, which the next ReadLine call may overwrite, so text that is kept gets copied
// into a QString. The sample parsers remember the last time, pulse and stamp to check the order
// and to save conversions. ResumeAtSample sets that same state by hand, so reading can go on from
// a remembered offset.
constexpr std::size_t kChunkBytes = 1 << 20;
constexpr std::size_t kHeaderRuleLength = 63; // the header's closing line of underscores
constexpr std::size_t kReportRuleLength = 27; // a statistics report's lines of underscores

// Monday comes first, so that index + 1 is the number QDate::dayOfWeek() gives.
constexpr std::array<const char*, 7> kDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The exact length tells the two rules apart: 63 underscores never pass for a report's 27.
// ReadLine has already removed the CRs, which would otherwise count.
bool IsRule(std::string_view line, std::size_t length) {
    return line.size() == length && line.find_first_not_of('_') == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A number as the recorder writes one: digits, a point, an exponent ("1.234e-003",
// "-5.000E+000", "12.3"); no "inf", "nan" or hexadecimal, which from_chars would take.
bool ParseNumber(std::string_view text, double& value) {
    // from_chars takes neither leading blanks nor a plus sign, so both go first.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    // Looks behind a minus sign, so "-inf" is refused for its 'i' just as "inf" is. A lone "-"
    // stays as it is and fails the digit test.
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (first < '0' || first > '9')
        return false;
    // The whole text must be used up: "1.2x4e-003" stops at the 'x' and is refused although 1.2
    // was read.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() &&
           std::isfinite(value);
}

// A first character that must be a digit rules out signs, so the result is never negative. Digits
// beyond the range of 64 bits fail through result.ec.
bool ParseWhole(std::string_view text, std::int64_t& value) {
    text = Trimmed(text);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// What a message shows of a line's text: Latin-1, control characters as \xHH, cut after 40.
QString Shown(std::string_view text) {
    QString shown;
    for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The cast to unsigned char above matters here: with a signed char, Latin-1 letters such
        // as 0xE4 would be negative and be shown as control characters.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            shown += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            shown += QChar(c);
    }
    if (text.size() > 40)
        shown += QStringLiteral("...");
    return shown;
}

// The first control character of a line other than the tab: a binary file, or a text that
// is none of the recorder's.
const char* ControlCharacter(std::string_view line) {
    // Iterates by reference because the address returned must point into the line; the header's
    // message shows the byte found there. Bytes from 0x80 on pass, as names may hold Latin-1
    // letters.
    for (const char& c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F')
            return &c;
    return nullptr;
}

int IndexOf(std::string_view name, const auto& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

// Checks the length before touching the text, so callers may ask beyond the end of a short stamp.
// "09" gives 0 * 10 + 9 = 9.
bool TwoDigits(std::string_view text, std::size_t at, int& value) {
    if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' ||
        text[at + 1] > '9')
        return false;
    value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return true;
}

} // namespace

QString AcquisitionLineName(std::int64_t line) {
    // The English locale is named so that 3041 reads "3,041" whatever the system's language.
    return QStringLiteral("line ") + QLocale(QLocale::English).toString(qlonglong(line));
}

// Offsets count from where the device stands now, not from 0, so that LastLineOffset() can be
// handed to seek().
AcquisitionFileReader::AcquisitionFileReader(QIODevice& in) : in_(in), bufferOffset_(in.pos()) {
    // Room for one chunk behind the longest part line that ReadLine carries over, so the buffer
    // need not grow while reading.
    buffer_.reserve(kChunkBytes + kMaxLineBytes);
}

bool AcquisitionFileReader::ResumeAtSample(std::int64_t offset, std::int64_t lineNumber,
                                           bool stamped, const AcquisitionSample* previous) {
    // ReadLine counts a line up before handing it out, so the next one gets exactly lineNumber.
    lineNumber_ = lineNumber - 1;
    // Without the header it would be unknown whether the lines hold times or pulses.
    if (part_ == Part::Header || !in_.seek(offset)) {
        failure_ = QStringLiteral("reading from %1 failed: %2")
                       .arg(AcquisitionLineName(lineNumber), in_.errorString());
        return false;
    }
    // What is buffered belongs to the old position. eof_ must go too, or a reader that had reached
    // the end would report it again at once.
    buffer_.clear();
    begin_ = 0;
    eof_ = false;
    bufferOffset_ = offset;
    part_ = Part::Samples;
    stamps_ = stamped ? Stamps::Yes : Stamps::No;
    // Without a previous sample the next one counts as the first, and a time of 0.0 is accepted.
    anySample_ = previous != nullptr;
    lastSeconds_ = previous ? previous->elapsedSeconds : 0;
    lastPulse_ = previous ? previous->pulse : 0;
    lastStamp_.clear();
    return true;
}

// Returns false so that a check can fail with "return Fail(...)". It names lineNumber_, so that
// must already be the offending line.
bool AcquisitionFileReader::Fail(const QString& what) {
    failure_ = AcquisitionLineName(lineNumber_) + QStringLiteral(": ") + what;
    return false;
}

// Hands out the next line without its line end. When the buffer holds no whole line, the part line
// moves to the front, another chunk is read behind it and the search starts again.
AcquisitionFileReader::LineResult AcquisitionFileReader::ReadLine(std::string_view& line) {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const std::size_t held = buffer_.size() - begin_;
        const auto* end = static_cast<const char*>(std::memchr(start, '\n', held));
        const std::size_t length = end ? static_cast<std::size_t>(end - start) : held;
        // Also tests a part line whose end has not been read yet. A file without line ends
        // therefore fails after its first chunk instead of piling up in memory.
        if (length > kMaxLineBytes) {
            ++lineNumber_;
            Fail(QStringLiteral("longer than %1 bytes, which no line of an acquisition file is")
                     .arg(QLocale(QLocale::English).toString(qlonglong(kMaxLineBytes))));
            return LineResult::Failed;
        }
        // At the end of the device, text without a line end still counts as a line: the last
        // sample of a pulse-based file has none.
        if (end || (eof_ && held > 0)) {
            line = std::string_view(start, length);
            // Has to be worked out before begin_ moves on to the next line.
            lastLineOffset_ = bufferOffset_ + static_cast<std::int64_t>(begin_);
            begin_ += end ? length + 1 : length;
            ++lineNumber_;
            // CR LF ends a line; a report adds a CR of its own in front ("\r\r\n").
            while (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            return LineResult::Line;
        }
        if (eof_)
            return LineResult::End;
        // The part line stays, the rest of the buffer is read anew.
        bufferOffset_ += static_cast<std::int64_t>(begin_);
        // bufferOffset_ has just grown by the number of bytes dropped here, so bufferOffset_ +
        // begin_ still names the same byte of the device.
        buffer_.erase(0, begin_);
        begin_ = 0;
        const std::size_t before = buffer_.size();
        buffer_.resize(before + kChunkBytes);
        // A read may return less than a chunk; the loop simply reads again. Only a read of 0 bytes
        // counts as the end.
        const qint64 got = in_.read(buffer_.data() + before, static_cast<qint64>(kChunkBytes));
        if (got < 0) {
            buffer_.resize(before);
            // Set directly rather than through Fail, since no line is at fault: the message names
            // the last line that was read.
            failure_ = QStringLiteral("reading after %1 failed: %2")
                           .arg(AcquisitionLineName(lineNumber_), in_.errorString());
            return LineResult::Failed;
        }
        buffer_.resize(before + static_cast<std::size_t>(got));
        eof_ = got == 0;
    }
}

bool AcquisitionFileReader::ReadHeaderLine(const char* key, QString& value) {
    std::string_view line;
    const LineResult result = ReadLine(line);
    if (result == LineResult::Failed)
        return false;
    if (result == LineResult::End) {
        ++lineNumber_;
        if (lineNumber_ == 1)
            return Fail(QStringLiteral("the file is empty: it is no acquisition file"));
        return Fail(QStringLiteral("the file ends within its header, where \"%1\" should be")
                        .arg(QLatin1String(key)));
    }
    // Comes before the comparison with the key, so that a binary file is called one instead of a
    // damaged header.
    if (const char* c = ControlCharacter(line))
        return Fail(QStringLiteral("holds the control character \\x%1: this is not an "
                                   "acquisition file (a binary file?)")
                        .arg(static_cast<unsigned char>(*c), 2, 16, QLatin1Char('0')));
    const std::size_t keyLength = std::strlen(key);
    // The key includes its colon and space. A line shorter than the key just compares unequal, and
    // an empty value is accepted.
    if (line.substr(0, keyLength) != key)
        return Fail(QStringLiteral("\"%1\" is where the header has \"%2\": this is not an "
                                   "acquisition file, or its header is damaged")
                        .arg(Shown(line), QLatin1String(key)));
    const std::string_view rest = line.substr(keyLength);
    value = QString::fromLatin1(rest.data(), static_cast<qsizetype>(rest.size()));
    return true;
}

bool AcquisitionFileReader::ReadHeader() {
    QString duration;
    // The order of the calls is the order of the lines in the file. The first failure skips the
    // rest, which keeps its message.
    if (!ReadHeaderLine("Detector Name: ", header_.detectorName) ||
        !ReadHeaderLine("Serial Number: ", header_.serialNumber) ||
        !ReadHeaderLine("Unit: ", header_.unit))
        return false;
    // Compared exactly: "w" or an empty unit is refused.
    if (header_.unit != QLatin1String("W") && header_.unit != QLatin1String("J") &&
        header_.unit != QLatin1String("dBm"))
        return Fail(QStringLiteral("the unit \"%1\" is none of W, J and dBm").arg(header_.unit));
    if (!ReadHeaderLine("Wavelength: ", header_.wavelengthText) ||
        !ReadHeaderLine("Sample Rate: ", header_.sampleRateText) ||
        !ReadHeaderLine("Total Duration: ", duration))
        return false;
    const QLatin1String pulses(" pulses"), days(" (DD:HH:MM:SS)");
    // The ending decides how all sample lines are read: "1000 pulses" makes the file pulse-based
    // with the duration "1000", "0:1:30:0 (DD:HH:MM:SS)" makes it time-based.
    if (duration.endsWith(pulses)) {
        header_.pulseBased = true;
        header_.durationText = duration.chopped(pulses.size());
    } else if (duration.endsWith(days)) {
        header_.durationText = duration.chopped(days.size());
    } else {
        return Fail(QStringLiteral("the duration \"%1\" ends neither in \" pulses\" nor in "
                                   "\" (DD:HH:MM:SS)\"")
                        .arg(duration));
    }
    std::string_view line;
    const LineResult result = ReadLine(line);
    if (result == LineResult::Failed)
        return false;
    if (result == LineResult::End) {
        ++lineNumber_;
        return Fail(QStringLiteral("the file ends within its header, where the line of 63 "
                                   "underscores should be"));
    }
    if (!IsRule(line, kHeaderRuleLength))
        return Fail(QStringLiteral("\"%1\" is where the header ends with 63 underscores: the "
                                   "header is damaged")
                        .arg(Shown(line)));
    // A pulse line is written with its line end in front, which leaves an empty line after the
    // header that Next has to take first.
    part_ = header_.pulseBased ? Part::BeforePulses : Part::Samples;
    return true;
}

bool AcquisitionFileReader::ParseStamp(std::string_view stamp, std::int64_t& epochMs) {
    if (stamp == lastStamp_) { // ten lines a second share one stamp
        epochMs = lastStampEpochMs_;
        return true;
    }
    // "14:05:09, Monday, December 14, 2026"
    const auto bad = [stamp] {
        return QStringLiteral("the time stamp \"%1\" is not of the form \"14:05:09, Monday, "
                              "December 14, 2026\"")
            .arg(Shown(stamp));
    };
    int hour = 0, minute = 0, second = 0;
    // "14:05:09, " fills the first ten characters. The size is tested before the fixed positions
    // are read, as a shorter stamp would put them out of range.
    if (!TwoDigits(stamp, 0, hour) || stamp.size() < 10 || stamp[2] != ':' ||
        !TwoDigits(stamp, 3, minute) || stamp[5] != ':' || !TwoDigits(stamp, 6, second) ||
        stamp.substr(8, 2) != ", ")
        return Fail(bad());
    std::string_view rest = stamp.substr(10);
    const std::size_t dayEnd = rest.find(", ");
    if (dayEnd == std::string_view::npos)
        return Fail(bad());
    const int weekday = IndexOf(rest.substr(0, dayEnd), kDayNames);
    rest.remove_prefix(dayEnd + 2);
    const std::size_t monthEnd = rest.find(' ');
    if (weekday < 0 || monthEnd == std::string_view::npos)
        return Fail(bad());
    const int month = IndexOf(rest.substr(0, monthEnd), kMonthNames);
    rest.remove_prefix(monthEnd + 1);
    int day = 0;
    std::int64_t year = 0;
    // For "14, 2026" the day is at 0, the comma at 2 and the year at 4. The order keeps substr
    // within the text: two digits guarantee two characters, the matching ", " guarantees four. The
    // limit on the year comes before its cast to int.
    if (month < 0 || !TwoDigits(rest, 0, day) || rest.substr(2, 2) != ", " ||
        !ParseWhole(rest.substr(4), year) || year > 9999)
        return Fail(bad());
    const QDate date(static_cast<int>(year), month + 1, day);
    const QTime time(hour, minute, second);
    // TwoDigits lets 99 through; hours from 24 on and days such as February 30 are caught here.
    if (!date.isValid() || !time.isValid())
        return Fail(
            QStringLiteral("the time stamp \"%1\" names no existing time").arg(Shown(stamp)));
    if (date.dayOfWeek() != weekday + 1)
        return Fail(QStringLiteral("the time stamp \"%1\" gives the wrong day of the week")
                        .arg(Shown(stamp)));
    // The time zone is asked once an hour of local time: a stamp changes every second, and
    // a conversion costs more than the rest of the line. Within the hour the clock moves on
    // evenly (the zones change their offset at the start of an hour).
    if (date != hourDate_ || hour != hourOfDay_) {
        hourDate_ = date;
        hourOfDay_ = hour;
        hourStartEpochMs_ = QDateTime(date, QTime(hour, 0)).toMSecsSinceEpoch();
    }
    // For 14:05:09 this adds 5 * 60 + 9 = 309 seconds, or 309,000 ms, to the start of hour 14.
    epochMs = hourStartEpochMs_ + (minute * 60 + second) * 1000LL;
    // Remembered only after every check has passed, so a refused stamp is never answered from the
    // cache.
    lastStamp_.assign(stamp);
    lastStampEpochMs_ = epochMs;
    return true;
}

bool AcquisitionFileReader::ParseSample(std::string_view line, AcquisitionSample& sample) {
    const std::size_t firstTab = line.find('\t');
    if (firstTab == std::string_view::npos)
        return Fail(QStringLiteral("\"%1\" is no sample line (%2, a tab, the reading)")
                        .arg(Shown(line), header_.pulseBased ? QStringLiteral("the pulse number")
                                                             : QStringLiteral("the time")));
    // A second tab means that a stamp stands in front: stamp, position, reading. Without it the
    // line is position and reading.
    const std::size_t secondTab = line.find('\t', firstTab + 1);
    const bool stamped = secondTab != std::string_view::npos;
    // The first sample settles whether the file has stamps, and each later line must agree.
    if (stamps_ == Stamps::Unknown)
        stamps_ = stamped ? Stamps::Yes : Stamps::No;
    else if (stamped != (stamps_ == Stamps::Yes))
        return Fail(stamped ? QStringLiteral("a line with a time stamp among lines without one")
                            : QStringLiteral("a line without a time stamp among lines with one"));
    std::string_view position = line.substr(0, firstTab);
    std::string_view reading = line.substr(firstTab + 1);
    sample.stamped = stamped;
    if (stamped) {
        if (!ParseStamp(line.substr(0, firstTab), sample.stampEpochMs))
            return false;
        // With the 35 characters of the example stamp, "12.3" lies between the tabs at 35 and 40:
        // 40 - 35 - 1 = 4 characters.
        position = line.substr(firstTab + 1, secondTab - firstTab - 1);
        reading = line.substr(secondTab + 1);
        if (reading.find('\t') != std::string_view::npos)
            return Fail(QStringLiteral("more tabs than a sample line has"));
    }
    if (header_.pulseBased) {
        std::int64_t pulse = 0;
        if (!ParseWhole(position, pulse) || pulse < 1)
            return Fail(QStringLiteral("the pulse number \"%1\" is not a whole number from 1")
                            .arg(Shown(position)));
        // Gaps are allowed, so 7 may follow 3, but a repeated number is not. lastPulse_ starts at
        // 0, which lets any first pulse through.
        if (pulse <= lastPulse_)
            return Fail(QStringLiteral("pulse %1 comes after pulse %2").arg(pulse).arg(lastPulse_));
        lastPulse_ = pulse;
        sample.pulse = pulse;
    } else {
        double seconds = 0;
        if (!ParseNumber(position, seconds) || seconds < 0)
            return Fail(
                QStringLiteral("the time \"%1\" is not a number of seconds").arg(Shown(position)));
        // anySample_ is needed because lastSeconds_ starts at 0: a first sample at 0.0 s would
        // otherwise count as not increasing.
        if (anySample_ && seconds <= lastSeconds_)
            return Fail(QStringLiteral("the time %1 s is not after the line before's %2 s")
                            .arg(Shown(position))
                            .arg(lastSeconds_));
        lastSeconds_ = seconds;
        sample.elapsedSeconds = seconds;
    }
    anySample_ = true;
    sample.overRange = Trimmed(reading) == "OUT";
    if (sample.overRange) {
        // Only a filler: a caller must look at overRange before using the value.
        sample.value = 0;
        return true;
    }
    if (!ParseNumber(reading, sample.value))
        return Fail(QStringLiteral("the reading \"%1\" is not a number").arg(Shown(reading)));
    return true;
}

// Lines that only change part_ go round the loop again; the others return a step. The sample is
// filled only for Step::Sample, the text only for Step::ReportLine.
AcquisitionFileReader::Step AcquisitionFileReader::Next(AcquisitionSample& sample, QString& text) {
    for (;;) {
        std::string_view line;
        const LineResult result = ReadLine(line);
        if (result == LineResult::Failed)
            return Step::Failed;
        if (result == LineResult::End) {
            // Only an open report makes the end of the file an error. A file with a header and no
            // samples ends well.
            if (part_ == Part::ReportOpen) {
                ++lineNumber_;
                Fail(QStringLiteral("the file ends within a statistics report"));
                return Step::Failed;
            }
            return Step::End;
        }
        switch (part_) {
        case Part::Header:
            Fail(QStringLiteral("the header was not read"));
            return Step::Failed;
        case Part::BeforePulses:
            // Every pulse line starts with a line end: an empty line follows the header.
            if (!line.empty()) {
                Fail(QStringLiteral("\"%1\" is where an empty line follows the header of a "
                                    "pulse-based file")
                         .arg(Shown(line)));
                return Step::Failed;
            }
            part_ = Part::Samples;
            continue;
        case Part::Samples:
            // Tested before the line is parsed as a sample, since a pulse-based file can go from
            // its samples straight to a report.
            if (IsRule(line, kReportRuleLength)) {
                part_ = Part::ReportOpen;
                return Step::ReportStart;
            }
            // A report starts with an empty line after the last time-based line.
            if (line.empty() && !header_.pulseBased) {
                // From here on no sample is accepted, only empty lines and further reports.
                part_ = Part::ReportClosed;
                continue;
            }
            if (!ParseSample(line, sample))
                return Step::Failed;
            return Step::Sample;
        case Part::ReportClosed:
            if (line.empty())
                continue;
            if (!IsRule(line, kReportRuleLength)) {
                Fail(QStringLiteral("\"%1\" is where only a statistics report can follow the "
                                    "samples")
                         .arg(Shown(line)));
                return Step::Failed;
            }
            part_ = Part::ReportOpen;
            return Step::ReportStart;
        case Part::ReportOpen:
            if (IsRule(line, kReportRuleLength)) {
                // Another report may follow, so this is the same state as before the first one.
                part_ = Part::ReportClosed;
                continue;
            }
            if (ControlCharacter(line) || line.find(": ") == std::string_view::npos) {
                Fail(QStringLiteral("\"%1\" is no line of a statistics report (Label: value)")
                         .arg(Shown(line)));
                return Step::Failed;
            }
            text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
            return Step::ReportLine;
        }
    }
}
