// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor's status dump: ParseHex16 and ParseStatusLine on any line, and the monitor
// object that stores the words and answers the program's questions from them.
//
// Input: Latin-1 lines separated by LF (as the framer hands them over, any bytes in them);
// the first four bytes also give one status word written as the monitor writes it.
//
// Properties:
//  - ParseHex16 reads what a C stream read of a hexadecimal number reads (strtol, base 16):
//    the same number when it fits a signed 16-bit value, otherwise 0;
//  - a status line written as the monitor writes it (":" + 5 hex digits of the index + 10
//    characters of the signed value) reads back as that index and value;
//  - storing a line changes at most the word it names, and only when its index is one of
//    the 92 words;
//  - the head name and serial number read from the table are its bytes from their first
//    word up to the first NUL or the end of the table; a range text exists only for a scale
//    of the table.

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <QByteArray>
#include <QList>
#include <QString>

#include "fuzz_support.h"
#include "lumetra_monitor.h"
#include "scale_table.h"
#include "status_parse.h"

namespace {

constexpr int kHeadNameWord = 26;
constexpr int kHeadSerialWord = 42;

// What "stream >> std::hex >> value" makes of the text, through the C library.
std::int16_t ReferenceHex16(const QByteArray& latin1) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(latin1.constData(), &end, 16);
    if (end == latin1.constData() || errno == ERANGE ||
        value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(value);
}

// The monitor's own spelling of a status word.
QString WrittenStatusLine(int index, std::int16_t value) {
    if (value < 0)
        return QString::asprintf(":%05X-%09X", index, -static_cast<int>(value));
    return QString::asprintf(":%05X%010X", index, static_cast<int>(value));
}

// The table's bytes from `firstWord` on, little-endian words, up to the first NUL.
QString TableText(const std::array<std::int16_t, kStatusWordCount>& words, int firstWord) {
    QByteArray bytes;
    for (int i = firstWord; i < kStatusWordCount; ++i) {
        const auto word = static_cast<std::uint16_t>(words[static_cast<std::size_t>(i)]);
        bytes.append(static_cast<char>(word & 0xFF));
        bytes.append(static_cast<char>(word >> 8));
    }
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.left(nul < 0 ? bytes.size() : nul));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    if (size >= 4) {
        const int index = (data[0] << 8 | data[1]) & 0x7FFF;
        const auto value = static_cast<std::int16_t>(data[2] << 8 | data[3]);
        const StatusLineWord word = ParseStatusLine(WrittenStatusLine(index, value));
        FUZZ_CHECK(word.index == index);
        FUZZ_CHECK(word.value == value);
    }

    CLumetraMonitor monitor;
    for (const QByteArray& bytes : input.split('\n')) {
        const QString line = QString::fromLatin1(bytes);
        FUZZ_CHECK(ParseHex16(line) == ReferenceHex16(bytes));
        FUZZ_CHECK(ParseHex16(line.mid(1, 5)) == ReferenceHex16(bytes.mid(1, 5)));

        const auto before = monitor.StatusWords();
        monitor.StoreStatusLine(line);
        const auto after = monitor.StatusWords();
        const StatusLineWord word = ParseStatusLine(line);
        for (int i = 0; i < kStatusWordCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (i == word.index)
                FUZZ_CHECK(after[at] == word.value);
            else
                FUZZ_CHECK(after[at] == before[at]);
        }
    }

    const auto& words = monitor.StatusWords();
    const QString name = monitor.GetHeadName();
    const QString serial = monitor.GetHeadSerialNumber();
    FUZZ_CHECK(name == TableText(words, kHeadNameWord));
    FUZZ_CHECK(serial == TableText(words, kHeadSerialWord));

    int first = -1;
    int lowest = 0;
    int highest = 0;
    monitor.GetScaleLimits(first, lowest, highest);
    FUZZ_CHECK(monitor.GetRangeMinText().isEmpty() == (lowest < 0 || lowest > kLastScale));
    FUZZ_CHECK(monitor.GetRangeMaxText().isEmpty() == (highest < 0 || highest > kLastScale));
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    monitor.GetWavelengthInfo(current, minimum, maximum);
    static_cast<void>(monitor.GetHeadCategory());
    static_cast<void>(monitor.HasAttenuator());
    return 0;
}
