// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual_pdf.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace manual_pdf {

namespace {

constexpr double kBodyPointSize = 10.5;
constexpr double kCodePointSize = 9.5;
constexpr double kFooterPointSize = 8;
// The layout measures pictures, borders and paddings in the pixels of a 96 dpi screen and
// scales them to its paint device.
constexpr double kDocumentDpi = 96;

const QColor kCodeBackground(0xf2, 0xf2, 0xf2);
const QColor kTableBorder(0x99, 0x99, 0x99);
const QColor kTableHeader(0xe6, 0xe6, 0xe6);
const QColor kFooterText(0x55, 0x55, 0x55);

// The wanted family if it is installed, else the system's font for that role, so the result names
// a usable family on a machine without the Liberation fonts.
QString FirstAvailable(const QStringList& families, const QString& wanted,
                       QFontDatabase::SystemFont fallback) {
    if (families.contains(wanted))
        return wanted;
    return QFontDatabase::systemFont(fallback).family();
}

// Each character range that one format change applies to; collected first, since changing
// formats while walking the fragments would split the fragments under the walk.
struct Range {
    // Document positions, with `end` one past the last character. They stay valid while formats
    // change, since that neither adds nor removes characters.
    int start = 0;
    int end = 0;
};

Range BlockRange(const QTextBlock& block) {
    // A block's length counts its closing separator, which is left out here: a block at position
    // 10 holding "Hello" has length 6 and gives 10 to 15. An empty block gives an empty range,
    // which MergeCharFormat skips.
    return {block.position(), block.position() + std::max(block.length() - 1, 0)};
}

void MergeCharFormat(QTextDocument& document, const Range& range, const QTextCharFormat& format) {
    if (range.end <= range.start)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(range.start);
    cursor.setPosition(range.end, QTextCursor::KeepAnchor);
    // Merged, not set: properties that `format` does not name, such as bold or a link target, stay
    // on the text.
    cursor.mergeCharFormat(format);
}

bool IsCodeBlock(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    // One sign is enough: a listing without a fence or a language is still recognised by its
    // unbreakable lines.
    return format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.hasProperty(QTextFormat::BlockCodeLanguage) || format.nonBreakableLines();
}

bool IsCodeText(const QTextCharFormat& format) {
    // Code inside a sentence has no block property to go by, so the font decides: either the
    // fixed-pitch flag or the system's fixed family among the fragment's families. This has to be
    // read before the families are replaced below.
    return format.fontFixedPitch() ||
           format.fontFamilies().toStringList().contains(
               QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

// Works in two passes: the first only reads the blocks and sorts their ranges into lists, the
// second changes the formats. The walk thus sees the formats the Markdown reader left, not those
// set here.
void ApplyFonts(QTextDocument& document, const Fonts& fonts) {
    QFont body(fonts.body);
    body.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(body);

    std::vector<std::pair<Range, int>> headings; // and their levels
    std::vector<Range> code;
    std::vector<Range> codeBlocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const int level = block.blockFormat().headingLevel(); level > 0) {
            headings.push_back({BlockRange(block), level});
            // Skips the search for code, so inline code in a heading takes the heading family with
            // the rest of the line.
            continue;
        }
        if (IsCodeBlock(block)) {
            codeBlocks.push_back(BlockRange(block));
            // Listed twice on purpose: `code` brings the monospace characters, `codeBlocks` the
            // background and margin of the block.
            code.push_back(BlockRange(block));
            continue;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && IsCodeText(fragment.charFormat()))
                code.push_back({fragment.position(), fragment.position() + fragment.length()});
        }
    }

