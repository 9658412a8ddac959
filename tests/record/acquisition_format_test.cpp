// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>

#include <gtest/gtest.h>

#include <QLocale>

#include "acquisition_format.h"

namespace {

// Pins the exact bytes of an acquisition file: its header, its time stamps, and its time-based and
// pulse-based sample lines. Each test fills in the inputs, calls the formatter and compares the
// whole result, so a changed space, tab or line end fails. Byte arrays pass through one helper
// that turns them into std::string for the comparison, while the sample functions append to a
// string the caller owns.
std::string Text(const QByteArray& bytes) {
    return bytes.toStdString();
}

TEST(AcquisitionFormat, HeaderOfATimeBasedRun) {
    AcquisitionHeader header;
    header.detectorName = QStringLiteral("LT-30");
    header.serialNumber = QStringLiteral("123456");
    header.unit = QStringLiteral("W");
    header.wavelengthText = QStringLiteral("1064 nm");
    header.sampleRateText = QStringLiteral("10/second");
    header.durationText = QStringLiteral("00:01:00:00");
    EXPECT_EQ(Text(AcquisitionHeaderText(header)),
              "Detector Name: LT-30\r\n"
              "Serial Number: 123456\r\n"
              "Unit: W\r\n"
              "Wavelength: 1064 nm\r\n"
              "Sample Rate: 10/second\r\n"
              "Total Duration: 00:01:00:00 (DD:HH:MM:SS)\r\n"
              "_______________________________________________________________\r\n");
}

TEST(AcquisitionFormat, HeaderOfAPulseBasedRunIsEightBitText) {
    AcquisitionHeader header;
    header.detectorName = QStringLiteral("PE-Sonde \u00e9\u4e2d"); // Latin-1 kept, the rest '?'
    // A null serial number still gets its line, with the label and the trailing space.
    header.serialNumber = QString();
    header.unit = QStringLiteral("J");
    header.wavelengthText = QStringLiteral("532 nm");
    header.sampleRateText = QStringLiteral("1 / 5 pulse(s)");
    header.durationText = QStringLiteral("1000");
    // Switches the duration's ending from "(DD:HH:MM:SS)" to "pulses"; the duration text itself is
    // copied as given.
    header.pulseBased = true;
    EXPECT_EQ(Text(AcquisitionHeaderText(header)),
              "Detector Name: PE-Sonde \xe9?\r\n"
              "Serial Number: \r\n"
              "Unit: J\r\n"
              "Wavelength: 532 nm\r\n"
              "Sample Rate: 1 / 5 pulse(s)\r\n"
              "Total Duration: 1000 pulses\r\n"
              "_______________________________________________________________\r\n");
}

// German names and a decimal comma are what the system would give under a German locale;
// the file keeps English names and a point.
TEST(AcquisitionFormat, StampsAndSecondsIgnoreTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Copied into a string because the next setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where installed; the check holds either way

    EXPECT_EQ(Text(AcquisitionTimeStamp(QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9)))),
              "14:05:09, Monday, December 14, 2026");
    EXPECT_EQ(Text(AcquisitionTimeStamp(QDateTime(QDate(2027, 2, 7), QTime(0, 0, 0)))),
              "00:00:00, Sunday, February 07, 2027");
    std::string line;
    AppendTimeSample(line, 1500, "1.234E-03", "14:05:09, Monday, December 14, 2026");
    EXPECT_EQ(line, "14:05:09, Monday, December 14, 2026\t1.5\t1.234E-03\r\n");

    // Both locales are process-wide, so they are put back for later tests. The checks above are
    // EXPECTs, which carry on after a failure; an ASSERT would return before this point.
    std::setlocale(LC_ALL, cLocale.c_str());
    QLocale::setDefault(previous);
}

TEST(AcquisitionFormat, SecondsWithOneDecimalForAnyRunLength) {
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // Tenths are rounded, not cut: 666 ms gives 0.7 and 999 ms gives 1.0. The LL keeps the year's
    // 31,622,400,000 ms from overflowing a 32-bit int.
    const Case cases[] = {
        {100, "0.1"},
        {333, "0.3"},
        {666, "0.7"},
        {999, "1.0"},
        {30000, "30.0"},
        {28800000, "28800.0"},
        {366LL * 86400 * 1000 - 100, "31622399.9"}, // a float would print 31622400.0
        {366LL * 86400 * 1000, "31622400.0"},
    };
    for (const Case& c : cases) {
        std::string line;
        // With an empty stamp the line starts at the seconds, without a leading tab.
        AppendTimeSample(line, c.ms, "OUT", QByteArray());
        EXPECT_EQ(line, std::string(c.text) + "\tOUT\r\n") << c.ms;
    }
}

TEST(AcquisitionFormat, PulseLinesCarryTheirLineEndInFront) {
    std::string text;
    AppendPulseSample(text, 10, "1.0E-03", QByteArray());
    // 4294967296 is 2^32, so a pulse number squeezed into 32 bits would print as 0.
    AppendPulseSample(text, 4294967296LL, "OUT", "00:00:01, Friday, January 01, 2027");
    EXPECT_EQ(text, "\r\n10\t1.0E-03\r\n00:00:01, Friday, January 01, 2027\t4294967296\tOUT");
}

TEST(AcquisitionFormat, StampCacheFollowsTheSecond) {
    AcquisitionStampCache cache;
    const QDateTime t(QDate(2026, 12, 14), QTime(14, 5, 9));
    // The time has no milliseconds, so ms + 999 is the last instant of 14:05:09 and ms + 1000 the
    // first of 14:05:10. Asking the same cache for both shows that the stored stamp is replaced
    // exactly at the boundary.
    const std::int64_t ms = t.toMSecsSinceEpoch();
    EXPECT_EQ(Text(cache.StampAt(ms + 999)), "14:05:09, Monday, December 14, 2026");
    EXPECT_EQ(Text(cache.StampAt(ms + 1000)), "14:05:10, Monday, December 14, 2026");
}

} // namespace
