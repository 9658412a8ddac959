// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

// The strip above the page while the window waits for a lost monitor: what happened and for
// how long, and "Stop waiting". Not a message box: the pages, the runs and the window go on.
class CReconnectBanner : public QFrame {
    Q_OBJECT
public:
    static inline const QString kStopWaiting =
        QStringLiteral(QT_TRANSLATE_NOOP("CReconnectBanner", "Stop waiting"));

    explicit CReconnectBanner(QWidget* parent = nullptr);

    // Shows `text`; empty hides the banner.
    void Show(const QString& text);
    QString Text() const;
    QPushButton* StopButton() const { return stop_; }

signals:
    void stopWaitingRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QLabel* text_ = nullptr;
    QPushButton* stop_ = nullptr;
};
