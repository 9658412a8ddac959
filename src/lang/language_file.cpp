// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

int CodePointCount(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond U+FFFF takes two UTF-16 units, and skipping the low one counts it
        // once: U+1F600 adds 1, not 2.
        if (!text[i].isLowSurrogate()) {
            ++count;
        }
    }
    return count;
}

bool HoldsControlCharacter(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Tab is the one control character let through; DEL and the range U+0080 to U+009F are
        // refused as well.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F)) {
            return true;
        }
    }
    return false;
}

// The number of an entry: decimal digits only, at most nine of them.
bool ParseNumber(QStringView key, int& number) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow; ten digits could.
    if (key.isEmpty() || key.size() > 9) {
        return false;
    }
    int value = 0;
    for (QChar c : key) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    // Written only on success; a rejected key leaves the caller's number as it was.
    number = value;
    return true;
}

LanguageFileContents Unusable(const QString& problem) {
    LanguageFileContents contents;
    contents.problem = problem;
    return contents;
}

} // namespace

LanguageFileContents ParseLanguageFile(const QByteArray& bytes) {
    if (bytes.size() > kMaxLanguageFileBytes) {
        return Unusable(QStringLiteral("larger than %1 bytes").arg(kMaxLanguageFileBytes));
    }
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of holding it
    // back for a further call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return Unusable(QStringLiteral("not valid UTF-8"));
    }

    LanguageFileContents contents;
    contents.usable = true;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView line = lines[index];
        // With CRLF line ends the carriage return would otherwise stay in the value, and
        // HoldsControlCharacter would reject the entry.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) {
            continue;
        }
        // Counted from 1 with blank and comment lines included, so it matches what an editor
        // shows.
        const int lineNumber = static_cast<int>(index + 1);
        const qsizetype equals = line.indexOf(u'=');
        int number = 0;
        if (equals < 0 || !ParseNumber(line.left(equals).trimmed(), number)) {
            contents.rejectedLines.append(lineNumber);
            continue;
        }
        // Taken from the untrimmed line after the first equals sign: "12 = a=b" gives number 12
        // and the text " a=b", leading space kept.
        const QStringView value = line.mid(equals + 1);
        if (value.isEmpty() || CodePointCount(value) > kMaxLanguageTextLength ||
            HoldsControlCharacter(value)) {
            contents.rejectedLines.append(lineNumber);
            continue;
        }
        contents.texts.insert(number, value.toString());
    }
    return contents;
}

LanguageFileContents ReadLanguageFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return Unusable(QStringLiteral("not a file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Unusable(file.errorString());
    }
    // Checked before reading, so that an oversized file is not loaded first.
    if (file.size() > kMaxLanguageFileBytes) {
        return Unusable(QStringLiteral("larger than %1 bytes").arg(kMaxLanguageFileBytes));
    }
    // One byte more than allowed, so a file that grew since its size was asked still fails.
    const QByteArray bytes = file.read(kMaxLanguageFileBytes + 1);
    // A failed read can return fewer bytes, which might still parse as a shorter but usable file,
    // so the error is checked before parsing.
    if (file.error() != QFileDevice::NoError) {
        return Unusable(file.errorString());
    }
    return ParseLanguageFile(bytes);
}
