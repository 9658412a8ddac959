// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_pdf.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "display_page_base.h"

namespace {

// The margin is in millimetres and the font sizes are in points; the two gaps are in dots at the
// writer's resolution.
constexpr double kMarginMm = 18;
constexpr double kTitlePointSize = 18;
constexpr double kHeadingPointSize = 12;
constexpr double kBodyPointSize = 9.5;
constexpr double kReportPointSize = 8.5;
constexpr int kSectionGap = 14;
constexpr int kRowGap = 2;
// The pictures keep the shape of a screen page.
constexpr double kPictureAspect = 0.62;
const QColor kRule(0x99, 0x99, 0x99);

// The resolution the pages lay out their point sizes for (as on an image and in an SVG):
// the document uses it, so the pages' pictures come out as they do on screen.
int PageDotsPerInch() {
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
}

// Asks for the family by name first, because QFont would silently substitute another for a missing
// one; this way the substitute is the system's general or fixed font.
QString Family(const QString& wanted, QFontDatabase::SystemFont fallback) {
    if (QFontDatabase::families().contains(wanted))
        return wanted;
    return QFontDatabase::systemFont(fallback).family();
}

QFont MakeFont(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays the document out from top to bottom, starting a new page when the next block does
// not fit.
class Layout {
public:
    // The painter's origin is the top left corner inside the margins, so only the body's width and
    // height are needed. A4 less 18 mm on each side leaves 174 by 261 mm, about 657 by 986 dots at
    // 96 dots per inch.
    Layout(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {
        const QRect body = writer.pageLayout().paintRectPixels(writer.resolution());
        width_ = body.width();
        bottom_ = body.height();
    }

    int Width() const { return width_; }

    // Call before drawing a block, with its full height. With bottom_ at 986 and y_ at 900, a
    // block of 80 stays and one of 100 moves to a new page. At the top of a page nothing moves, as
    // a block too tall for any page would only leave an empty one behind.
    void Reserve(int height) {
        if (y_ > 0 && y_ + height > bottom_) {
            writer_.newPage();
            y_ = 0;
        }
    }

    // Text wrapped to `width` at `x`; returns its height.
    int Text(const QFont& font, const QString& text, int x, int width, int flags = 0) {
        // Leaves y_ where it is, so that Row can set label and value side by side; the callers
        // advance it. Wrapping anywhere also breaks long words without spaces, such as paths.
        painter_.setFont(font);
        const QRect box =
            painter_.boundingRect(QRect(x, y_, width, bottom_), Qt::TextWrapAnywhere | flags, text);
        painter_.drawText(QRect(x, y_, width, box.height()), Qt::TextWrapAnywhere | flags, text);
        return box.height();
    }

    void Line(const QFont& font, const QString& text) {
        painter_.setFont(font);
        Reserve(painter_.fontMetrics().height());
        y_ += Text(font, text, 0, width_);
    }

    // `keepWith`: the height of what must stand on the same page as the heading (a
    // picture); by default two lines, so no heading stands alone at the foot of a page.
    void Heading(const QFont& font, const QString& text, int keepWith = 0) {
        painter_.setFont(font);
        const int height = painter_.fontMetrics().height();
        // With a line height of 20 and no `keepWith` this asks for 14 + 20 + 4 + 40 = 78 dots;
        // with a picture of 407 it asks for 445.
        Reserve(kSectionGap + height + 4 + std::max(keepWith, 2 * height));
        y_ += kSectionGap;
        y_ += Text(font, text, 0, width_);
        painter_.setPen(kRule);
        painter_.drawLine(0, y_, width_, y_);
        // Back to black, or the text that follows would be drawn in the grey of the rule.
        painter_.setPen(Qt::black);
        y_ += 4;
    }

    void Row(const QFont& font, const ReportRow& row, int labelWidth) {
        painter_.setFont(font);
        const int valueWidth = width_ - labelWidth;
        const QRect valueBox = painter_.boundingRect(QRect(0, 0, valueWidth, bottom_),
                                                     Qt::TextWrapAnywhere, row.value);
        // At least one line high, so a row with an empty value still has room for its label. The
        // value was measured at 0, 0 because only its height matters.
        const int height = std::max(valueBox.height(), painter_.fontMetrics().height());
        Reserve(height);
        Text(font, row.label, 0, labelWidth);
        Text(font, row.value, labelWidth, valueWidth);
        y_ += height + kRowGap;
    }

    // A body 657 dots wide gives a picture 407 high (407.34 cut to whole dots).
    QSize PictureSize() const { return {width_, static_cast<int>(width_ * kPictureAspect)}; }

    void Picture(const CDisplayPageBase& page) {
        const QSize size = PictureSize();
        Reserve(size.height());
        // The page paints from its own 0, 0, so the origin moves to y_ and the clip keeps it
        // inside its area. The restore undoes both, along with any pen or font the page has set.
        painter_.save();
        painter_.translate(0, y_);
        painter_.setClipRect(QRect(QPoint(0, 0), size));
        // As the screen paints (CCustomMemDC): crisp lines, text antialiased.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        page.PaintPage(painter_, size);
        painter_.restore();
        y_ += size.height();
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    int width_ = 0;
    int bottom_ = 0;
    int y_ = 0;
};

void Draw(QPdfWriter& writer, QPainter& painter, const StatisticsPdfContent& content) {
    const QString sans = Family(QStringLiteral("Liberation Sans"), QFontDatabase::GeneralFont);
    const QString mono = Family(QStringLiteral("Liberation Mono"), QFontDatabase::FixedFont);
    const QFont title = MakeFont(sans, kTitlePointSize, true);
    const QFont heading = MakeFont(sans, kHeadingPointSize, true);
    const QFont body = MakeFont(sans, kBodyPointSize);
    const QFont report = MakeFont(mono, kReportPointSize);

    Layout layout(writer, painter);
    painter.setPen(Qt::black);
    layout.Line(title, content.title);
    layout.Line(body, content.subtitle);

    // One label column for the whole document, as wide as its widest label.
    painter.setFont(body);
    int labelWidth = 0;
    for (const ReportSection& section : content.sections)
        for (const ReportRow& row : section.rows)
            labelWidth = std::max(labelWidth, painter.fontMetrics().horizontalAdvance(row.label));
    // 16 dots part the labels from the values, and half the width is the most they get. At a width
    // of 657, a widest label of 120 gives a column of 136, while one of 400 is held to 328.
    labelWidth = std::min(labelWidth + 16, layout.Width() / 2);

    for (const ReportSection& section : content.sections) {
        layout.Heading(heading, section.heading);
        for (const ReportRow& row : section.rows)
            layout.Row(body, row, labelWidth);
    }
    if (!content.reportLines.isEmpty()) {
        layout.Heading(heading, QStringLiteral("Statistics report (text)"));
        for (const QString& line : content.reportLines)
            layout.Line(report, line);
    }
    for (const ReportPicture& picture : content.pictures) {
        // Skipped before the heading, so a picture without a page leaves no heading behind.
        if (picture.page == nullptr)
            continue;
        // Reserves the picture's height along with the heading, so that Picture finds its room and
        // does not start a page between the two.
        layout.Heading(heading, picture.heading, layout.PictureSize().height());
        layout.Picture(*picture.page);
    }
}

} // namespace

// Returns an empty string on success, otherwise the reason. QSaveFile writes beside the target and
// replaces it only at the commit, so a failure leaves an existing file at `path` as it was.
QString WriteStatisticsPdf(const QString& path, const StatisticsPdfContent& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The block ends the writer's life before the commit, so the whole document is in the file
        // by then. The resolution and the page layout are set before the painter begins, as Layout
        // measures the body from them.
        QPdfWriter writer(&file);
        writer.setResolution(PageDotsPerInch());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(content.title);
        writer.setCreator(content.subtitle);
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return QCoreApplication::translate("StatisticsPdf",
                                               "the PDF document could not be started");
        }
        Draw(writer, painter, content);
        painter.end();
    }
    // Also fails when an earlier write did, for instance on a full disk, so the drawing needs no
    // checks of its own.
    if (!file.commit())
        return file.errorString();
    return {};
}
