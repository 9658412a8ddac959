// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "settings_record.h"

// The settings file (.lumetra): the settings record as a fixed sequence of binary fields,
// with no header, no keys and no version, as the program has always written it, so files
// move both ways between this program and older installations on other systems.
//
// Every number is 4 bytes little-endian (int, flag 0/1, IEEE single-precision float), in
// the record's field order; the four file names are strings in the archive form: FF FE FF
// (a UTF-16 string follows), the length in characters (one byte below 255; else FF and 16
// bits below 0xFFFE; else FF FF FF and 32 bits), then UTF-16LE without a terminator. When
// reading, strings of 8-bit characters (the same length forms without the FF FE FF marker)
// are accepted too, and bytes after the last field are ignored.

QByteArray EncodeSettingsFile(const CSettingsRecord& record);

// The archive form of one string, as above.
QByteArray EncodeArchiveString(const QString& text);

struct SettingsFileDecoding {
    std::optional<CSettingsRecord> record; // only when the whole file is sound
    QString problem;                       // otherwise: what is wrong, for the user
};

// Reads a whole file. Nothing of a file is taken unless all of it is sound: every length
// fits the bytes left and a cap, every flag is 0 or 1, every float finite, the digit choice
// 0 to 3, no part of a duration above its entry's maximum, exactly one of the acquisition's
// per-second/minute/hour/day flags set, and the sample and pulse counts at least 1. A
// negative part of a duration (the entries have no lower bound) reads as 0, as the pages
// bring it to 0 when they apply a file.
SettingsFileDecoding DecodeSettingsFile(const QByteArray& bytes);

// The longest string a settings file may hold, in characters (far beyond any path; a
// length above it is a damaged file, not a name).
constexpr int kMaxSettingsStringLength = 1 << 20;

// File names from another machine: a name is kept only when it is absolute here and its
// folder exists; any other is cleared. Returns how many were cleared.
int ClearForeignPaths(CSettingsRecord& record);
