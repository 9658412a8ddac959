// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// One application object for the tests that need the executable's folder; named as the
// program names itself, so the user's data folder has the program's layout.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test_lang";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        auto* created = new QCoreApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Corvanta"));
        QCoreApplication::setApplicationName(QStringLiteral("PC-LUMETRA"));
        return created;
    }();
    (void)app;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Sets an environment variable for one scope (unset: an empty QByteArray with `unset`).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value, bool unset = false)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (unset) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A test whose home and XDG data folders are temporary: nothing is read from, or written to,
// the real user's folders.
class TemporaryHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        homeEnv_.emplace("HOME", home_.path().toUtf8());
        dataEnv_.emplace("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
        configEnv_.emplace("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    }
    void TearDown() override {
        configEnv_.reset();
        dataEnv_.reset();
        homeEnv_.reset();
    }
    QString Home(const QString& relative) const { return home_.filePath(relative); }

private:
    QTemporaryDir home_;
    std::optional<ScopedEnv> homeEnv_;
    std::optional<ScopedEnv> dataEnv_;
    std::optional<ScopedEnv> configEnv_;
};
