// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file_codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// What is wrong with a file is said to the user in the language in use; a field is named by
// its words (marked where the field is read), in the same context.
QString Said(const char* text) {
    // The lookup happens at each call, so a message follows the language in use at that moment.
    // The text arrives in a variable, which the translation tools cannot collect from here; that
    // is why callers wrap their words in QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("SettingsFile", text);
}

// ---- writing ----

void PutUInt(QByteArray& out, std::uint32_t value, int bytes) {
    // Writes the lowest byte first, whatever the byte order of the machine: 60 in four bytes
    // becomes 3C 00 00 00. Bits above the requested size are dropped, so the caller must pick a
    // size that holds the value.
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutInt(QByteArray& out, int value) {
    // Negative numbers go out in two's complement, so -1 becomes FF FF FF FF and Reader::Int turns
    // it back into -1.
    PutUInt(out, static_cast<std::uint32_t>(value), 4);
}

void PutFlag(QByteArray& out, bool value) {
    // A flag takes four bytes like an integer, and Reader::Flag relies on that width.
    PutInt(out, value ? 1 : 0);
}

void PutFloat(QByteArray& out, float value) {
    // Copies the bit pattern and does not convert the number: 1.0 is 3F800000 and is written as 00
    // 00 80 3F.
    PutUInt(out, std::bit_cast<std::uint32_t>(value), 4);
}

// ---- reading ----

class Reader {
public:
    // Walks through the bytes with one position and remembers the first problem. After a problem
    // each read gives zero, false or an empty string and the position stays put, so a caller can
    // read a whole run of fields and ask Ok once at the end. The byte array is held by reference
    // and must outlive the reader.
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    // The problem text doubles as the state, so Fail needs a non-empty text to have an effect.
    bool Ok() const { return problem_.isEmpty(); }
    const QString& Problem() const { return problem_; }
    void Fail(const QString& problem) {
        // Later problems are often consequences of the first, so the first one is kept for the
        // user.
        if (problem_.isEmpty())
            problem_ = problem;
    }

    std::uint32_t UInt(int size, const char* field) {
        if (!Ok())
            return 0;
        // Compares with what is left and not with at_ + size; at_ never passes the end, so the
        // difference cannot be negative.
        if (bytes_.size() - at_ < size) {
            Fail(QCoreApplication::translate("SettingsFile", "it ends before %1").arg(Said(field)));
            return 0;
        }
        std::uint32_t value = 0;
        // Undoes PutUInt. The step through unsigned char matters: where char is signed, a byte of
        // 0x80 or more would otherwise be sign-extended and set the higher bits too.
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i]))
                     << (8 * i);
        at_ += size;
        return value;
    }
    int Int(const char* field) { return static_cast<int>(UInt(4, field)); }
    bool Flag(const char* field) {
        const int value = Int(field);
        // A value such as 2 is refused and not taken as true, since it suggests that the bytes do
        // not line up with the fields.
        if (value != 0 && value != 1)
            Fail(QCoreApplication::translate("SettingsFile", "%1 is %2, not 0 or 1")
                     .arg(Said(field))
                     .arg(value));
        return value == 1;
    }
    float Float(const char* field) {
        const float value = std::bit_cast<float>(UInt(4, field));
        // Refuses infinities as well as NaN, so neither gets into a decoded record.
        if (Ok() && !std::isfinite(value))
            Fail(
                QCoreApplication::translate("SettingsFile", "%1 is not a number").arg(Said(field)));
        return value;
    }

    // The length forms of the archive: one byte; FF and 16 bits; FF FFFF and 32 bits.
    std::uint32_t Length(std::uint32_t first, const char* field) {
        // The caller has already read the first byte. So 05 means 5, FF 2C 01 means 300, and FF FF
        // FF sends the reader on to a 32-bit length.
        if (first < 0xFF)
            return first;
        const std::uint32_t word = UInt(2, field);
        if (word < 0xFFFF)
            return word;
        return UInt(4, field);
    }

    QString String(const char* field) {
        if (!Ok())
            return QString();
        bool wide = false;
        // The first byte is either a short length of one-byte characters or FF, an escape to a
        // 16-bit word. That word is the wide marker FFFE, a longer one-byte length, or FFFF with a
        // 32-bit length to follow.
        std::uint32_t length = UInt(1, field);
        if (length == 0xFF) {
            const std::uint32_t word = UInt(2, field);
            if (word == 0xFFFE) {
                wide = true;
                // After the marker the length starts afresh in its own one, three or seven bytes,
                // and it counts 16-bit units, not bytes.
                length = Length(UInt(1, field), field);
            } else if (word < 0xFFFF) {
                length = word;
            } else {
                length = UInt(4, field);
            }
        }
        if (!Ok())
            return QString();
        // Comes before the size is computed and the string allocated, because a damaged file can
        // claim a length of up to 32 bits.
        if (length > static_cast<std::uint32_t>(kMaxSettingsStringLength)) {
            Fail(QCoreApplication::translate("SettingsFile", "%1 claims %2 characters")
                     .arg(Said(field))
                     .arg(length));
            return QString();
        }
        // Converts characters to bytes: a wide string of 10 needs 20 bytes, a narrow one 10.
        const qsizetype size = static_cast<qsizetype>(length) * (wide ? 2 : 1);
        if (bytes_.size() - at_ < size) {
            Fail(QCoreApplication::translate("SettingsFile", "%1 is cut short").arg(Said(field)));
            return QString();
        }
        const char* data = bytes_.constData() + at_;
        at_ += size;
        if (!wide)
            return QString::fromLatin1(data, size);
        // The string starts with undefined contents, so the loop must fill every unit. Each pair
        // is joined low byte first: 41 00 gives the letter A.
        QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
        for (qsizetype i = 0; i < static_cast<qsizetype>(length); ++i)
            text[i] =
                QChar(static_cast<char16_t>(static_cast<unsigned char>(data[2 * i]) |
                                            (static_cast<unsigned char>(data[2 * i + 1]) << 8)));
        return text;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
    QString problem_;
};

