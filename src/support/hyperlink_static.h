// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QUrl>
#include <QWidget>

// A link text: blue and underlined at the top left of the control. The hand cursor shows and
// a left click opens the address only over the text itself, not over the rest of the control.
class CHyperlinkStatic : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kLinkColor{0, 0, 255};
    using OpenHandler = std::function<void(const QUrl&)>;

    explicit CHyperlinkStatic(QWidget* parent = nullptr);
    CHyperlinkStatic(const QString& text, const QString& link, QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    QString Link() const { return m_link; }
    void SetLink(const QString& link);

    // Opening goes through this handler; by default QDesktopServices::openUrl (the shell's
    // "open"). Tests and callers that must not start a browser replace it.
    void SetOpenHandler(OpenHandler handler);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont LinkFont() const;
    QRect TextRect() const;

    QString m_text;
    QString m_link;
    OpenHandler m_open;
    mutable std::optional<QSize> m_textSize; // measured when first needed
};
