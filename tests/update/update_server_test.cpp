// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "qt_printers.h"
#include "update_server.h"

namespace {

// The settings in a file of their own, with the environment override cleared for the test.
class UpdateServerUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The value and its presence are kept apart: qgetenv gives an empty array for an unset
        // variable and for an empty one, so the bytes alone could not tell TearDown which state to
        // restore.
        saved_ = qgetenv(kUpdateUrlVariable);
        hadVariable_ = qEnvironmentVariableIsSet(kUpdateUrlVariable);
        qunsetenv(kUpdateUrlVariable);
    }
    // Runs after a failed assertion in a test body too, so a variable that a test set does not
    // reach the next test in the process.
    void TearDown() override {
        if (hadVariable_) {
            qputenv(kUpdateUrlVariable, saved_);
        } else {
            qunsetenv(kUpdateUrlVariable);
        }
    }

    QTemporaryDir dir_;
    // Declared after dir_ because its initializer asks dir_ for the path. Members are destroyed in
    // reverse order, so the settings are closed before the folder is removed.
    QSettings settings_{dir_.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    QByteArray saved_;
    bool hadVariable_ = false;
};

TEST_F(UpdateServerUrlTest, WithoutASettingTheFileIsAskedOverHttps) {
    // Nothing has been stored in settings_ yet, so this is the built-in address. Only its scheme,
    // a non-empty host and the end of its path are checked; the host itself may change without
    // breaking the test.
    const QUrl url = UpdateServerUrl(settings_);
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(url.host().isEmpty());
    EXPECT_TRUE(url.path().endsWith(QStringLiteral("/Content/downloads/software/update.csv")))
        << url.toString().toStdString();
}

TEST_F(UpdateServerUrlTest, TheFileLiesBelowTheServerOfTheSettings) {
    struct Case {
        const char* server;
        const char* expected;
    };
    const Case cases[] = {
        {"https://updates.example.net",
         "https://updates.example.net/Content/downloads/software/update.csv"},
        {"https://updates.example.net/",
         "https://updates.example.net/Content/downloads/software/update.csv"},
        {"https://updates.example.net/lumetra",
         "https://updates.example.net/lumetra/Content/downloads/software/update.csv"},
        {"https://updates.example.net:8443/lumetra/",
         "https://updates.example.net:8443/lumetra/Content/downloads/software/update.csv"},
        // As set: an http server is refused by the check itself, not rewritten here.
        {"http://updates.example.net/",
         "http://updates.example.net/Content/downloads/software/update.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        // Each case overwrites the same key, so no case sees the server of the one before. The
        // pairs with and without a final slash must give one slash at the join, and a port or a
        // folder on the server must survive.
        settings_.setValue(QLatin1String(kUpdateServerKey), QString::fromLatin1(c.server));
        EXPECT_EQ(UpdateServerUrl(settings_), QUrl(QString::fromLatin1(c.expected)));
    }
}

TEST_F(UpdateServerUrlTest, AnUnusableSettingFallsBackToTheDefault) {
    // Taken before any value is stored, so the cases are compared with the real default and not
    // with a copied address.
    const QUrl fallback = UpdateServerUrl(settings_);
    for (const char* server : {"", "   ", "not an address", "https://"}) {
        SCOPED_TRACE(server);
        settings_.setValue(QLatin1String(kUpdateServerKey), QString::fromLatin1(server));
        EXPECT_EQ(UpdateServerUrl(settings_), fallback);
    }
}

TEST_F(UpdateServerUrlTest, TheEnvironmentReplacesTheWholeAddress) {
    settings_.setValue(QLatin1String(kUpdateServerKey),
                       QStringLiteral("https://updates.example.net/"));
    // The path here does not end in update.csv, so the test would fail if the usual path were
    // appended to the override.
    qputenv(kUpdateUrlVariable, "http://127.0.0.1:8080/answers/newer.csv");
    EXPECT_EQ(UpdateServerUrl(settings_),
              QUrl(QStringLiteral("http://127.0.0.1:8080/answers/newer.csv")));

    // Empty or not an address: the settings hold.
    for (const char* value : {"", "nonsense"}) {
        SCOPED_TRACE(value);
        // The server stored at the top of the test is still in settings_, so the expected address
        // is built from it and not from the default.
        qputenv(kUpdateUrlVariable, value);
        EXPECT_EQ(UpdateServerUrl(settings_),
                  QUrl(QStringLiteral(
                      "https://updates.example.net/Content/downloads/software/update.csv")));
    }
}

} // namespace
