// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user manual, written in Markdown (GitHub dialect) with its pictures beside it, laid out
// on A4 pages and written as a PDF with Qt's own text document and PDF writer.
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPdfWriter;
class QTextDocument;

namespace manual_pdf {

// The page: A4 at 300 dots per inch, with these margins; the footer (the title and the
// page number) takes the bottom of the area inside the margins.
inline constexpr int kResolution = 300;
inline constexpr double kMarginLeftMm = 20;
inline constexpr double kMarginRightMm = 20;
inline constexpr double kMarginTopMm = 18;
inline constexpr double kMarginBottomMm = 15;
inline constexpr double kFooterMm = 9;

// The families the manual is set in when the system has them (the Liberation fonts);
// otherwise the system's serif, sans-serif and fixed-pitch fonts stand in.
struct Fonts {
    QString body;
    QString headings;
    QString code;
};
Fonts ChooseFonts();

// What reading the Markdown file found wrong: empty when the document is complete.
struct LoadProblems {
    // The file itself could not be read, and why.
    QString unreadable;
    // Each picture that could not be loaded, with where it was looked for.
    QStringList missingImages;
    bool Ok() const { return unreadable.isEmpty() && missingImages.isEmpty(); }
    QString Describe(const QString& markdownPath) const;
};

// Reads `markdownPath` into `document`: the Markdown, every picture loaded from its path
// relative to the Markdown file's folder (added as the document's resources), the fonts,
// the tables' borders and the code blocks' background.
LoadProblems LoadManual(const QString& markdownPath, QTextDocument& document);

// Shrinks every picture wider than `maxWidth` or higher than `maxHeight` (in the document's
// units: the pixels of a 96 dpi screen, which the layout scales to its paint device),
// keeping its proportions. Pictures that fit keep their size.
void FitImages(QTextDocument& document, double maxWidth, double maxHeight);

// The text of the first heading, or an empty string when there is none.
QString TitleOf(const QTextDocument& document);

// A4 pages at kResolution with the margins above.
void SetUpPages(QPdfWriter& writer);
// The area of a page that the text takes, in the writer's pixels: inside the margins, above
// the footer.
QSizeF BodySize(const QPdfWriter& writer);

// Loads the manual (LoadManual) and lays it out on `writer`'s pages: the page size is the
// body's, and every picture fits into the text's width and a page's height.
LoadProblems LayOutManual(const QString& markdownPath, QTextDocument& document, QPdfWriter& writer);

// The paragraphs with text that the layout gave no line: each would be missing from the
// page. Zero for a complete layout.
int BlocksWithoutLines(const QTextDocument& document);

struct RenderResult {
    bool ok = false;
    QString error; // what went wrong, naming the file
    int pages = 0;
    QString title;
};

// Renders the Markdown file to a PDF at `pdfPath`, replacing it only when the whole manual
// was rendered.
RenderResult RenderManualPdf(const QString& markdownPath, const QString& pdfPath);

} // namespace manual_pdf
