// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saves pictures of windows into the output folder, small enough to keep in the repository,
// and remembers what could not be saved.
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

class ShotCamera {
public:
    // The largest picture kept as it is; a larger one is scaled down to kScaledWidth.
    static constexpr qint64 kMaxBytes = 150 * 1024;
    static constexpr int kScaledWidth = 1000;

    explicit ShotCamera(QString folder) : folder_(std::move(folder)) {}

    // The whole widget as it is drawn now (QWidget::grab), saved as `name`.
    bool Take(QWidget& widget, const QString& name);
    bool Save(const QImage& image, const QString& name);
    // Records a failure that is not about saving ("the Scope page drew no reading").
    void Fail(const QString& what);

    const QStringList& Failures() const { return failures_; }
    const QStringList& Saved() const { return saved_; }

private:
    QString folder_;
    QStringList failures_;
    QStringList saved_;
};

// The PNG bytes of `image` at the highest compression.
QByteArray EncodePng(const QImage& image);
