// SPDX-License-Identifier: GPL-3.0-or-later
// Request lines taken apart, and headers matched against long forms.
#include <gtest/gtest.h>

#include <QLocale>

#include "scpi_parse.h"

namespace {

// A parsed request written back in one line, so a table can say what it expects:
// "SENS:WAV? | N:532 W:ON S:a b" (nodes, '?', then each parameter's kind and text).
std::string Describe(const ScpiRequest& request) {
    // For an empty or malformed line just the status is compared; nodes and parameters are not
    // looked at.
    if (request.status == ScpiRequest::Status::Empty)
        return "empty";
    if (request.status == ScpiRequest::Status::Malformed)
        return "malformed";
    // The nodes keep the letter case they were typed in, and a leading colon leaves no empty node:
    // ":SENSe:WAVelength" comes back as "SENSe:WAVelength".
    QString out = request.nodes.join(u':');
    if (request.query)
        out += u'?';
    for (const ScpiParameter& p : request.parameters) {
        // Each label begins with a blank that separates it from what stands before. An empty
        // string parameter therefore still shows, as in "MMEM:STOR S:", and is not mistaken for a
        // missing one.
        const char* kind = p.kind == ScpiParameter::Kind::Number ? " N:"
                           : p.kind == ScpiParameter::Kind::Word ? " W:"
                                                                 : " S:";
        // Writes the text and not the converted number, so ".5" stays ".5"; the numeric value is
        // checked in NumbersIgnoreTheLocale.
        out += QString::fromLatin1(kind) + p.text;
    }
    return out.toStdString();
}

// Blanks part the header from its parameters and commas part the parameters, so "5 6" is malformed
// while "1,5" is two numbers. Inside quotes both are ordinary characters, and a doubled quote of
// the same sort stands for one: 'it''s' becomes it's.
TEST(ScpiParse, LinesAreTakenApart) {
    const struct {
        const char* line;
        const char* parsed;
    } cases[] = {
        {"*IDN?", "*IDN?"},
        {"*cls", "*cls"},
        {"MEAS?", "MEAS?"},
        {":SENSe:WAVelength 532", "SENSe:WAVelength N:532"},
        {"sens:corr:mult 2.5\n", "sens:corr:mult N:2.5"},
        {"SENS:CORR:OFFS -1.25e-1\r\n", "SENS:CORR:OFFS N:-1.25e-1"},
        {"  TRIG:LEV   .5  ", "TRIG:LEV N:.5"},
        {"TURB ON", "TURB W:ON"},
        {"SENS:RANG auto", "SENS:RANG W:auto"},
        {"CONF:MODE 3", "CONF:MODE N:3"},
        {"A:B 1, OFF ,\"x\"", "A:B N:1 W:OFF S:x"},
        {"MMEM:STOR \"path with spaces, and a comma\"",
         "MMEM:STOR S:path with spaces, and a comma"},
        {"MMEM:STOR 'it''s', \"say \"\"hi\"\"\"", "MMEM:STOR S:it's S:say \"hi\""},
        {"MMEM:STOR \"\"", "MMEM:STOR S:"},
        {"SYST:ERR? 1", "SYST:ERR? N:1"},
        {"", "empty"},
        {"  \r\n", "empty"},
        // Not requests at all.
        {"*", "malformed"},
        {"*IDN:X?", "malformed"},
        {"::SENS", "malformed"},
        {"SENS:", "malformed"},
        {"SENS::WAV 5", "malformed"},
        {"1SENS", "malformed"},
        {"SENS:WAV?? ", "malformed"},
        {"SENS:WAV,5", "malformed"},
        {"SENS:WAV 5,", "malformed"},
        {"SENS:WAV ,5", "malformed"},
        {"SENS:WAV 5 6", "malformed"},
        {"SENS:WAV 5abc", "malformed"},
        {"SENS:WAV 1.2.3", "malformed"},
        {"SENS:WAV nan", "SENS:WAV W:nan"}, // a word, which the command refuses
        {"SENS:WAV 0x10", "malformed"},
        {"SENS:WAV 1,5", "SENS:WAV N:1 N:5"},
        {"MMEM:STOR \"open", "malformed"},
        {"MMEM:STOR \"a\"b", "malformed"},
        {"SENS:WAV 1e999", "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Describe(ParseScpiLine(QString::fromUtf8(c.line))), c.parsed);
    }
}

TEST(ScpiParse, NumbersIgnoreTheLocale) {
    // A default-constructed QLocale takes the current default, which is kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const ScpiRequest request = ParseScpiLine(QStringLiteral("TRIG:LEV 5.5"));
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // German would then stay the default for the tests that follow.
    QLocale::setDefault(before);
    ASSERT_EQ(request.parameters.size(), 1);
    EXPECT_EQ(request.parameters[0].kind, ScpiParameter::Kind::Number);
    // 5.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(request.parameters[0].number, 5.5);
    // A comma is a parameter separator, never a decimal mark.
    EXPECT_EQ(ParseScpiLine(QStringLiteral("TRIG:LEV 5,5")).parameters.size(), 2);
}

// The capitals of a long form spell its short form. MULTiplier matches MULT or MULTIPLIER in
// either letter case, but not MULTI, which lies between the two, and SEN is too short for SENSe.
// The number of nodes must agree as well: neither SENS:CORR nor SENS:CORR:MULT:X matches the
// three-node header.
TEST(ScpiParse, HeadersMatchTheShortOrTheLongFormOnly) {
    const struct {
        const char* line;
        const char* longForm;
        bool matches;
    } cases[] = {
        {"SENS:CORR:MULT 2", "SENSe:CORRection:MULTiplier", true},
        {"sense:correction:multiplier 2", "SENSe:CORRection:MULTiplier", true},
        {":Sens:Corr:Multiplier?", "SENSe:CORRection:MULTiplier", true},
        {"SENSE:CORR:MULTI 2", "SENSe:CORRection:MULTiplier", false},
        {"SEN:CORR:MULT 2", "SENSe:CORRection:MULTiplier", false},
        {"SENS:CORR 2", "SENSe:CORRection:MULTiplier", false},
        {"SENS:CORR:MULT:X 2", "SENSe:CORRection:MULTiplier", false},
        {"SENS:CORR:OFFS 2", "SENSe:CORRection:MULTiplier", false},
        {"MEAS?", "MEASure", true},
        {"measure?", "MEASure", true},
        {"MEASU?", "MEASure", false},
        {"MODE?", "MODE", true},
        {"MOD?", "MODE", false},
        {"dbm on", "DBM", true},
        {"*idn?", "*IDN", true},
        {"*ID?", "*IDN", false},
        {"IDN?", "*IDN", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / " + c.longForm);
        const ScpiRequest request = ParseScpiLine(QString::fromUtf8(c.line));
        // Stops at a line that did not parse, so a row expecting false cannot pass merely because
        // there was no header to match.
        ASSERT_TRUE(request.IsOk());
        EXPECT_EQ(request.Matches(QString::fromUtf8(c.longForm)), c.matches);
    }
}

} // namespace
