// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "qt_printers.h"
#include "settings_file_codec.h"

namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// A record whose every field differs from its default and from its neighbours.
CSettingsRecord DistinctRecord() {
    // The values must also pass the decoder's checks, as this record is expected to decode: one
    // rate unit only, counts above 0, hours and minutes in range. The fractions are exact in
    // binary, so comparing floats for equality is sound.
    CSettingsRecord r;
    r.monitorType = 0;
    r.measureMode = 1;
    r.headCategory = 2;
    r.wavelength = 1064;
    r.rangePosition = 3;
    r.modePosition = 1;
    r.movingAveragePeriod = 0;
    r.anticipation = true;
    r.attenuator = false;
    r.multiplierOn = true;
    r.multiplier = 1.5f;
    r.offsetOn = true;
    r.offset = -0.25f;
    r.triggerLevel = 12.5f;
    r.externalTrigger = true;
    r.digits = 2;
    r.scopeSpanSeconds = 120;
    r.scopeShowStatistics = true;
    r.needleShowMinimum = true;
    r.needleShowMaximum = false;
    r.averagingPeriod = 15;
    r.statsPowerContinuous = false;
    r.statsPowerFixed = true;
    r.statsDays = 1;
    r.statsHours = 2;
    r.statsMinutes = 3;
    r.statsSeconds = 4;
    r.statsPowerSave = true;
    // The characters outside ASCII show that names survive as UTF-16 and are not narrowed on the
    // way.
    r.statsPowerFileName = QStringLiteral("/home/lab/stats \u00e9\u00df.acq");
    r.statsEnergyContinuous = true;
    r.statsEnergyFixed = false;
    r.statsPulses = 5000;
    r.statsEnergySave = false;
    // Long enough to need the 16-bit length form, so round trips and cuts of this record pass
    // through that form as well.
    r.statsEnergyFileName = QString(300, QLatin1Char('e'));
    r.histogramBars = 40;
    r.histogramPeriod = 2000;
    r.acqPerPeriod = 7;
    r.acqPerMinute = true;
    r.acqDays = 5;
    r.acqHours = 6;
    r.acqMinutes = 7;
    r.acqSeconds = 8;
    r.acqPowerFileName = QStringLiteral("/data/power.acq");
    r.acqPowerTimeStamp = true;
    r.acqEveryNPulses = 3;
    r.acqDurationPulses = 900;
    r.acqEnergyFileName = QString();
    r.acqEnergyTimeStamp = true;
    return r;
}

// What the program saves with its defaults: four empty names.
CSettingsRecord DefaultsRecord() {
    // The counts that may not be 0 and the single rate unit are set explicitly, because the
    // decoder refuses a file without them. Tests that spoil one field start from this record and
    // rely on the rest being accepted.
    CSettingsRecord r;
    r.wavelength = 1064;
    r.triggerLevel = 2.0f;
    r.scopeSpanSeconds = 60;
    r.averagingPeriod = 10;
    r.statsPowerContinuous = true;
    r.statsMinutes = 1;
    r.statsEnergyContinuous = true;
    r.statsPulses = 10000;
    r.histogramBars = 50;
    r.histogramPeriod = 1000;
    r.acqPerPeriod = 10;
    r.acqPerSecond = true;
    r.acqMinutes = 1;
    r.acqEveryNPulses = 1;
    r.acqDurationPulses = 1000;
    return r;
}

// After the marker FF FE FF, one byte holds a length up to 254. FF in that byte announces a 16-bit
// length, and FFFF there announces a 32-bit one. The lengths sit on both sides of each switch;
// 65534 already takes the longest form, although it would fit in 16 bits.
TEST(SettingsFileCodec, StringLengthsTakeTheirThreeForms) {
    struct Case {
        int length;
        const char* head; // the bytes before the characters
    };
    const Case cases[] = {
        {0, "fffeff00"},
        {254, "fffefffe"},
        {255, "fffeffffff00"},
        {300, "fffeffff2c01"},
        {65533, "fffefffffdff"},
        {65534, "fffeffffffff"
                "feff0000"},
    };
    for (const Case& c : cases) {
        const QString text(c.length, QChar(u'\u00e4'));
        const QByteArray bytes = EncodeArchiveString(text);
        const QByteArray head = Hex(c.head);
        EXPECT_EQ(bytes.left(head.size()), head) << c.length;
        // Lengths count UTF-16 units, not bytes: 300 characters take a head of 6 bytes and 600
        // more, 606 in all.
        EXPECT_EQ(bytes.size(), head.size() + 2 * c.length) << c.length;
        if (c.length > 0) {
            EXPECT_EQ(bytes.mid(head.size(), 2), Hex("e400")) << c.length; // UTF-16LE
        }

        // This is the last name in the file, with one four-byte flag behind it. A length read
        // wrongly would run past the end or take that flag's bytes as text.
        CSettingsRecord record = DefaultsRecord();
        record.acqEnergyFileName = text;
        const SettingsFileDecoding back = DecodeSettingsFile(EncodeSettingsFile(record));
        ASSERT_TRUE(back.record) << c.length << " " << back.problem.toStdString();
        EXPECT_EQ(back.record->acqEnergyFileName, text) << c.length;
    }
}

