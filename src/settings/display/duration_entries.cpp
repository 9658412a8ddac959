// SPDX-License-Identifier: GPL-3.0-or-later
#include "duration_entries.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "user_prompt.h"

namespace {
constexpr std::array<const char*, 4> kUnitLabels = {
    QT_TRANSLATE_NOOP("CDurationEntries", "Day(s)"),
    QT_TRANSLATE_NOOP("CDurationEntries", "Hour(s)"),
    QT_TRANSLATE_NOOP("CDurationEntries", "Minute(s)"),
    QT_TRANSLATE_NOOP("CDurationEntries", "Second(s)")};
// One whole sentence for each entry, so that each language words it as it needs.
constexpr std::array<const char*, 4> kMaximumMessages = {
    QT_TRANSLATE_NOOP("CDurationEntries", "Maximum value for days is %1"),
    QT_TRANSLATE_NOOP("CDurationEntries", "Maximum value for hours is %1"),
    QT_TRANSLATE_NOOP("CDurationEntries", "Maximum value for minutes is %1"),
    QT_TRANSLATE_NOOP("CDurationEntries", "Maximum value for seconds is %1")};
constexpr std::size_t kSecondsIndex = 3;
} // namespace

CDurationEntries::CDurationEntries(CSettingsHost& host, const std::array<int, kCount>& ids,
                                   QHBoxLayout* row, QWidget* parent)
    : m_host(host) {
    for (std::size_t i = 0; i < kCount; ++i) {
        m_edits[i] = MakeValueEdit(ids[i], parent);
        // Four entries in a row: each as wide as its largest value needs (365 days), so the
        // row fits the settings pane without scrolling.
        m_edits[i]->setFixedWidth(
            m_edits[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        row->addWidget(m_edits[i]);
        m_units[i] = MakeLabel(QString(), parent);
        row->addWidget(m_units[i]);
        row->addSpacing(6);
    }
    RetranslateUi();
}

void CDurationEntries::RetranslateUi() {
    for (std::size_t i = 0; i < kCount; ++i)
        m_units[i]->setText(QCoreApplication::translate("CDurationEntries", kUnitLabels[i]));
}

CDurationTexts CDurationEntries::Texts() const {
    return {m_edits[0]->text(), m_edits[1]->text(), m_edits[2]->text(), m_edits[3]->text()};
}

void CDurationEntries::SetTexts(const CDurationTexts& texts) {
    m_edits[0]->setText(texts.days);
    m_edits[1]->setText(texts.hours);
    m_edits[2]->setText(texts.minutes);
    m_edits[3]->setText(texts.seconds);
}

int CDurationEntries::Value(int index) const {
    return ReadLeadingInt(Edit(index)->text());
}

qint64 CDurationEntries::Seconds() const {
    const qint64 total = ((qint64(Value(0)) * 24 + Value(1)) * 60 + Value(2)) * 60 + Value(3);
    return std::max<qint64>(total, 0);
}

void CDurationEntries::Check(int index, bool handOver) {
    const auto i = static_cast<std::size_t>(index);
    if (Value(index) > kMaxima[i]) {
        // The message comes before the text is replaced: a check that runs again while the
        // box is up (the box took the focus) still sees the refused text and stays quiet.
        if (m_toggle.NextShows())
            m_host.Prompt().ShowMessage(
                QCoreApplication::translate("CDurationEntries", kMaximumMessages[i])
                    .arg(kMaxima[i]));
        m_edits[i]->setText(QString::number(kMaxima[i]));
    }
    KeepSomeTime();
    if (handOver) {
        const CDurationTexts texts = Texts();
        m_host.SetDurationText(texts.days, texts.hours, texts.minutes, texts.seconds);
    }
}

void CDurationEntries::Clamp() {
    for (std::size_t i = 0; i < kCount; ++i) {
        const int value = Value(static_cast<int>(i));
        const int clamped = std::clamp(value, 0, kMaxima[i]);
        if (clamped != value)
            m_edits[i]->setText(QString::number(clamped));
    }
    KeepSomeTime();
}

void CDurationEntries::KeepSomeTime() {
    // A run of no time at all would end at once: one second is the shortest.
    if (std::all_of(m_edits.begin(), m_edits.end(),
                    [](const QLineEdit* edit) { return ReadLeadingInt(edit->text()) == 0; }))
        m_edits[kSecondsIndex]->setText(QStringLiteral("1"));
}
