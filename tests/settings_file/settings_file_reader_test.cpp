// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the file picked for Load Settings: regular files only, never more than the cap.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt_printers.h"
#include "settings_file_reader.h"

namespace {

using Status = SettingsFileContent::Status;

// Checks which paths ReadSettingsFile accepts, the problem text it gives for the others, and how
// it treats its size limit. The tests build files, links and a pipe in a temporary directory that
// is deleted with its object, then compare status, text and bytes. WriteFile uses fatal
// assertions, which leave only the helper: after a failed write the calling test still runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A pipe without a writer would hold a blocking open forever, and /dev/zero never ends: both
// are refused before anything is read, as are folders and other devices.
TEST(SettingsFileReader, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString regular = dir.filePath(QStringLiteral("lab.lumetra"));
    WriteFile(regular, "settings");
    const QString toRegular = dir.filePath(QStringLiteral("link.lumetra"));
    ASSERT_TRUE(QFile::link(regular, toRegular));
    const QString pipe = dir.filePath(QStringLiteral("pipe.lumetra"));
    // Nothing ever opens this pipe for writing, so a reader that opened it blocking would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString toZero = dir.filePath(QStringLiteral("zero.lumetra"));
    // The link itself has an ordinary name; the refusal has to come from what it points to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), toZero));
    const QString dangling = dir.filePath(QStringLiteral("dangling.lumetra"));
    // The target is not created, so following the link must give the same error as a missing file.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dangling));

    struct Case {
        QString path;
        Status status;
        const char* problem;
    };
    const Case cases[] = {
        {regular, Status::Read, ""},
        {toRegular, Status::Read, ""},
        {pipe, Status::Unreadable, "it is not a regular file but a named pipe"},
        {toZero, Status::Unreadable, "it is not a regular file but a device"},
        {QStringLiteral("/dev/null"), Status::Unreadable, "it is not a regular file but a device"},
        {dir.path(), Status::Unreadable, "it is a folder"},
        {dangling, Status::Unreadable, "No such file or directory"},
        {dir.filePath(QStringLiteral("missing.lumetra")), Status::Unreadable,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const SettingsFileContent content = ReadSettingsFile(c.path);
        EXPECT_EQ(content.status, c.status);
        EXPECT_EQ(content.problem, QString::fromLatin1(c.problem));
        // A refused path must not hand back bytes, so the expected content is empty for it.
        EXPECT_EQ(content.bytes, c.status == Status::Read ? QByteArray("settings") : QByteArray());
    }
}

TEST(SettingsFileReader, AFileBeyondTheCapIsTooLarge) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString atCap = dir.filePath(QStringLiteral("16.lumetra"));
    WriteFile(atCap, QByteArray(16, 'x'));
    const QString beyond = dir.filePath(QStringLiteral("17.lumetra"));
    WriteFile(beyond, QByteArray(17, 'x'));
    // The cap is inclusive: 16 bytes pass at a cap of 16, while 17 are refused outright instead of
    // being cut to 16.
    EXPECT_EQ(ReadSettingsFile(atCap, 16).bytes, QByteArray(16, 'x'));
    const SettingsFileContent large = ReadSettingsFile(beyond, 16);
    EXPECT_EQ(large.status, Status::TooLarge);
    EXPECT_TRUE(large.bytes.isEmpty());
    EXPECT_FALSE(large.problem.isEmpty());

    // A terabyte (sparse: it takes no room) with the real cap: refused, not read.
    const QString huge = dir.filePath(QStringLiteral("huge.lumetra"));
    WriteFile(huge, QByteArray());
    // truncate needs an existing file, hence the empty one above. off_t{1} makes the shift wide
    // enough: 1 << 40 is 1099511627776, beyond a 32-bit int.
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), off_t{1} << 40), 0);
    EXPECT_EQ(ReadSettingsFile(huge).status, Status::TooLarge);
}

} // namespace
