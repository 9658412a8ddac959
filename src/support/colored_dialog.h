// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>

// Base of every dialog and settings page: one solid background and black static text, so
// the program's windows share one look whatever the desktop theme is.
class CColoredDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QColor kDefaultBackground{222, 226, 232};
    static inline const QColor kDefaultText{0, 0, 0};

    explicit CColoredDialog(QWidget* parent = nullptr);

    QColor BackgroundColor() const { return m_background; }
    QColor TextColor() const { return m_text; }
    void SetBackgroundColor(const QColor& colour);
    void SetTextColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Labels, check boxes and radio buttons take their text colour and their (transparent)
    // background from the dialog's palette, which Qt hands down to every child.
    void ApplyPalette();

    QColor m_background = kDefaultBackground;
    QColor m_text = kDefaultText;
};
