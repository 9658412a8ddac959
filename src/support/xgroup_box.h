// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QWidget>

class QPainter;

// A group frame with a caption that may carry a 32 x 32 icon before its text. It paints
// itself (caption band, etched frame, caption), so the look does not depend on the style;
// its interior stays transparent and shows the parent's background.
class CXGroupBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 8;         // caption distance from the frame's left edge
    static constexpr int kIconSpacing = 8;    // gap between icon and text
    static constexpr int kIconSize = 32;      // icons are always drawn at this size
    static constexpr int kCaptionInset = 3;   // icon/text start this far into the caption
    static constexpr int kCaptionPadding = 6; // caption width beyond icon, spacing and text

    explicit CXGroupBox(QWidget* parent = nullptr);
    explicit CXGroupBox(const QString& title, QWidget* parent = nullptr);

    QString Title() const { return m_title; }
    void SetTitle(const QString& title);

    // The settings pages pass their group icons here. A null icon, or one that has no
    // 32 x 32 image, leaves the group without icon (icon size 0). The icon is drawn when the
    // group is first painted, at the screen's pixel density.
    void SetIcon(const QIcon& icon);
    int IconSize() const { return m_iconSize; }

    // Caption text colour, also the colour of the frame (the etched look of a group without
    // one); by default the palette's button text colour for the caption. A disabled group
    // draws its frame in the button-shadow colour whatever was set.
    void SetCaptionColor(const QColor& colour);
    // Fills the caption band and the caption; by default the palette's button face colour.
    void SetBackgroundColor(const QColor& colour);

    // Caption band height b = max(text height, icon size) + 1; the frame's top is at b / 2.
    int CaptionBandHeight() const;
    // Empty when the group has neither icon nor text.
    QRect CaptionRect() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize TextSize() const;
    QColor CaptionColor() const;
    QColor FrameColor() const;
    QColor BackgroundColor() const;
    const QImage& IconImage(qreal pixelRatio) const;
    void DrawEtchedFrame(QPainter& painter, int top) const;
    void DrawCaption(QPainter& painter, const QRect& caption) const;
    void CaptionChanged();

    QString m_title;
    int m_iconSize = 0;
    QIcon m_icon;
    // Drawn from m_icon when first painted, for the pixel ratio and enabled state last used.
    mutable QImage m_iconImage;
    mutable qreal m_iconRatio = 0;
    mutable bool m_iconGreyed = false;
    std::optional<QColor> m_captionColor;
    std::optional<QColor> m_backgroundColor;
    mutable std::optional<QSize> m_textSize; // measured when first needed
};

// The disabled look of an icon: every pixel except fully transparent black ones becomes the
// grey of the average of its three channels (pure white becomes 254), alpha kept.
QImage GreyedIcon(const QImage& icon);
