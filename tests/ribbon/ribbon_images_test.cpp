#include <QFile>
#include <QIcon>

#include <gtest/gtest.h>

#include "icon_pixels.h"
#include "qt_printers.h"
#include "ribbon_images.h"

namespace {

// A 32-pixel icon drawn with 2-unit strokes on a 24-unit grid covers far more than this;
// an empty or failed rendering covers nothing.
constexpr int kDrawnPixels = 40;

TEST(RibbonImages, EveryImageInUseIsDrawnFromTheBundledIcons) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/icons/connect.svg")))
        << "the icon resource is not linked into this program";
    for (int index : {0, 1, 5, 6, 7, 8, 11, 12, 13, 15, 16, 17}) {
        SCOPED_TRACE(index);
        const QIcon icon = RibbonImage(index);
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(OpaquePixels(icon), kDrawnPixels);
    }
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        const QIcon icon = PageImage(page);
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(OpaquePixels(icon), kDrawnPixels);
        EXPECT_GT(OpaquePixels(icon, 24), kDrawnPixels / 2) << "the compact row's size";
    }
    for (const char* role :
         {"settings", "application", "group-wavelength", "group-range", "group-mode",
          "group-corrections", "group-trigger", "group-digits", "group-file"}) {
        SCOPED_TRACE(role);
        const QIcon icon = RoleIcon(QString::fromLatin1(role));
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(OpaquePixels(icon), kDrawnPixels);
    }
}

TEST(RibbonImages, IndicesAndRolesWithoutAnImageGiveANullIcon) {
    for (int index : {-1, 2, 3, 4, 9, 10, 14, 18, 1000})
        EXPECT_TRUE(RibbonImage(index).isNull()) << index;
    for (int page : {-1, 6})
        EXPECT_TRUE(PageImage(page).isNull()) << page;
    for (const char* role : {"", "no-such-role", "connect.svg"})
        EXPECT_TRUE(RoleIcon(QString::fromLatin1(role)).isNull()) << role;
}

TEST(RibbonImages, ImagesThatReplaceEachOtherOnAButtonDiffer) {
    // Each pair is the two states of one button; they must be told apart at a glance.
    const struct { int a, b; } pairs[] = {{6, 5}, {15, 8}, {7, 8}};
    for (const auto& pair : pairs)
        EXPECT_FALSE(SameImage(RibbonImage(pair.a), RibbonImage(pair.b)))
            << pair.a << " vs " << pair.b;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_FALSE(SameImage(PageImage(a), PageImage(b))) << a << " vs " << b;
}

} // namespace
