// SPDX-License-Identifier: GPL-3.0-or-later
#include "reconnect_banner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "shown_text.h"

CReconnectBanner::CReconnectBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("reconnectBanner"));
    // The window's warning colours, so it is seen at a glance without covering anything.
    setStyleSheet(QStringLiteral("#reconnectBanner { background: rgb(255, 236, 179); "
                                 "border-bottom: 1px solid rgb(200, 150, 0); }"));
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    stop_ = new QPushButton(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(text_, 1);
    row->addWidget(stop_);
    connect(stop_, &QPushButton::clicked, this, &CReconnectBanner::stopWaitingRequested);
    RetranslateUi();
    hide();
}

void CReconnectBanner::changeEvent(QEvent* event) {
    // The text is the reconnection's, which says it again in the new language.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QFrame::changeEvent(event);
}

void CReconnectBanner::RetranslateUi() {
    stop_->setText(ShownText("CReconnectBanner", kStopWaiting));
}

void CReconnectBanner::Show(const QString& text) {
    text_->setText(text);
    setVisible(!text.isEmpty());
}

QString CReconnectBanner::Text() const {
    return text_->text();
}
