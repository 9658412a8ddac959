// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A clickable picture of fixed size: the digit choices of the Set Display pages. It draws
// only its picture, so the page background shows around it.
class CPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CPictureButton(int size, QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const { return m_picture; }

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_size;
    QPixmap m_picture;
};
