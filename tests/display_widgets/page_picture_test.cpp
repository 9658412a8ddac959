// SPDX-License-Identifier: GPL-3.0-or-later
// Every page's picture as an image and as SVG: both come from the page's one PaintPage, so
// the SVG, rendered again, must look like the image; its text must stay text.
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "clock.h"
#include "custom_mem_dc.h"
#include "page_picture.h"
#include "qt_printers.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

// One page of each kind, connected and fed 30 s of readings at 10 per second on a manual
// clock, so that every chart has something to draw.
struct PagesFixture {
    ManualClock clock{1'000'000};
    CTabRealTime realTime;
    CTabScope scope{nullptr, nullptr, clock};
    CTabNeedle needle{nullptr, nullptr, clock};
    CTabAveraging averaging{nullptr, nullptr, clock};
    CTabHistogram histogram{nullptr, nullptr, clock};
    CTabStatistics statistics{nullptr, nullptr, clock};

    std::vector<std::pair<const char*, CDisplayPageBase*>> Pages() {
        return {{"Real Time", &realTime},  {"Scope", &scope},         {"Needle", &needle},
                {"Averaging", &averaging}, {"Histogram", &histogram}, {"Statistics", &statistics}};
    }

    PagesFixture() {
        averaging.SetAveragingPeriod(2);
        for (auto& [name, page] : Pages()) {
            page->resize(800, 600);
            page->SetMeasureMode(0);
            page->SetAutoScale();
            page->SetConnected(true);
            page->StartDisplay();
        }
        statistics.Statistics().Start();
        for (int i = 1; i <= 300; ++i) {
            clock.Advance(100);
            const QString reading = QString::asprintf("%.3fE-03", 2.0 + std::sin(i / 9.0));
            for (auto& [name, page] : Pages())
                page->AddReadingText(reading);
            if (i % 5 == 0)
                for (auto& [name, page] : Pages())
                    page->RefreshTick();
        }
        histogram.Worker().WaitUntilIdle();
    }
};

QImage Downscaled(const QImage& image, QSize size) {
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The mean difference of the channels, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Pixels that are not the page's dark background.
int DrawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != CDisplayPageBase::kBackground.rgb();
    return drawn;
}

TEST(PagePicture, TheSvgOfEveryPageIsValidTextAndLooksLikeItsImage) {
    PagesFixture f;
    for (auto& [name, page] : f.Pages()) {
        SCOPED_TRACE(name);
        for (const QSize size : {QSize(800, 600), QSize(1600, 900)}) {
            SCOPED_TRACE(size.width());
            const QImage image = PagePicture(*page, size);
            ASSERT_EQ(image.size(), size);
            EXPECT_GT(DrawnPixels(image), 500); // the page drew, not only its background

            const QByteArray svg = PageSvg(*page, size, QString::fromLatin1(name));
            QXmlStreamReader xml(svg);
            int texts = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                    ++texts;
            EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
            EXPECT_GT(texts, 0) << "text drawn as text, not as outlines";

            QSvgRenderer renderer(svg);
            ASSERT_TRUE(renderer.isValid());
            EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
            QImage rendered(size, QImage::Format_RGB32);
            rendered.fill(Qt::black);
            QPainter painter(&rendered);
            renderer.render(&painter);
            painter.end();
            const QSize small(size.width() / 8, size.height() / 8);
            EXPECT_LT(MeanDifference(Downscaled(image, small), Downscaled(rendered, small)), 4.0);
        }
    }
}

TEST(PagePicture, AnotherSizeIsLaidOutForItAndThePageKeepsItsOwn) {
    PagesFixture f;
    for (auto& [name, page] : f.Pages()) {
        SCOPED_TRACE(name);
        const QImage onScreen = CCustomMemDC::RenderToImage(*page);
        const QImage same = PagePicture(*page, page->size());
        const QImage large = PagePicture(*page, QSize(1600, 1200));
        // Twice the size is laid out again, not the small picture stretched: the readout's
        // text keeps its point size, so the stretched small picture differs from it.
        EXPECT_GT(MeanDifference(large.scaled(800, 600), same), 0.5);
        EXPECT_GT(DrawnPixels(large), DrawnPixels(same));
        EXPECT_EQ(page->size(), QSize(800, 600));
        // The screen's painting is the same PaintPage: the picture at the page's size is the
        // screen's but for the toolbar buttons in the top right corner.
        const QRect belowButtons(0, 60, 800, 540);
        // (The widget's render may antialias a glyph's edge a shade apart.)
        EXPECT_LT(MeanDifference(onScreen.copy(belowButtons), same.copy(belowButtons)), 0.05);
    }
}

TEST(PagePicture, SizesOutsideTheLimitsAreBrought) {
    struct Case {
        QSize asked;
        QSize made;
    };
    const Case cases[] = {
        {QSize(7680, 4320), QSize(7680, 4320)},
        {QSize(10000, 5000), QSize(7680, 4320)},
        {QSize(0, -5), kMinPictureSize},
        {QSize(640, 10), QSize(640, kMinPictureSize.height())},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoundedPictureSize(c.asked), c.made)
            << c.asked.width() << "x" << c.asked.height();
}

} // namespace
