// SPDX-License-Identifier: GPL-3.0-or-later
// A language file (.lng) from anywhere: ParseLanguageFile on any bytes.
//
// Properties:
//  - a file is used only when it is valid UTF-8 (within the size cap); a file not used
//    gives no text and says why;
//  - every text taken is a non-empty piece of one line of the file, after its "=", at most
//    kMaxLanguageTextLength code points, without a control character other than a tab (so
//    without a line end);
//  - the rejected line numbers rise strictly and name lines of the file, and a line never
//    both gives the last text of its number and is rejected (each line is one or the other);
//  - the same file with CR LF line ends reads the same.

#include <cstdint>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "fuzz_support.h"
#include "language_file.h"

namespace {

int CodePoints(const QString& text) {
    return static_cast<int>(text.toUcs4().size());
}

bool HoldsForbiddenControl(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if ((c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F))
            return true;
    }
    return false;
}

// Well-formed UTF-8 (RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF),
// checked byte by byte without Qt's converter.
bool IsUtf8(const QByteArray& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the number of continuation bytes and the first bits.
        int follow = 0;
        if ((c & 0xE0) == 0xC0)
            follow = 1;
        else if ((c & 0xF0) == 0xE0)
            follow = 2;
        else if ((c & 0xF8) == 0xF0)
            follow = 3;
        else
            return false;
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        char32_t code = c & (0x3Fu >> follow);
        if (n - i - 1 < follow)
            return false;
        for (int k = 1; k <= follow; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (b[i + k] & 0x3Fu);
        }
        if (code < kLeast[follow] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += 1 + follow;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LanguageFileContents contents = ParseLanguageFile(bytes);

    if (bytes.size() <= kMaxLanguageFileBytes)
        FUZZ_CHECK(contents.usable == IsUtf8(bytes));
    if (!contents.usable) {
        FUZZ_CHECK(contents.texts.isEmpty());
        FUZZ_CHECK(contents.rejectedLines.isEmpty());
        FUZZ_CHECK(!contents.problem.isEmpty());
        return 0;
    }
    FUZZ_CHECK(contents.problem.isEmpty());

    const QString text = QString::fromUtf8(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int previous = 0;
    for (const int number : contents.rejectedLines) {
        FUZZ_CHECK(number > previous);
        FUZZ_CHECK(number <= lines.size());
        previous = number;
    }
    FUZZ_CHECK(contents.texts.size() + contents.rejectedLines.size() <= lines.size());

    for (auto it = contents.texts.cbegin(); it != contents.texts.cend(); ++it) {
        const QString& value = it.value();
        FUZZ_CHECK(it.key() >= 0);
        FUZZ_CHECK(!value.isEmpty());
        FUZZ_CHECK(CodePoints(value) <= kMaxLanguageTextLength);
        FUZZ_CHECK(!HoldsForbiddenControl(value));
        // The text is what follows the first "=" of some line of the file.
        bool found = false;
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            QString after = line.mid(equals + 1);
            if (after.endsWith(QLatin1Char('\r')))
                after.chop(1);
            if (equals >= 0 && after == value) {
                found = true;
                break;
            }
        }
        FUZZ_CHECK(found);
    }

    if (!bytes.contains('\r')) {
        QByteArray crlf = bytes;
        crlf.replace("\n", "\r\n");
        const LanguageFileContents again = ParseLanguageFile(crlf);
        if (crlf.size() <= kMaxLanguageFileBytes) {
            FUZZ_CHECK(again.usable);
            FUZZ_CHECK(again.texts == contents.texts);
            FUZZ_CHECK(again.rejectedLines == contents.rejectedLines);
        }
    }
    return 0;
}