    // Headings in the sans-serif family, with room above them that shrinks with the level.
    QTextCharFormat heading;
    // Only the family is named, so the size and weight a heading already has are kept.
    heading.setFontFamilies(QStringList{fonts.headings});
    for (const auto& [range, level] : headings) {
        MergeCharFormat(document, range, heading);
        QTextBlockFormat spacing;
        // Levels 1, 2 and 3 get 18, 14 and 10; level 4 would get 6 and is held at 8, as are the
        // deeper ones. A heading at the very start of the document gets none, so the text begins
        // at the top of the page.
        spacing.setTopMargin(range.start == 0 ? 0 : std::max(18 - 4 * (level - 1), 8));
        spacing.setBottomMargin(6);
        QTextCursor cursor(&document);
        cursor.setPosition(range.start);
        cursor.mergeBlockFormat(spacing);
    }

    QTextCharFormat monospace;
    monospace.setFontFamilies(QStringList{fonts.code});
    monospace.setFontFixedPitch(true);
    monospace.setFontPointSize(kCodePointSize);
    for (const Range& range : code)
        MergeCharFormat(document, range, monospace);

    // Code blocks on a light grey ground, so a listing stands apart from the text.
    QTextBlockFormat codeBlock;
    codeBlock.setBackground(kCodeBackground);
    codeBlock.setLeftMargin(6);
    for (const Range& range : codeBlocks) {
        // A cursor without a selection is enough here, since a block format applies to the whole
        // block the cursor stands in.
        QTextCursor cursor(&document);
        cursor.setPosition(range.start);
        cursor.mergeBlockFormat(codeBlock);
    }
}

void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.push_back(table);
        // Descends into tables as well as other frames, so a table nested in a cell or a quotation
        // frame is found too, after the one around it.
        CollectTables(child, tables);
    }
}

// Thin ruled borders, a shaded header row that repeats on each page a table spans.
void StyleTables(QTextDocument& document) {
    std::vector<QTextTable*> tables;
    CollectTables(document.rootFrame(), tables);
    for (QTextTable* table : tables) {
        // Starts from the table's present format, so properties not named below, such as column
        // widths, survive setFormat, which replaces the whole format.
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(kTableBorder);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(4);
        // Row 0 is taken as the header, which fits Markdown tables; the loop below shades that
        // same row.
        format.setHeaderRowCount(1);
        format.setTopMargin(4);
        format.setBottomMargin(8);
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat cellFormat = cell.format();
            cellFormat.setBackground(kTableHeader);
            cell.setFormat(cellFormat);
        }
    }
}

// One place where a picture is shown, with its own size. A picture used in two paragraphs has two
// entries, which FitImages scales separately.
struct ImageUse {
    Range range;
    QTextImageFormat format;
};

// Returns a finished list instead of working during the walk, so callers may change formats while
// going through it.
std::vector<ImageUse> ImageUses(const QTextDocument& document) {
    std::vector<ImageUse> uses;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                uses.push_back({{fragment.position(), fragment.position() + fragment.length()},
                                fragment.charFormat().toImageFormat()});
        }
    }
    return uses;
}

// The picture `name` names, loaded from the Markdown file's folder; null with `why` set
// when it cannot be.
QImage LoadImage(const QDir& folder, const QString& name, QString& why) {
    const QUrl url(name);
    // A name with no scheme, such as `pictures/a.png`, and a file: URL pass; an http or https
    // address is refused and nothing is fetched.
    if (!url.scheme().isEmpty() && !url.isLocalFile()) {
        why = QStringLiteral("%1 (only pictures beside the manual can be shown)").arg(name);
        return {};
    }
    // Both calls decode percent signs, so `my%20view.png` looks for the file `my view.png`.
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const QString absolute = QFileInfo(folder, path).absoluteFilePath();
    // A name such as `#part` has no path and would otherwise resolve to the manual's folder
    // itself, which exists.
    if (path.isEmpty()) {
        why = QStringLiteral("%1 (no file named)").arg(name);
        return {};
    }
    if (!QFileInfo::exists(absolute)) {
        why = QStringLiteral("%1 (no file %2)").arg(name, absolute);
        return {};
    }
    QImage image(absolute);
    // The file is there but could not be decoded; the null image goes back with its own reason,
    // apart from the missing file above.
    if (image.isNull())
        why = QStringLiteral("%1 (%2 is not a picture that can be read)").arg(name, absolute);
    return image;
}

} // namespace

