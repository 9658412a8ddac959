// SPDX-License-Identifier: GPL-3.0-or-later
#include "shot_camera.h"

#include <cstdio>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QWidget>

// Turns a widget or an image into a PNG in the output folder: Take grabs the widget and passes it
// to Save, which encodes, shrinks if needed and writes. Failures in both go through Fail, and a
// name joins saved_ only once its file is committed.
QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // zlib's strongest compression: the pixels are the same
    // An empty array is the failure signal that Save checks for.
    if (!writer.write(image))
        return {};
    return bytes;
}

bool ShotCamera::Take(QWidget& widget, const QString& name) {
    const QImage image = widget.grab().toImage();
    if (image.isNull() || image.width() < 2 || image.height() < 2) {
        Fail(QStringLiteral("%1: the window drew nothing").arg(name));
        return false;
    }
    return Save(image, name);
}

bool ShotCamera::Save(const QImage& image, const QString& name) {
    QImage picture = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes = EncodePng(picture);
    // A 1280x800 picture over 153600 bytes becomes 1000x625, while one 900 wide keeps its size
    // however many bytes it takes.
    if (bytes.size() > kMaxBytes && picture.width() > kScaledWidth) {
        picture = picture.scaledToWidth(kScaledWidth, Qt::SmoothTransformation);
        bytes = EncodePng(picture);
    }
    if (bytes.isEmpty()) {
        Fail(QStringLiteral("%1: the picture could not be encoded").arg(name));
        return false;
    }
    // Still too large is only a warning: the picture is written and counts as saved.
    if (bytes.size() > kMaxBytes)
        std::fprintf(stderr, "lumetra-shots: %s is %lld KB, more than the %lld KB wanted\n",
                     qPrintable(name), static_cast<long long>(bytes.size() / 1024),
                     static_cast<long long>(kMaxBytes / 1024));
    const QString path = QDir(folder_).filePath(name);
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an earlier
    // picture intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Fail(QStringLiteral("%1: cannot write %2: %3").arg(name, path, file.errorString()));
        return false;
    }
    std::printf("lumetra-shots: %s %dx%d, %lld KB\n", qPrintable(name), picture.width(),
                picture.height(), static_cast<long long>(bytes.size() / 1024));
    saved_ << name;
    return true;
}

void ShotCamera::Fail(const QString& what) {
    std::fprintf(stderr, "lumetra-shots: %s\n", qPrintable(what));
    failures_ << what;
}