void CheckRange(Reader& reader, int value, int minimum, int maximum, const char* field) {
    // Both ends are allowed. Calling this for many fields in a row is fine, because the reader
    // keeps the first failure.
    if (value < minimum || value > maximum)
        reader.Fail(QCoreApplication::translate("SettingsFile", "%1 is %2, outside %3 to %4")
                        .arg(Said(field))
                        .arg(value)
                        .arg(minimum)
                        .arg(maximum));
}

// The duration entries have no lower bound, so the program saves negative parts; the pages
// bring them to 0 when they apply a file, and so does reading it.
void RaiseNegativeDurations(CSettingsRecord& r) {
    // Works on the record in place: -5 becomes 0, while 400 days stays as it is for Validate to
    // refuse.
    for (int* part : {&r.statsDays, &r.statsHours, &r.statsMinutes, &r.statsSeconds, &r.acqDays,
                      &r.acqHours, &r.acqMinutes, &r.acqSeconds})
        *part = std::max(*part, 0);
}

// Checks values that were read without trouble but make no sense. Fields not named here pass as
// read; the scope span, for one, is checked by its page when the record is applied.
void Validate(Reader& reader, const CSettingsRecord& r) {
    CheckRange(reader, r.digits, 0, 3, QT_TRANSLATE_NOOP("SettingsFile", "the digit choice"));
    CheckRange(reader, r.statsDays, 0, 365,
               QT_TRANSLATE_NOOP("SettingsFile", "the statistics days"));
    CheckRange(reader, r.statsHours, 0, 23,
               QT_TRANSLATE_NOOP("SettingsFile", "the statistics hours"));
    CheckRange(reader, r.statsMinutes, 0, 59,
               QT_TRANSLATE_NOOP("SettingsFile", "the statistics minutes"));
    CheckRange(reader, r.statsSeconds, 0, 59,
               QT_TRANSLATE_NOOP("SettingsFile", "the statistics seconds"));
    CheckRange(reader, r.acqDays, 0, 365,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition days"));
    CheckRange(reader, r.acqHours, 0, 23,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition hours"));
    CheckRange(reader, r.acqMinutes, 0, 59,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition minutes"));
    CheckRange(reader, r.acqSeconds, 0, 59,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition seconds"));
    // Each flag counts as 0 or 1, so the sum runs from 0 to 4 and only 1 leaves the rate with a
    // single unit.
    const int units =
        int(r.acqPerSecond) + int(r.acqPerMinute) + int(r.acqPerHour) + int(r.acqPerDay);
    if (units != 1)
        reader.Fail(QCoreApplication::translate(
                        "SettingsFile", "%1 of the acquisition's rate units are set, not one")
                        .arg(units));
    // This is the largest 32-bit int, so the upper bound cannot fail and the checks below amount
    // to "at least 1".
    constexpr int kMax = 2147483647;
    CheckRange(reader, r.acqPerPeriod, 1, kMax,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition's samples per period"));
    CheckRange(reader, r.acqEveryNPulses, 1, kMax,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition's pulses per sample"));
    CheckRange(reader, r.acqDurationPulses, 1, kMax,
               QT_TRANSLATE_NOOP("SettingsFile", "the acquisition's pulses"));
    CheckRange(reader, r.statsPulses, 1, kMax,
               QT_TRANSLATE_NOOP("SettingsFile", "the statistics pulses"));
}

bool KeepsPath(const QString& path) {
    // An empty name means no file was chosen, so there is nothing to clear.
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    // The file itself need not exist, only its folder. The test for an absolute path is needed
    // because absolutePath would complete a bare "report.pdf" with the current directory, which
    // usually exists.
    return QDir::isAbsolutePath(path) && QFileInfo(info.absolutePath()).isDir();
}

} // namespace

QByteArray EncodeArchiveString(const QString& text) {
    QByteArray out;
    // Writes the wide form whatever the text holds, so no character is lost. An empty text gives
    // FF FE FF 00 and "A" gives FF FE FF 01 41 00.
    out.append('\xFF');
    PutUInt(out, 0xFFFE, 2);
    const auto length = static_cast<std::uint32_t>(text.size());
    // Picks the shortest form that cannot be mistaken for an escape: up to 254 in one byte, 255 to
    // 65533 in FF and 16 bits, and from 65534 in 32 bits, as FFFE and FFFF have meanings of their
    // own.
    if (length < 0xFF) {
        PutUInt(out, length, 1);
    } else if (length < 0xFFFE) {
        out.append('\xFF');
        PutUInt(out, length, 2);
    } else {
        out.append('\xFF');
        PutUInt(out, 0xFFFF, 2);
        PutUInt(out, length, 4);
    }
    // Goes by UTF-16 units, as size() does, so a character outside the basic plane counts as two
    // and is written as two.
    for (const QChar c : text)
        PutUInt(out, c.unicode(), 2);
    return out;
}

// The file has no header, names or tags: a field is known by its place alone. The order and width
// here must match DecodeSettingsFile field for field, and inserting or moving one makes existing
// files read wrongly. The 47 numbers and flags take 188 bytes; with four empty names at 4 bytes
// each, the smallest file has 204 bytes.
QByteArray EncodeSettingsFile(const CSettingsRecord& r) {
    QByteArray out;
    PutInt(out, r.monitorType);
    PutInt(out, r.measureMode);
    PutInt(out, r.headCategory);
    PutInt(out, r.wavelength);
    PutInt(out, r.rangePosition);
    PutInt(out, r.modePosition);
    PutInt(out, r.movingAveragePeriod);
    PutFlag(out, r.anticipation);
    PutFlag(out, r.attenuator);
    PutFlag(out, r.multiplierOn);
    PutFloat(out, r.multiplier);
    PutFlag(out, r.offsetOn);
    PutFloat(out, r.offset);
    PutFloat(out, r.triggerLevel);
    PutFlag(out, r.externalTrigger);
    PutInt(out, r.digits);
    PutInt(out, r.scopeSpanSeconds);
    PutFlag(out, r.scopeShowStatistics);
    PutFlag(out, r.needleShowMinimum);
    PutFlag(out, r.needleShowMaximum);
    PutInt(out, r.averagingPeriod);
    PutFlag(out, r.statsPowerContinuous);
    PutFlag(out, r.statsPowerFixed);
    PutInt(out, r.statsDays);
    PutInt(out, r.statsHours);
    PutInt(out, r.statsMinutes);
    PutInt(out, r.statsSeconds);
    PutFlag(out, r.statsPowerSave);
    // The first name starts at byte 112, after 28 fields of four bytes; from here on the positions
    // depend on the lengths of the names.
    out += EncodeArchiveString(r.statsPowerFileName);
    PutFlag(out, r.statsEnergyContinuous);
    PutFlag(out, r.statsEnergyFixed);
    PutInt(out, r.statsPulses);
    PutFlag(out, r.statsEnergySave);
    out += EncodeArchiveString(r.statsEnergyFileName);
    PutInt(out, r.histogramBars);
    PutInt(out, r.histogramPeriod);
    PutInt(out, r.acqPerPeriod);
    // The four units are separate flags, and a record with none or several set is written as it is
    // but refused by Validate on reading.
    PutFlag(out, r.acqPerSecond);
    PutFlag(out, r.acqPerMinute);
    PutFlag(out, r.acqPerHour);
    PutFlag(out, r.acqPerDay);
    PutInt(out, r.acqDays);
    PutInt(out, r.acqHours);
    PutInt(out, r.acqMinutes);
    PutInt(out, r.acqSeconds);
    out += EncodeArchiveString(r.acqPowerFileName);
    PutFlag(out, r.acqPowerTimeStamp);
    PutInt(out, r.acqEveryNPulses);
    PutInt(out, r.acqDurationPulses);
    out += EncodeArchiveString(r.acqEnergyFileName);
    PutFlag(out, r.acqEnergyTimeStamp);
    return out;
}

SettingsFileDecoding DecodeSettingsFile(const QByteArray& bytes) {
    Reader in(bytes);
    CSettingsRecord r;
    // Fields are read in the order EncodeSettingsFile writes them. The reader turns harmless after
    // a failure, so no read is checked here; the words passed along serve only to name the field
    // in a message.
    r.monitorType = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the monitor type"));
    r.measureMode = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the measure mode"));
    r.headCategory = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the head category"));
    r.wavelength = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the wavelength"));
    r.rangePosition = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the range"));
    r.modePosition = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the mode"));
    r.movingAveragePeriod = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the moving-average period"));
    r.anticipation = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the anticipation flag"));
    r.attenuator = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the attenuator flag"));
    r.multiplierOn = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the multiplier flag"));
    r.multiplier = in.Float(QT_TRANSLATE_NOOP("SettingsFile", "the multiplier"));
    r.offsetOn = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the offset flag"));
    r.offset = in.Float(QT_TRANSLATE_NOOP("SettingsFile", "the offset"));
    r.triggerLevel = in.Float(QT_TRANSLATE_NOOP("SettingsFile", "the trigger level"));
    r.externalTrigger = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the external trigger flag"));
    r.digits = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the digit choice"));
    r.scopeSpanSeconds = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the scope span"));
    r.scopeShowStatistics = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the scope statistics flag"));
    r.needleShowMinimum = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the needle minimum flag"));
    r.needleShowMaximum = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the needle maximum flag"));
    r.averagingPeriod = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the averaging period"));
    r.statsPowerContinuous =
        in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the power statistics continuous flag"));
    r.statsPowerFixed =
        in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the power statistics fixed flag"));
    r.statsDays = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the statistics days"));
    r.statsHours = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the statistics hours"));
    r.statsMinutes = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the statistics minutes"));
    r.statsSeconds = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the statistics seconds"));
    r.statsPowerSave = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the power statistics save flag"));
    r.statsPowerFileName =
        in.String(QT_TRANSLATE_NOOP("SettingsFile", "the power statistics file name"));
    r.statsEnergyContinuous =
        in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the energy statistics continuous flag"));
    r.statsEnergyFixed =
        in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the energy statistics fixed flag"));
    r.statsPulses = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the statistics pulses"));
    r.statsEnergySave =
        in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the energy statistics save flag"));
    r.statsEnergyFileName =
        in.String(QT_TRANSLATE_NOOP("SettingsFile", "the energy statistics file name"));
    r.histogramBars = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the histogram bars"));
    r.histogramPeriod = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the histogram period"));
    r.acqPerPeriod =
        in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition's samples per period"));
    r.acqPerSecond = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the per-second flag"));
    r.acqPerMinute = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the per-minute flag"));
    r.acqPerHour = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the per-hour flag"));
    r.acqPerDay = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the per-day flag"));
    r.acqDays = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition days"));
    r.acqHours = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition hours"));
    r.acqMinutes = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition minutes"));
    r.acqSeconds = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition seconds"));
    r.acqPowerFileName =
        in.String(QT_TRANSLATE_NOOP("SettingsFile", "the power acquisition file name"));
    r.acqPowerTimeStamp = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the power time stamp flag"));
    r.acqEveryNPulses =
        in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition's pulses per sample"));
    r.acqDurationPulses = in.Int(QT_TRANSLATE_NOOP("SettingsFile", "the acquisition's pulses"));
    r.acqEnergyFileName =
        in.String(QT_TRANSLATE_NOOP("SettingsFile", "the energy acquisition file name"));
    r.acqEnergyTimeStamp = in.Flag(QT_TRANSLATE_NOOP("SettingsFile", "the energy time stamp flag"));
    // Has to run before Validate, whose lower bound of 0 would otherwise refuse the negative parts
    // the program itself can save.
    RaiseNegativeDurations(r);
    // After a failed read the remaining fields are just zeros, so their ranges say nothing about
    // the file.
    if (in.Ok())
        Validate(in, r);
    SettingsFileDecoding result;
    // Asks again because Validate reports through the same reader. The caller gets either the
    // record or the problem, never a partly read record.
    if (in.Ok())
        result.record = r;
    else
        result.problem = in.Problem();
    return result;
}

int ClearForeignPaths(CSettingsRecord& record) {
    int cleared = 0;
    // Goes over pointers to the record's own strings, so clearing one changes the record.
    // DecodeSettingsFile does not do this; it returns the names as stored.
    for (QString* path : {&record.statsPowerFileName, &record.statsEnergyFileName,
                          &record.acqPowerFileName, &record.acqEnergyFileName}) {
        if (!KeepsPath(*path)) {
            path->clear();
            // Counts names that were really removed. With two empty names, one in an existing
            // folder and one in a missing folder, the result is 1.
            ++cleared;
        }
    }
    return cleared;
}