// The file is 47 fields of four bytes and four empty names of four bytes each: 188 + 16 = 204. The
// first name starts at 112 because 28 fields come before it.
TEST(SettingsFileCodec, TheDefaultsMakeA204ByteFile) {
    const QByteArray bytes = EncodeSettingsFile(DefaultsRecord());
    ASSERT_EQ(bytes.size(), 204);
    EXPECT_EQ(bytes.left(4), Hex("00000000"));     // monitor type 0
    EXPECT_EQ(bytes.mid(112, 4), Hex("fffeff00")); // the first name, empty
    EXPECT_EQ(bytes.mid(12, 4), Hex("28040000"));  // 1064 nm
    EXPECT_EQ(bytes.mid(52, 4), Hex("00000040"));  // trigger level 2.0f
}

// The whole file of a known record, byte for byte.
TEST(SettingsFileCodec, AKnownRecordGivesKnownBytes) {
    CSettingsRecord r = DefaultsRecord();
    r.measureMode = 1;
    r.headCategory = 1;
    r.multiplier = 1.5f;
    r.digits = 2;
    r.statsPowerFileName = QStringLiteral("a.acq");
    // Numbers are little-endian and flags take four bytes like the integers. For example 1.5f is
    // 0x3FC00000 and is written 00 00 C0 3F, and 10000 is 0x2710, written 10 27 00 00. The name of
    // five characters adds ten bytes to its head, so the file has 214 bytes.
    const QByteArray expected = Hex("00000000"
                                    "01000000"
                                    "01000000"
                                    "28040000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "0000c03f"
                                    "00000000"
                                    "00000000"
                                    "00000040"
                                    "00000000"
                                    "02000000"
                                    "3c000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "0a000000"
                                    "01000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "01000000"
                                    "00000000"
                                    "00000000"
                                    "fffeff05"
                                    "61002e00610063007100"
                                    "01000000"
                                    "00000000"
                                    "10270000"
                                    "00000000"
                                    "fffeff00"
                                    "32000000"
                                    "e8030000"
                                    "0a000000"
                                    "01000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "01000000"
                                    "00000000"
                                    "fffeff00"
                                    "00000000"
                                    "01000000"
                                    "e8030000"
                                    "fffeff00"
                                    "00000000");
    // Compared as hex text so that a failure prints digits in which the differing field can be
    // found.
    EXPECT_EQ(EncodeSettingsFile(r).toHex(), expected.toHex());
}

// Equality covers the record as a whole, so a field that is written but not read back, or read
// into its neighbour, shows up here.
TEST(SettingsFileCodec, ARecordComesBackAsItWent) {
    const CSettingsRecord record = DistinctRecord();
    const SettingsFileDecoding back = DecodeSettingsFile(EncodeSettingsFile(record));
    ASSERT_TRUE(back.record) << back.problem.toStdString();
    EXPECT_EQ(*back.record, record);
}