// Needs a running QGuiApplication, because the font database depends on it. Called while styling
// the text and again for the footer, so both use the same families.
Fonts ChooseFonts() {
    const QStringList families = QFontDatabase::families();
    return {
        FirstAvailable(families, QStringLiteral("Liberation Serif"), QFontDatabase::GeneralFont),
        FirstAvailable(families, QStringLiteral("Liberation Sans"), QFontDatabase::TitleFont),
        FirstAvailable(families, QStringLiteral("Liberation Mono"), QFontDatabase::FixedFont)};
}

QString LoadProblems::Describe(const QString& markdownPath) const {
    // An unreadable manual hides the list of pictures, as none were looked for in that case. With
    // neither problem the text is empty.
    if (!unreadable.isEmpty())
        return QStringLiteral("cannot read the manual %1: %2").arg(markdownPath, unreadable);
    if (missingImages.isEmpty())
        return {};
    return QStringLiteral("%1: %2 picture(s) missing: %3")
        .arg(markdownPath)
        .arg(missingImages.size())
        .arg(missingImages.join(QStringLiteral("; ")));
}

// Fills `document` in a fixed order: text, pictures, then fonts and tables, since setMarkdown
// replaces the content and its formats. Missing pictures do not stop it; they are all collected so
// that one run names each of them. Callers must check Ok() before using the document.
LoadProblems LoadManual(const QString& markdownPath, QTextDocument& document) {
    LoadProblems problems;
    QFile file(markdownPath);
    const QFileInfo info(markdownPath);
    // Catches a folder given as the manual. A path that does not exist goes on to open, whose
    // error text then explains it.
    if (info.exists() && !info.isFile()) {
        problems.unreadable = QStringLiteral("not a file");
        return problems;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problems.unreadable = file.errorString();
        return problems;
    }
    const QByteArray markdown = file.readAll();
    // readAll returns what it got even after a failure, so without this check a manual cut short
    // would be rendered as if complete.
    if (file.error() != QFileDevice::NoError) {
        problems.unreadable = file.errorString();
        return problems;
    }

    const QDir folder = info.absoluteDir();
    // The final slash makes the folder itself the base: `a.png` against `/docs/manual/` is
    // `/docs/manual/a.png`, but against `/docs/manual` it would be `/docs/a.png`.
    document.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
    // The margins come from the PDF page layout, so the document adds none of its own.
    document.setDocumentMargin(0);
    document.setMarkdown(QString::fromUtf8(markdown), QTextDocument::MarkdownDialectGitHub);

    QSet<QString> seen;
    for (const ImageUse& use : ImageUses(document)) {
        const QString name = use.format.name();
        // A picture shown several times is loaded once and, if missing, reported once.
        if (seen.contains(name))
            continue;
        seen.insert(name);
        QString why;
        const QImage image = LoadImage(folder, name, why);
        if (image.isNull()) {
            problems.missingImages << why;
            continue;
        }
        // Stored under the name as written in the Markdown, not the resolved path, because
        // FitImages and the HTML writer look it up by that name.
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }

    ApplyFonts(document, ChooseFonts());
    StyleTables(document);
    return problems;
}

