// SPDX-License-Identifier: GPL-3.0-or-later
// What pc-lumetra decides from its command line and environment before Qt starts: which
// options it refuses, and when the window has no display to open on.
#include <gtest/gtest.h>

#include "window_options.h"

namespace {

QStringList Split(const char* line) {
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(WindowOptions, OwnAndQtOptionsAndOneFilePassAnythingElseIsNamed) {
    struct Case {
        const char* arguments;
        const char* unknown; // "" when all are known
        const char* file;    // the acquisition file to open, "" for none
    };
    const Case cases[] = {
        {"", "", ""},
        {"--remote --connect", "", ""},
        {"--remote=5000", "", ""},
        {"-platform offscreen -style fusion", "", ""},
        {"--platform offscreen --reverse", "", ""},
        {"-style=fusion -qwindowgeometry 640x480+0+0", "", ""},
        {"--bogus", "--bogus", ""},
        {"-x", "-x", ""},
        {"-reverse=1", "-reverse=1", ""}, // a flag takes no value
        {"-platform", "-platform", ""},   // its value is missing
        {"-style fusion --conect", "--conect", ""},
        {"--remoteX", "--remoteX", ""},
        // One recording to open, among the options; an option's value is none.
        {"run.acq", "", "run.acq"},
        {"--connect night.acq", "", "night.acq"},
        {"-style fusion night.acq --remote", "", "night.acq"},
        {"-style night.acq", "", ""},
        // A second file is refused, and with it the first.
        {"run.acq other.acq", "other.acq", ""},
        {"run.acq --bogus", "--bogus", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstUnknownWindowOption(Split(c.arguments)), QLatin1String(c.unknown))
            << c.arguments;
        EXPECT_EQ(WindowFileArgument(Split(c.arguments)), QLatin1String(c.file)) << c.arguments;
    }
}

TEST(WindowOptions, ThePlatformOptionWinsOverTheEnvironment) {
    EXPECT_EQ(RequestedPlatform(Split("--connect"), QStringLiteral("xcb")), QStringLiteral("xcb"));
    EXPECT_EQ(RequestedPlatform(Split("-platform offscreen"), QStringLiteral("xcb")),
              QStringLiteral("offscreen"));
    EXPECT_EQ(RequestedPlatform(Split("--platform=wayland"), QString()), QStringLiteral("wayland"));
    EXPECT_EQ(RequestedPlatform({}, QString()), QString());
}

TEST(WindowOptions, ADisplayIsMissingOnlyWhenThePlatformNeedsOneAndNoneIsSet) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        const char* says; // a part of the message, or "" when the window can open
    };
    const Case cases[] = {
        {"", "", "", "neither DISPLAY nor WAYLAND_DISPLAY"},
        {"", ":0", "", ""},
        {"", "", "wayland-0", ""},
        {"xcb", "", "", "'xcb': DISPLAY is not set"},
        {"xcb", "", "wayland-0", "DISPLAY is not set"},
        {"xcb", ":0", "", ""},
        {"xcb:nograb", "", "", "DISPLAY is not set"},
        {"wayland", ":0", "", "WAYLAND_DISPLAY is not set"},
        {"wayland-egl", "", "wayland-0", ""},
        {"wayland;xcb", "", "", "WAYLAND_DISPLAY and DISPLAY are not set"},
        {"wayland;xcb", ":0", "", ""},
        {"offscreen", "", "", ""},
        {"minimal", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString message = MissingDisplay(QLatin1String(c.platform), QLatin1String(c.display),
                                               QLatin1String(c.wayland));
        if (*c.says == '\0')
            EXPECT_TRUE(message.isEmpty()) << c.platform << " " << qPrintable(message);
        else
            EXPECT_TRUE(message.contains(QLatin1String(c.says)))
                << c.platform << ": " << qPrintable(message);
    }
}

} // namespace
