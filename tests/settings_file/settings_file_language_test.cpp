// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with a settings file, said in the language the window is in: the whole
// sentence and the field it names come from the program's real translations.
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "qt_printers.h"
#include "settings_file_codec.h"
#include "settings_file_reader.h"
#include "translations.h"

namespace {

// Damages settings files in known ways, decodes them and compares the problem text word for word
// in German, French and English. Except for the empty file, the broken inputs start from one valid
// record: some change a field before encoding, others change bytes at fixed offsets afterwards. An
// application object has to exist before CTranslations is used, and the language has to be chosen
// before each decode or read, because the problem comes back as finished text. The second test
// applies the same to paths that cannot be read as files.
CSettingsRecord SoundRecord() {
    CSettingsRecord r;
    r.acqPerSecond = true;
    r.acqPerPeriod = 10;
    r.acqEveryNPulses = 1;
    r.acqDurationPulses = 1000;
    r.statsPulses = 10000;
    return r;
}

QByteArray WithByte(int offset, char value) {
    QByteArray bytes = EncodeSettingsFile(SoundRecord());
    bytes[offset] = value;
    return bytes;
}

// Stores the float's bit pattern low byte first, so 1.0f (0x3F800000) becomes 00 00 80 3F. Working
// on the bits carries a NaN through unchanged. The offset and the three after it must lie inside
// the encoding.
QByteArray WithFloat(int offset, float value) {
    QByteArray bytes = EncodeSettingsFile(SoundRecord());
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// The translations need an application object; the codec's own tests run without one.
struct Application {
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
    // members, declared before app and therefore destroyed after it.
    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    std::optional<QCoreApplication> app;
    Application() {
        // An application that already exists is left alone: app stays empty, and the destructor
        // has nothing to take down.
        if (QCoreApplication::instance() == nullptr)
            app.emplace(argc, argv);
    }
};

} // namespace

TEST(SettingsFileLanguage, WhatIsWrongIsSaidInTheLanguageInUse) {
    Application application;
    CSettingsRecord digits = SoundRecord();
    digits.digits = 9;
    CSettingsRecord twoUnits = SoundRecord();
    // acqPerSecond is already set in the sound record, so this makes two units, the 2 in the
    // message.
    twoUnits.acqPerHour = true;
    QByteArray cutName = EncodeSettingsFile(SoundRecord()).left(112);
    cutName += QByteArray::fromHex("fffeff03410042"); // three characters claimed, five bytes
    QByteArray hugeName = EncodeSettingsFile(SoundRecord());
    // Ten bytes replace four, so the file grows by six. The last four, ff ff ff 7f read low byte
    // first, are 0x7FFFFFFF, the 2147483647 the message has to quote.
    hugeName.replace(112, 4, QByteArray::fromHex("fffeffffffffffffff7f"));

    // The French spaces beside the guillemets do not break.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* english;
        const char* german;
        const char* french;
    } cases[] = {
        {"empty", QByteArray(), "it ends before the monitor type",
         "sie endet vor dem Feld „Messgerätetyp“",
         "il s'arrête avant le champ «\u00a0type d'appareil\u00a0»"},
        {"a flag of 7", WithByte(28, 7), "the anticipation flag is 7, not 0 or 1",
         "das Feld „Antizipation ein/aus“ hat den Wert 7, nicht 0 oder 1",
         "le champ «\u00a0indicateur d'anticipation\u00a0» vaut 7, et non 0 ou 1"},
        {"a NaN multiplier", WithFloat(40, std::numeric_limits<float>::quiet_NaN()),
         "the multiplier is not a number", "das Feld „Multiplikator“ ist keine Zahl",
         "le champ «\u00a0multiplicateur\u00a0» n'est pas un nombre"},
        {"a name cut short", cutName, "the power statistics file name is cut short",
         "das Feld „Dateiname der Leistungsstatistik“ ist abgeschnitten",
         "le champ «\u00a0nom de fichier des statistiques de puissance\u00a0» est tronqué"},
        {"a huge name", hugeName, "the power statistics file name claims 2147483647 characters",
         "das Feld „Dateiname der Leistungsstatistik“ gibt 2147483647 Zeichen an",
         "le champ «\u00a0nom de fichier des statistiques de puissance\u00a0» annonce 2147483647 "
         "caractères"},
        {"digits 9", EncodeSettingsFile(digits), "the digit choice is 9, outside 0 to 3",
         "das Feld „Stellenzahl“ hat den Wert 9, außerhalb von 0 bis 3",
         "le champ «\u00a0nombre de chiffres\u00a0» vaut 9, hors de l'intervalle de 0 à 3"},
        {"two rate units", EncodeSettingsFile(twoUnits),
         "2 of the acquisition's rate units are set, not one",
         "2 Zeiteinheiten der Aufzeichnungsrate sind gesetzt statt genau einer",
         "2 unités de cadence d'acquisition sont cochées au lieu d'une seule"},
    };
    CTranslations translations({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // English comes last, so it also shows that the French texts are gone after switching
        // back.
        for (const auto& [code, said] :
             {std::pair{"de", c.german}, std::pair{"fr", c.french}, std::pair{"en", c.english}}) {
            ASSERT_TRUE(translations.Use(QString::fromLatin1(code)));
            const SettingsFileDecoding decoded = DecodeSettingsFile(c.bytes);
            EXPECT_FALSE(decoded.record);
            EXPECT_EQ(decoded.problem, QString::fromUtf8(said)) << code;
        }
    }
}

TEST(SettingsFileLanguage, AFileThatCannotBeReadIsSaidInTheLanguageInUse) {
    Application application;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CTranslations translations({QStringLiteral(LUMETRA_TRANSLATIONS_DIR)});
    ASSERT_TRUE(translations.Use(QStringLiteral("de")));
    EXPECT_EQ(ReadSettingsFile(dir.path()).problem,
              QStringLiteral("es handelt sich um einen Ordner"));
    EXPECT_EQ(ReadSettingsFile(QStringLiteral("/dev/null")).problem,
              QString::fromUtf8("es ist keine reguläre Datei, sondern ein Gerät"));
    // The same translations object and the same folder are used again, so only the switch can
    // change the sentence.
    ASSERT_TRUE(translations.Use(QStringLiteral("fr")));
    EXPECT_EQ(ReadSettingsFile(dir.path()).problem, QStringLiteral("il s'agit d'un dossier"));
}
