// SPDX-License-Identifier: GPL-3.0-or-later
// The SHA-256 of a file read in blocks equals the hash of its bytes taken at once, at the
// block boundaries too, and a file that cannot be read gives its reason and no digest.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "file_digest.h"

namespace {

TEST(FileDigest, EqualsTheHashOfTheWholeFileAtEverySize) {
    QTemporaryDir dir;
    constexpr qint64 kBlock = 1 << 20;
    for (const qint64 size : {qint64{0}, qint64{1}, kBlock - 1, kBlock, kBlock + 1, 3 * kBlock}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
        const QString path = dir.filePath(QStringLiteral("f%1").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), size);
        file.close();
        const FileDigest digest = Sha256OfFile(path);
        EXPECT_TRUE(digest.error.isEmpty()) << size;
        EXPECT_EQ(digest.hex,
                  QString::fromLatin1(
                      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()))
            << size;
    }
}

TEST(FileDigest, AFileThatCannotBeReadGivesItsReason) {
    QTemporaryDir dir;
    const FileDigest missing = Sha256OfFile(dir.filePath(QStringLiteral("none.acq")));
    EXPECT_TRUE(missing.hex.isEmpty());
    EXPECT_FALSE(missing.error.isEmpty());
    const FileDigest folder = Sha256OfFile(dir.path());
    EXPECT_TRUE(folder.hex.isEmpty());
    EXPECT_FALSE(folder.error.isEmpty());
}

} // namespace
