// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument server runs inside the window, which may show German or French: with the
// build's real translations installed, every error a script reads stays English, while the
// same refusal reaches the window in the window's language, and so do the connection's
// messages, at once after each change of language.
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "command_rig.h"
#include "connection_messages.h"
#include "measure_mode.h"
#include "measurement_settings.h"
#include "qt_printers.h"
#include "remote_test_app.h"
#include "translations.h"

namespace {

using namespace std::chrono_literals;
using namespace remote_test;

// Makes each refused change twice with German installed, once as a script line through CommandRig
// and once by calling MeasurementSettings directly, and compares the two texts. The script's error
// is fetched with SYST:ERR?, while the direct call returns its reason in a SettingOutcome that
// also carries the English one. A second part sends lines over a socket to a server with no
// monitor. The other test switches one CTranslations through three languages and builds the
// connection messages again after each switch.
TEST(RepliesInEnglish, ARefusalIsEnglishForTheScriptAndGermanForTheWindow) {
    // The application object has to exist first, because Qt installs translators on it.
    App();
    CTranslations translations({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    ASSERT_TRUE(translations.Use(QStringLiteral("de")));
    const struct {
        const char* head;
        const char* line;                                           // the script's request
        const char* scriptError;                                    // what SYSTem:ERRor? answers it
        std::function<SettingOutcome(MeasurementSettings&)> window; // the window's same change
        const char* windowReason;
    } cases[] = {
        {"photodiode", "SENS:WAV 349",
         "-222,\"Data out of range; Please enter a value between 350 and 1100\"",
         [](MeasurementSettings& s) { return s.SetWavelength(349); },
         "Bitte geben Sie einen Wert zwischen 350 und 1100 ein"},
        {"thermal", "SENS:RANG 11",
         "-222,\"Data out of range; Please choose a range between 0 and 10\"",
         [](MeasurementSettings& s) { return s.SelectRange(11); },
         "Bitte wählen Sie einen Messbereich zwischen 0 und 10"},
        {"pyro", "TRIG:LEV 100",
         "-222,\"Data out of range; Please enter a value between 0.100000 and 99.900002\"",
         [](MeasurementSettings& s) { return s.SetTriggerLevel(100.0f); },
         "Bitte geben Sie einen Wert zwischen 0.100000 und 99.900002 ein"},
        {"thermal", "SENS:CORR:ATT ON", "-221,\"Settings conflict; The head has no attenuator.\"",
         [](MeasurementSettings& s) { return s.SetAttenuator(true); },
         "Der Messkopf hat keinen Abschwächer."},
        {"thermal", "TURB ON",
         "-221,\"Settings conflict; Turbo is available in the energy measure modes only.\"",
         [](MeasurementSettings& s) { return s.SetTurbo(true); },
         "Turbo ist nur in den Energie-Messmodi verfügbar."},
        {"pyro", "CONF:MODE APOW",
         "-221,\"Settings conflict; This functionality is not yet available\"",
         [](MeasurementSettings& s) { return s.ChangeMode(MeasureMode::AveragePower); },
         "Diese Funktion ist noch nicht verfügbar"},
        // A mode's name inside the reason is in the reason's language.
        {"pyro", "CONF:MODE DBM",
         "-221,\"Settings conflict; The head does not offer the measure mode Power (dBm).\"",
         [](MeasurementSettings& s) { return s.ChangeMode(MeasureMode::PowerDbm); },
         "Der Messkopf bietet den Messmodus Leistung (dBm) nicht an."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new rig for each row gives it the head it names and an error queue without leftovers
        // from the row before.
        CommandRig rig(c.head);
        ASSERT_TRUE(rig.Connect());
        // A refused setting still answers nothing; the error waits in the queue until the
        // SYST:ERR? below collects it.
        EXPECT_EQ(rig.Run(c.line), QString());
        EXPECT_EQ(rig.Run("SYST:ERR?"), QString::fromUtf8(c.scriptError));
        // Uses the same settings object the script line went to, so both refusals come from the
        // same head and state.
        const SettingOutcome outcome = c.window(rig.settings);
        EXPECT_EQ(outcome.kind, SettingOutcome::Kind::Refused);
        // The table holds UTF-8 and some reasons have umlauts, as in "wählen"; reading it as
        // Latin-1 would turn each umlaut into two characters.
        EXPECT_EQ(outcome.reason, QString::fromUtf8(c.windowReason));
        // Ties the two paths together: the script's line must end in this outcome's English reason
        // and the closing quote. For 349 that is "Please enter a value between 350 and 1100"
        // followed by the quote.
        EXPECT_TRUE(QString::fromUtf8(c.scriptError).endsWith(outcome.englishReason + u'"'));
    }

    // Without a monitor, and for the server's own errors, over the loopback as a script
    // reaches it.
    ServedRig served(CommandRig::Options("thermal"));
    const auto socket = served.Client();
    // Five lines but three answers, since the two SENS:WAV lines answer nothing. The first is
    // refused for want of a monitor, the second cannot be parsed, and the last SYST:ERR? shows
    // that each error was queued once.
    socket->write("SENS:WAV 532\nSYST:ERR?\nSENS:WAV 5abc\nSYST:ERR?\nSYST:ERR?\n");
    EXPECT_EQ(Answers(*socket, 3),
              (QStringList{QStringLiteral("-221,\"Settings conflict; No monitor is connected.\""),
                           QStringLiteral("-100,\"Command error; Invalid parameter 5abc\""),
                           QStringLiteral("0,\"No error\"")}));
    // The same change made directly on the served settings gives the German reason, so serving a
    // script has not switched the language for the window.
    EXPECT_EQ(served.settings.SetWavelength(532).reason,
              QStringLiteral("Es ist kein Messgerät verbunden."));
}

TEST(RepliesInEnglish, TheWindowsConnectionMessagesFollowEachLanguageChange) {
    App();
    CTranslations translations({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    // Taken before the first Use call, so it is the source text that the loop's last check
    // compares with.
    const QString english = ConnectionMessages::kDeviceLost;
    EXPECT_EQ(english, QStringLiteral("The connection to the monitor was lost. Please verify the "
                                      "cable and the monitor's power, then connect again."));
    const struct {
        const char* code;
        const char* deviceLost;
        // Just the start of the message, because the text goes on after the ranges.
        const char* unknownRangeStart;
    } languages[] = {
        {"de",
         "Die Verbindung zum Messgerät wurde unterbrochen. Bitte überprüfen Sie das Kabel und die "
         "Stromversorgung des Messgeräts und verbinden Sie dann erneut.",
         "Das Messgerät meldet den Messbereich 45, den dieses Programm nicht kennt (es kennt die "
         "Messbereiche 0 bis 41)."},
        {"fr",
         "La connexion avec l'appareil a été perdue. Veuillez vérifier le câble et "
         "l'alimentation de l'appareil, puis reconnecter.",
         "L'appareil indique la gamme 45, que ce programme ne connaît pas (il connaît les gammes "
         "0 à 41)."},
        {"en",
         "The connection to the monitor was lost. Please verify the cable and the monitor's "
         "power, then connect again.",
         "The monitor reports range 45, which this program does not know (it knows ranges 0 to "
         "41)."},
    };
    // The same constant, made a text after each change, without a restart.
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(translations.Use(QString::fromLatin1(language.code)));
        // The conversion to QString is repeated here because it is what looks up the translation;
        // a QString kept from an earlier round would still be in the earlier language. English
        // stands last in the table, so the way back from French is covered too.
        EXPECT_EQ(QString(ConnectionMessages::kDeviceLost), QString::fromUtf8(language.deviceLost));
        EXPECT_TRUE(ConnectionMessages::UnknownRange(45).startsWith(
            QString::fromUtf8(language.unknownRangeStart)))
            << ConnectionMessages::UnknownRange(45).toStdString();
        // What must not change with the language keeps the English.
        EXPECT_EQ(ConnectionMessages::kDeviceLost.English(), english);
    }
}

} // namespace
