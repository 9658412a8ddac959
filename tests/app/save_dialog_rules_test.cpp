// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "save_dialog_rules.h"

namespace {

TEST(SaveDialogRules, FiltersListBothCases) {
    // The pattern *.* has no letters to change, so it gains no duplicate.
    EXPECT_EQ(AnyCaseFilter(QStringLiteral("Acq Files (*.ACQ);;All Files (*.*)")),
              QStringLiteral("Acq Files (*.ACQ *.acq);;All Files (*.*)"));
    // A pattern keeps its own spelling first, then gains the lower-case and upper-case forms that
    // differ from it: *.lum adds one, mixed-case *.Cfg adds two.
    EXPECT_EQ(AnyCaseFilter(QStringLiteral("Settings (*.lum *.Cfg)")),
              QStringLiteral("Settings (*.lum *.LUM *.Cfg *.cfg *.CFG)"));
    // Without a parenthesised pattern list the text comes back unchanged.
    EXPECT_EQ(AnyCaseFilter(QStringLiteral("Anything")), QStringLiteral("Anything"));
}

TEST(SaveDialogRules, APatternIsNoFileName) {
    EXPECT_TRUE(IsFileNamePattern(QStringLiteral("/home/lab/Documents/*.acq")));
    // A single ? counts as much as *, with or without a folder.
    EXPECT_TRUE(IsFileNamePattern(QStringLiteral("run?.acq")));
    EXPECT_FALSE(IsFileNamePattern(QStringLiteral("/home/lab/Documents/run 1.acq")));
    // A folder may be named anything; only the file's own name counts.
    EXPECT_FALSE(IsFileNamePattern(QStringLiteral("/data/odd*folder/run.acq")));
}

} // namespace
