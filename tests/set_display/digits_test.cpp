// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "digit_pictures.h"
#include "image_probe.h"
#include "qt_printers.h"
#include "set_display_fixture.h"
#include "settings_record.h"

namespace {

// Checks the +1, +2 and +3 pictures, first as bitmaps from DigitPicture and then as buttons on the
// settings pages. The page tests compare what GetDigits reports with what is really painted, which
// RenderedChoice reads from one pixel per picture, so a choice that is stored but not redrawn
// fails. They also separate the two ways to change the choice: SetDigits sends the host nothing,
// while a click sends a Digits call.
const Rgb kDarkBlue{0, 79, 121};
const Rgb kWhite{255, 255, 255};
// Inside the picture's face, left of the centred text.
constexpr int kFaceX = 6;
constexpr int kFaceY = 25;

// grab() paints the widget into a pixmap even when it is not on screen, so the pages need not be
// shown.
QImage Rendered(CPictureButton* picture) {
    return picture->grab().toImage();
}

// Which of +1, +2, +3 a page shows selected, read from the rendered pictures: 0 for none.
int RenderedChoice(CSetDisplayPage& page) {
    // 0 stands for no selection, so picture index 0 is stored as choice 1.
    int selected = 0;
    for (int i = 0; i < 3; ++i) {
        const Rgb face =
            PixelAt(Rendered(PictureById(page, CSetDisplayPage::kPictureIds[i])), kFaceX, kFaceY);
        if (face == kDarkBlue) {
            // The fatal ASSERT macros work only in functions returning void, so this helper
            // reports with EXPECT and carries on.
            EXPECT_EQ(selected, 0) << "two pictures selected";
            selected = i + 1;
        } else {
            EXPECT_EQ(face, kWhite) << "picture " << i + 1;
        }
    }
    return selected;
}

TEST(DigitPictures, SelectedFormDiffersFromNormalAndEachChoiceFromTheOthers) {
    for (int n = 1; n <= 3; ++n) {
        const QImage normal = DigitPicture(n, false).toImage();
        const QImage selected = DigitPicture(n, true).toImage();
        ASSERT_EQ(normal.size(), QSize(kDigitPictureSize, kDigitPictureSize));
        ASSERT_EQ(selected.size(), normal.size());
        EXPECT_EQ(PixelAt(normal, kFaceX, kFaceY), kWhite) << n;
        EXPECT_EQ(PixelAt(selected, kFaceX, kFaceY), kDarkBlue) << n;
        // Most of the face changes colour, not just a frame.
        const int darkSelected = CountPixels(selected, selected.rect(), Is(kDarkBlue));
        // The normal form may contain some dark pixels, but fewer than half as many: with 1200 in
        // the selected form, 599 would be the most allowed.
        const int darkNormal = CountPixels(normal, normal.rect(), Is(kDarkBlue));
        EXPECT_GT(darkSelected, 1000) << n;
        EXPECT_LT(darkNormal, darkSelected / 2) << n;
    }
    // The digit text tells the choices apart.
    EXPECT_NE(DigitPicture(1, false).toImage(), DigitPicture(2, false).toImage());
    EXPECT_NE(DigitPicture(2, false).toImage(), DigitPicture(3, false).toImage());
    EXPECT_NE(DigitPicture(1, true).toImage(), DigitPicture(3, true).toImage());
    EXPECT_TRUE(DigitPicture(0, false).isNull());
    EXPECT_TRUE(DigitPicture(4, true).isNull());
}

TEST(DigitChoice, SetDigitsShowsTheChoiceOnEveryPageAndSendsNothing) {
    for (const PageKind& kind : AllPageKinds()) {
        HostFixture f;
        auto page = kind.make(&f.host);
        // Building a page may already send calls, for example when first checks accept starting
        // values; only calls made after this point count.
        f.host.calls.clear();
        EXPECT_EQ(page->GetDigits(), 0) << kind.name;
        EXPECT_EQ(RenderedChoice(*page), 0) << kind.name;
        // Each step moves away from another selected picture, and the final 0 must clear the last
        // one.
        for (int choice : {3, 1, 2, 0}) {
            page->SetDigits(choice);
            EXPECT_EQ(page->GetDigits(), choice) << kind.name;
            EXPECT_EQ(RenderedChoice(*page), choice) << kind.name << " choice " << choice;
        }
        EXPECT_TRUE(f.host.calls.isEmpty())
            << kind.name << ": " << f.host.calls.join(", ").toStdString();
    }
}

TEST(DigitChoice, ClicksChooseAndSendTheChoiceOnEveryPage) {
    for (const PageKind& kind : AllPageKinds()) {
        HostFixture f;
        auto page = kind.make(&f.host);
        f.host.calls.clear();

        // The picture ids do not follow the choices: 1100 is +2, 1101 is +3 and 1040 is +1.
        QTest::mouseClick(PictureById(*page, 1100), Qt::LeftButton);
        EXPECT_EQ(page->GetDigits(), 2) << kind.name;
        EXPECT_EQ(RenderedChoice(*page), 2) << kind.name;
        QTest::mouseClick(ButtonById(*page, CSetDisplayPage::kDefaultButtonId), Qt::LeftButton);
        EXPECT_EQ(page->GetDigits(), 0) << kind.name;
        EXPECT_EQ(RenderedChoice(*page), 0) << kind.name;
        QTest::mouseClick(PictureById(*page, 1101), Qt::LeftButton);
        // Clicked while +3 is still selected, so +1 has to replace it, and both clicks are sent.
        QTest::mouseClick(PictureById(*page, 1040), Qt::LeftButton);
        EXPECT_EQ(RenderedChoice(*page), 1) << kind.name;

        EXPECT_EQ(f.host.calls, (QStringList{"Digits(2)", "Digits(0)", "Digits(3)", "Digits(1)"}))
            << kind.name;
    }
}

TEST(DigitChoice, ChoiceOutsideZeroToThreeCountsAsDefault) {
    // A damaged settings file must not hand the display pages a digit count they cannot show.
    PageFixture<CTabSetDisplayAveraging> f;
    // Starting from 2 makes the fall to 0 visible; a new page already stands at 0.
    f.page->SetDigits(2);
    for (int choice : {-1, 4, 1000}) {
        f.page->SetDigits(choice);
        EXPECT_EQ(f.page->GetDigits(), 0) << choice;
        EXPECT_EQ(RenderedChoice(*f.page), 0) << choice;
    }
    CSettingsRecord record;
    record.digits = 9;
    // 10 lies within the averaging period's limits of 1 to 120, so the digit count is the one
    // value here that is out of range.
    record.averagingPeriod = 10;
    f.page->ApplySettings(record);
    // Unlike SetDigits, ApplySettings sends the choice, already replaced by 0. On an empty list
    // value(0) yields an empty string, so a missing call fails the comparison instead of reading
    // past the end.
    EXPECT_EQ(f.host.calls.value(0), QStringLiteral("Digits(0)"));
}

} // namespace