// Older files may hold 8-bit strings (no FF FE FF marker), and may carry bytes after the
// last field; both are read.
TEST(SettingsFileCodec, EightBitStringsAndTrailingBytesAreRead) {
    CSettingsRecord record = DefaultsRecord();
    QByteArray bytes = EncodeSettingsFile(record);
    // The first name, empty and wide (FF FE FF 00), becomes "C:\x.acq" in 8-bit form.
    const QByteArray ansi = QByteArray("\x08") + "C:\\x.acq";
    // Replaces the four bytes of the empty name with nine: the length 8, then one byte for each
    // character. All later fields move by five bytes, so the decoder has to follow the lengths it
    // reads.
    bytes.replace(112, 4, ansi);
    bytes += "trailing";
    const SettingsFileDecoding back = DecodeSettingsFile(bytes);
    ASSERT_TRUE(back.record) << back.problem.toStdString();
    EXPECT_EQ(back.record->statsPowerFileName, QStringLiteral("C:\\x.acq"));
    // The second name is still in wide form, so the form has to be recognised for each string and
    // not once for the file.
    EXPECT_EQ(back.record->statsEnergyFileName, QString());

    // The 16-bit length form of an 8-bit string: FF, then the length.
    QByteArray longer = EncodeSettingsFile(record);
    // FF in the length byte says that two more bytes follow: 2C 01 is 0x012C, or 300. In this form
    // 300 characters take 300 bytes.
    longer.replace(112, 4, QByteArray("\xff\x2c\x01", 3) + QByteArray(300, 'x'));
    const SettingsFileDecoding longBack = DecodeSettingsFile(longer);
    ASSERT_TRUE(longBack.record) << longBack.problem.toStdString();
    EXPECT_EQ(longBack.record->statsPowerFileName, QString(300, QLatin1Char('x')));
}

// Nothing of a damaged file is taken, and the problem is named.
TEST(SettingsFileCodec, DamagedFilesAreRefusedWhole) {
    const QByteArray good = EncodeSettingsFile(DistinctRecord());
    // Tries every length from 0 to one byte short of the file, so cuts fall inside numbers, inside
    // string heads and between the two bytes of a character.
    for (qsizetype size = 0; size < good.size(); ++size) {
        const SettingsFileDecoding cut = DecodeSettingsFile(good.left(size));
        EXPECT_FALSE(cut.record) << size;
        EXPECT_FALSE(cut.problem.isEmpty()) << size;
    }

    // Takes the record by value, so a caller's record is not changed, and the member pointer lets
    // one helper spoil any integer field.
    auto withInt = [](CSettingsRecord r, int CSettingsRecord::*field, int value) {
        r.*field = value;
        return EncodeSettingsFile(r);
    };
    // Patches the encoded bytes at a field's offset: 40 is the multiplier, after ten fields, and
    // 52 the trigger level. Shifting the bits out from the lowest byte gives the file's byte order
    // on any host.
    auto withFloatBits = [](int offset, float value) {
        QByteArray bytes = EncodeSettingsFile(DefaultsRecord());
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        return bytes;
    };
    // Sets only the lowest of the field's four bytes; the others are already 0 in this record, so
    // a 2 reads as the integer 2.
    auto withFlagValue = [](int offset, char value) {
        QByteArray bytes = EncodeSettingsFile(DefaultsRecord());
        bytes[offset] = value;
        return bytes;
    };
    // Doubling 2^31 - 1 characters to get bytes gives 4294967294, which no longer fits a signed
    // 32-bit number. The claim has to be refused against the bytes that remain.
    QByteArray hugeLength = EncodeSettingsFile(DefaultsRecord());
    hugeLength.replace(112, 4, Hex("fffeffffffffffffff7f")); // 2^31 - 1 characters claimed
    QByteArray oddBytes = EncodeSettingsFile(DefaultsRecord()).left(112);
    oddBytes += Hex("fffeff03410042"); // three characters claimed, five bytes left
    // Exactly one rate unit may be on. The default record has the per-second unit, so adding per
    // minute makes two and clearing per second leaves none.
    CSettingsRecord twoUnits = DefaultsRecord();
    twoUnits.acqPerMinute = true;
    CSettingsRecord noUnit = DefaultsRecord();
    noUnit.acqPerSecond = false;

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Apart from the empty file, each row damages one thing in a record that otherwise decodes, so
    // the refusal comes from what the row names.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"a huge length in a small file", hugeLength},
        {"an odd count of UTF-16 bytes", oddBytes},
        {"a NaN multiplier", withFloatBits(40, std::numeric_limits<float>::quiet_NaN())},
        {"an infinite trigger level", withFloatBits(52, std::numeric_limits<float>::infinity())},
        {"a flag of 2", withFlagValue(28, 2)},
        {"a flag of -1", withFlagValue(32, '\xff')},
        {"digits 4", withInt(DefaultsRecord(), &CSettingsRecord::digits, 4)},
        {"366 statistics days", withInt(DefaultsRecord(), &CSettingsRecord::statsDays, 366)},
        {"24 acquisition hours", withInt(DefaultsRecord(), &CSettingsRecord::acqHours, 24)},
        {"60 statistics minutes", withInt(DefaultsRecord(), &CSettingsRecord::statsMinutes, 60)},
        {"two rate units", EncodeSettingsFile(twoUnits)},
        {"no rate unit", EncodeSettingsFile(noUnit)},
        {"0 samples per period", withInt(DefaultsRecord(), &CSettingsRecord::acqPerPeriod, 0)},
        {"0 pulses per sample", withInt(DefaultsRecord(), &CSettingsRecord::acqEveryNPulses, 0)},
        {"0 pulses", withInt(DefaultsRecord(), &CSettingsRecord::acqDurationPulses, 0)},
        {"0 statistics pulses", withInt(DefaultsRecord(), &CSettingsRecord::statsPulses, 0)},
    };
    for (const Case& c : cases) {
        const SettingsFileDecoding decoded = DecodeSettingsFile(c.bytes);
        EXPECT_FALSE(decoded.record) << c.what;
        EXPECT_FALSE(decoded.problem.isEmpty()) << c.what;
    }
}