// Only ever shrinks, and keeps the proportions. The pictures must already be in the document as
// resources; a use whose picture is not found there is left alone. The limits are in document
// pixels.
void FitImages(QTextDocument& document, double maxWidth, double maxHeight) {
    for (ImageUse& use : ImageUses(document)) {
        const QImage image =
            document.resource(QTextDocument::ImageResource, QUrl(use.format.name()))
                .value<QImage>();
        if (image.isNull())
            continue;
        // Divides the pixels by the picture's device pixel ratio, so a 2x picture of 800 pixels
        // counts as 400 wide.
        const QSizeF natural = image.deviceIndependentSize();
        double width =
            use.format.hasProperty(QTextFormat::ImageWidth) ? use.format.width() : natural.width();
        // Without a height of its own it follows from the width: 400 wide for a 1600 x 900 picture
        // gives 225. The lower bound of 1 keeps the division from a zero width.
        double height = use.format.hasProperty(QTextFormat::ImageHeight)
                            ? use.format.height()
                            : width * natural.height() / std::max(natural.width(), 1.0);
        if (width <= maxWidth && height <= maxHeight)
            continue;
        // The tighter limit wins: 1200 x 800 within 600 x 900 compares 0.5 with 1.125 and becomes
        // 600 x 400.
        const double scale = std::min(maxWidth / width, maxHeight / height);
        // The layout rounds the size to whole units: round down so it still fits.
        width = std::floor(width * scale);
        height = std::floor(height * scale);
        use.format.setWidth(width);
        use.format.setHeight(height);
        QTextCursor cursor(&document);
        cursor.setPosition(use.range.start);
        cursor.setPosition(use.range.end, QTextCursor::KeepAnchor);
        // Replaces the format instead of merging; nothing is lost, because use.format began as the
        // fragment's complete image format.
        cursor.setCharFormat(use.format);
    }
}

QString TitleOf(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The first heading of any level counts. Line breaks and runs of spaces in it become
        // single spaces; a document without headings gives an empty title.
        if (block.blockFormat().headingLevel() > 0)
            return block.text().simplified();
    }
    return {};
}

// Must run before LayOutManual, since BodySize reads the margins and resolution set here.
void SetUpPages(QPdfWriter& writer) {
    writer.setResolution(kResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kMarginLeftMm, kMarginTopMm, kMarginRightMm, kMarginBottomMm),
                    QPageLayout::Millimeter));
}

QSizeF BodySize(const QPdfWriter& writer) {
    const QRectF paintRect = writer.pageLayout().paintRectPixels(writer.resolution());
    // The area inside the margins less a strip at the bottom for the footer. Millimetres become
    // pixels through 25.4 to the inch: 10 mm at 300 dpi is about 118.
    return {paintRect.width(), paintRect.height() - kFooterMm / 25.4 * writer.resolution()};
}

// Loads, fits the pictures and only then hands the document its paint device and page size. On a
// load problem it returns before any layout, so the page count must not be used then.
LoadProblems LayOutManual(const QString& markdownPath, QTextDocument& document,
                          QPdfWriter& writer) {
    LoadProblems problems = LoadManual(markdownPath, document);
    if (!problems.Ok())
        return problems;
    const QSizeF body = BodySize(writer);
    // From writer pixels to the 96 dpi pixels that picture sizes are given in: at 1200 dpi a body
    // 8400 pixels wide is 672 document pixels.
    const double toDocument = kDocumentDpi / writer.logicalDpiY();
    // A picture leaves room on its page for a line of text before it.
    FitImages(document, body.width() * toDocument, body.height() * toDocument * 0.9);
    // Laid out once every format is final, in one pass over the whole document: formats
    // changed after a layout are laid out again piecemeal, and on a long document that
    // left blocks with no lines at all.
    document.documentLayout()->setPaintDevice(&writer);
    // In the pixels of the paint device set above, so unlike the limits for FitImages it is not
    // converted.
    document.setPageSize(body);
    return problems;
}

// Counts visible paragraphs with text that got no line. It reads the existing layout, so the
// document must be laid out first; RenderManualPdf asks for the page count before calling it.
int BlocksWithoutLines(const QTextDocument& document) {
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A length of 1 is the separator alone: an empty paragraph is not counted.
        if (block.isVisible() && block.length() > 1 && block.layout()->lineCount() == 0)
            ++count;
    }
    return count;
}

