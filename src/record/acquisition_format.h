// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The text of an acquisition file (.acq), byte for byte: 8-bit text, CR LF line ends,
// numbers with a point whatever the locale, day and month names in English whatever the
// language of the system. Lab software on the other side reads these files as they are.

// What the seven header lines say.
struct AcquisitionHeader {
    QString detectorName;
    QString serialNumber;
    QString unit;           // "W", "J", "dBm" or empty
    QString wavelengthText; // "1064 nm"
    QString sampleRateText; // "10/second", "1 / 5 pulse(s)"
    QString durationText;   // "0:1:30:0", "1000"
    bool pulseBased = false;
};

// The header: "Detector Name: ", "Serial Number: ", "Unit: ", "Wavelength: ", "Sample Rate: ",
// "Total Duration: " + the duration + " (DD:HH:MM:SS)" or " pulses", then 63 underscores,
// each line ending in CR LF.
QByteArray AcquisitionHeaderText(const AcquisitionHeader& header);

// A time stamp as a sample line starts with it: "14:05:09, Monday, December 14, 2026".
QByteArray AcquisitionTimeStamp(const QDateTime& localTime);

// Appends one time-based sample: [stamp TAB] seconds ("%.1f" of elapsed ms / 1000) TAB the
// reading, then CR LF.
void AppendTimeSample(std::string& out, std::int64_t elapsedMs, const QByteArray& reading,
                      const QByteArray& stamp);

// Appends one pulse-based sample: CR LF first, then [stamp TAB] the pulse number TAB the
// reading as received. The line end in front makes the empty line after the header, and the
// file's last line has none.
void AppendPulseSample(std::string& out, std::int64_t pulse, const QByteArray& reading,
                       const QByteArray& stamp);

// Turns a time stamp's epoch milliseconds into its text once per second, so that a line per
// reading does not convert the time to local time each time.
class AcquisitionStampCache {
public:
    const QByteArray& StampAt(std::int64_t epochMs);

private:
    std::int64_t second_ = INT64_MIN;
    QByteArray stamp_;
};