// The duration entries have no lower bound, so the program itself saves negative parts; a
// file holding them is read with those parts at 0, as the pages bring them when they apply
// a file, and everything else as it was.
TEST(SettingsFileCodec, NegativeDurationPartsReadAsZero) {
    // These are the eight parts of the two durations. Values that are too high, such as 366 days,
    // refuse the whole file, but a negative part is only brought to 0.
    const std::pair<const char*, int CSettingsRecord::*> fields[] = {
        {"statistics days", &CSettingsRecord::statsDays},
        {"statistics hours", &CSettingsRecord::statsHours},
        {"statistics minutes", &CSettingsRecord::statsMinutes},
        {"statistics seconds", &CSettingsRecord::statsSeconds},
        {"acquisition days", &CSettingsRecord::acqDays},
        {"acquisition hours", &CSettingsRecord::acqHours},
        {"acquisition minutes", &CSettingsRecord::acqMinutes},
        {"acquisition seconds", &CSettingsRecord::acqSeconds},
    };
    for (const auto& [what, field] : fields) {
        // The smallest int is included because it has no positive counterpart, so code that
        // negates it to test the sign would go wrong.
        for (const int negative : {-1, -59, std::numeric_limits<int>::min()}) {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(negative));
            // All eight parts are above 0 in this record, so comparing the whole record also shows
            // that the other seven are left as they were.
            CSettingsRecord saved = DistinctRecord();
            saved.*field = negative;
            const SettingsFileDecoding back = DecodeSettingsFile(EncodeSettingsFile(saved));
            ASSERT_TRUE(back.record) << back.problem.toStdString();
            CSettingsRecord expected = saved;
            expected.*field = 0;
            EXPECT_EQ(*back.record, expected);
        }
    }
}

// ClearForeignPaths empties the names that do not fit this machine, changing the record in place,
// and returns how many it emptied.
TEST(SettingsFileCodec, OnlyNamesThatBelongHereAreKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CSettingsRecord record;
    // No such file is created; it is enough that its directory exists, since a name may belong to
    // a file still to be written.
    record.statsPowerFileName = dir.filePath(QStringLiteral("kept.acq"));
    record.statsEnergyFileName = QStringLiteral("C:\\Users\\lab\\run.acq");
    record.acqPowerFileName = QStringLiteral("relative/run.acq");
    // An absolute path inside the temporary directory, but in a subdirectory that does not exist,
    // so being absolute is not enough to be kept.
    record.acqEnergyFileName = dir.filePath(QStringLiteral("missing/run.acq"));
    EXPECT_EQ(ClearForeignPaths(record), 3);
    EXPECT_EQ(record.statsPowerFileName, dir.filePath(QStringLiteral("kept.acq")));
    EXPECT_TRUE(record.statsEnergyFileName.isEmpty());
    EXPECT_TRUE(record.acqPowerFileName.isEmpty());
    EXPECT_TRUE(record.acqEnergyFileName.isEmpty());
    CSettingsRecord empty;
    // Names that are empty from the start are not counted as cleared.
    EXPECT_EQ(ClearForeignPaths(empty), 0);
}

} // namespace