RenderResult RenderManualPdf(const QString& markdownPath, const QString& pdfPath) {
    RenderResult result;
    const QFileInfo input(markdownPath);
    // Tested before the output is opened, so a mistyped manual path does not touch the target
    // folder.
    if (!input.exists()) {
        result.error = QStringLiteral("cannot read the manual %1: no such file").arg(markdownPath);
        return result;
    }

    // Written to a temporary file and put in place only once complete, so a failed run
    // never leaves a half manual where the Help command looks.
    QSaveFile out(pdfPath);
    if (!out.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("cannot write %1: %2").arg(pdfPath, out.errorString());
        return result;
    }
    // Declared after `out`, so on each return the writer is destroyed while the device it writes
    // to still exists.
    QPdfWriter writer(&out);
    SetUpPages(writer);
    writer.setCreator(QStringLiteral("lumetra-manual-pdf"));

    QTextDocument document;
    const LoadProblems problems = LayOutManual(markdownPath, document, writer);
    if (!problems.Ok()) {
        out.cancelWriting();
        result.error = problems.Describe(markdownPath);
        return result;
    }
    // Every page laid out before one is drawn; a block left without lines would be a gap.
    const int pages = document.pageCount();
    if (const int missing = BlocksWithoutLines(document); missing > 0) {
        out.cancelWriting();
        result.error = QStringLiteral("%1: %2 paragraph(s) could not be laid out")
                           .arg(markdownPath)
                           .arg(missing);
        return result;
    }
    result.title = TitleOf(document);
    if (result.title.isEmpty())
        result.title = input.completeBaseName();
    writer.setTitle(result.title);

    const QSizeF body = document.pageSize();
    // Height of the whole area inside the margins. The document's pages end at body.height(), so
    // the footer has the strip between the two.
    const double footerBottom = writer.pageLayout().paintRectPixels(kResolution).height();

    QPainter painter;
    if (!painter.begin(&writer)) {
        out.cancelWriting();
        result.error = QStringLiteral("cannot write %1: the PDF could not be started").arg(pdfPath);
        return result;
    }
    QFont footerFont(ChooseFonts().headings);
    footerFont.setPointSizeF(kFooterPointSize);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own takes this one, so the PDF does not depend on the palette
    // of the desktop it is made on.
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int page = 0; page < pages; ++page) {
        // The writer already stands on its first page when the painter begins; a newPage there
        // would put a blank sheet in front.
        if (page > 0)
            writer.newPage();
        // The layout is one tall strip with the pages below each other. With a body 3000 high,
        // page index 2 covers 6000 to 9000, and the translation by -6000 brings it to the top of
        // the sheet.
        const QRectF area(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -area.top());
        // Set after the translation, so the clip is in document coordinates like `area`. It cuts
        // off neighbouring pages, while context.clip tells the layout which part is wanted.
        painter.setClipRect(area);
        context.clip = area;
        document.documentLayout()->draw(&painter, context);
        // Drops the translation and the clip; the footer lies below the body and would be cut away
        // by them.
        painter.restore();

        // The footer: a rule, the title at the left, the page number at the right.
        const double ruleY = body.height() + (footerBottom - body.height()) * 0.3;
        // 1/144 of an inch, half a point, at whatever resolution is set.
        painter.setPen(QPen(kFooterText, kResolution / 144.0));
        painter.drawLine(QPointF(0, ruleY), QPointF(body.width(), ruleY));
        painter.setFont(footerFont);
        const QRectF text(0, ruleY, body.width(), footerBottom - ruleY);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, result.title);
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
    }
    // Ending the painter writes the closing parts of the PDF to `out`, so it has to succeed before
    // commit puts the file in place.
    if (!painter.end()) {
        out.cancelWriting();
        result.error =
            QStringLiteral("cannot write %1: the PDF could not be finished").arg(pdfPath);
        return result;
    }
    if (!out.commit()) {
        result.error = QStringLiteral("cannot write %1: %2").arg(pdfPath, out.errorString());
        return result;
    }
    // Set only after the commit, so a result that is ok means the finished file is at pdfPath.
    result.ok = true;
    result.pages = pages;
    return result;
}

} // namespace manual_pdf
