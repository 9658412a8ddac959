// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_digest.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
// Hashes a file block by block, so memory use stays at about one block, and returns either the
// digest or the reason reading failed.
constexpr qint64 kBlockBytes = 1 << 20;
} // namespace

FileDigest Sha256OfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray block = file.read(kBlockBytes);
        // An empty block alone is no failure; the error state decides.
        if (block.isEmpty() && file.error() != QFileDevice::NoError)
            return {{}, file.errorString()};
        hash.addData(block);
    }
    // A digest of a partly read file must not pass for the whole.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {QString::fromLatin1(hash.result().toHex()), {}};
}
