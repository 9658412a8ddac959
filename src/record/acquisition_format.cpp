// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace {

// Builds the text of an acquisition file piece by piece: the header as a whole, then one sample at
// a time appended to the caller's string. The stamp passed to the sample functions is text made
// beforehand, either directly from a local time or through the cache, which converts once per
// second. Nothing here writes to a device or checks the order of the samples; that is left to the
// caller.
constexpr std::array<const char*, 7> kDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The file is 8-bit text: what Latin-1 cannot hold becomes '?'.
QByteArray EightBit(const QString& text) {
    return text.toLatin1();
}

void AppendLine(QByteArray& out, const char* key, const QString& value, const char* suffix = "") {
    out += key;
    out += EightBit(value);
    out += suffix;
    out += "\r\n";
}

// An empty stamp leaves out the tab as well, so the line has one tab instead of two; the reader
// tells the two kinds of line apart by that.
void AppendStamp(std::string& out, const QByteArray& stamp) {
    if (stamp.isEmpty())
        return;
    out.append(stamp.constData(), static_cast<std::size_t>(stamp.size()));
    out += '\t';
}

} // namespace

// The reader expects these keys in this order and spelling, so a change here needs the same change
// there.
QByteArray AcquisitionHeaderText(const AcquisitionHeader& header) {
    QByteArray out;
    AppendLine(out, "Detector Name: ", header.detectorName);
    AppendLine(out, "Serial Number: ", header.serialNumber);
    AppendLine(out, "Unit: ", header.unit);
    AppendLine(out, "Wavelength: ", header.wavelengthText);
    AppendLine(out, "Sample Rate: ", header.sampleRateText);
    AppendLine(out, "Total Duration: ", header.durationText,
               header.pulseBased ? " pulses" : " (DD:HH:MM:SS)");
    out += QByteArray(63, '_');
    out += "\r\n";
    return out;
}

QByteArray AcquisitionTimeStamp(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    char text[96];
    // The date must be valid: for an invalid one dayOfWeek() and month() are 0, and the index
    // would fall outside the tables.
    const int length = std::snprintf(
        text, sizeof text, "%02d:%02d:%02d, %s, %s %02d, %d", time.hour(), time.minute(),
        time.second(), kDayNames[static_cast<std::size_t>(date.dayOfWeek() - 1)],
        kMonthNames[static_cast<std::size_t>(date.month() - 1)], date.day(), date.year());
    // snprintf returns the length the full text would have, so it is capped at what the array can
    // hold.
    return QByteArray(text, std::min<int>(length, static_cast<int>(sizeof text) - 1));
}

void AppendTimeSample(std::string& out, std::int64_t elapsedMs, const QByteArray& reading,
                      const QByteArray& stamp) {
    AppendStamp(out, stamp);
    // to_chars never looks at the locale: a point in Germany too. Seconds in double stay
    // exact to the tenth for any run length the recorder allows.
    char seconds[32];
    const auto result =
        std::to_chars(seconds, seconds + sizeof seconds, static_cast<double>(elapsedMs) / 1000.0,
                      std::chars_format::fixed, 1);
    out.append(seconds, result.ptr);
    out += '\t';
    out.append(reading.constData(), static_cast<std::size_t>(reading.size()));
    out += "\r\n";
}

void AppendPulseSample(std::string& out, std::int64_t pulse, const QByteArray& reading,
                       const QByteArray& stamp) {
    out += "\r\n";
    AppendStamp(out, stamp);
    // Enough for any 64-bit number, which takes at most 20 characters with its sign, so the result
    // needs no check.
    char number[24];
    const auto result = std::to_chars(number, number + sizeof number, pulse);
    out.append(number, result.ptr);
    out += '\t';
    out.append(reading.constData(), static_cast<std::size_t>(reading.size()));
}

const QByteArray& AcquisitionStampCache::StampAt(std::int64_t epochMs) {
    // Rounds down for times before 1970 too: -1 ms gives (-1 - 999) / 1000 = -1, where plain
    // division would give 0 and merge two seconds into one.
    const std::int64_t second = epochMs >= 0 ? epochMs / 1000 : (epochMs - 999) / 1000;
    if (second != second_) {
        second_ = second;
        stamp_ = AcquisitionTimeStamp(QDateTime::fromMSecsSinceEpoch(second * 1000));
    }
    // A reference to the cached text, which a later call for another second replaces.
    return stamp_;
}
