// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_live_banner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

// Keeps a copy of the last stretch and turns it into one line of text beside a button. The
// constructor, ShowStretch and a change of language all end in RetranslateUi, which builds every
// text anew from that copy, so a new language needs nothing from outside. A click is only passed
// on as backRequested: the strip neither hides itself nor clears its stretch.
CReplayLiveBanner::CReplayLiveBanner(QWidget* parent) : QFrame(parent) {
    // The style sheet below selects by this name, so the fill and the border stay on the frame and
    // do not spread to the label and the button.
    setObjectName(QStringLiteral("liveRangeBanner"));
    // The replay's calm blue: the pages show something other than the newest readings, and
    // nothing is wrong.
    setStyleSheet(QStringLiteral("#liveRangeBanner { background: rgb(214, 232, 250); "
                                 "border-bottom: 1px solid rgb(90, 140, 200); }"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("liveRangeText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    back_ = new QPushButton(this);
    back_->setObjectName(QStringLiteral("liveRangeBack"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(text_, 1);
    row->addWidget(back_);
    connect(back_, &QPushButton::clicked, this, &CReplayLiveBanner::backRequested);
    // Comes after both children are made, since it writes through text_ and back_.
    RetranslateUi();
}

// Numbers follow the default QLocale, with two decimals for the times: 10.834 reads "10.83" in
// English and "10,83" in German.
QString CReplayLiveBanner::TextFor(const LiveStretch& stretch) {
    const QLocale locale;
    const QString from = locale.toString(stretch.from, 'f', 2);
    const QString to = locale.toString(stretch.to, 'f', 2);
    QString text =
        stretch.readings == 1
            ? tr("Averaging, Histogram and Statistics show %1 s to %2 s of the live trace "
                 "(1 reading)")
                  .arg(from, to)
            : tr("Averaging, Histogram and Statistics show %1 s to %2 s of the live trace "
                 "(%3 readings)")
                  .arg(from, to, locale.toString(stretch.readings));
    // The second sentence is added only when something was left out; the count in the first one
    // does not include these readings.
    if (stretch.leftOut > 0)
        text += QStringLiteral(". ") +
                tr("%1 older readings in it are left out: the trace keeps them only folded "
                   "together")
                    .arg(locale.toString(stretch.leftOut));
    return text;
}

void CReplayLiveBanner::ShowStretch(const LiveStretch& stretch) {
    stretch_ = stretch;
    RetranslateUi();
}

QString CReplayLiveBanner::Text() const {
    return text_->text();
}

void CReplayLiveBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QFrame::changeEvent(event);
}

void CReplayLiveBanner::RetranslateUi() {
    text_->setText(TextFor(stretch_));
    back_->setText(tr("Back to Live"));
    back_->setToolTip(tr("Averaging, Histogram and Statistics show the live readings again"));
}
