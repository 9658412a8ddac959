#include "tab_set_display_stats.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"
#include "user_prompt.h"

namespace {
constexpr std::array<const char*, 4> kUnitLabels = {"Day(s)", "Hour(s)", "Minute(s)", "Second(s)"};
constexpr std::array<const char*, 4> kUnitNames = {"days", "hours", "minutes", "seconds"};
constexpr std::size_t kSecondsIndex = 3;
} // namespace

CTabSetDisplayStats::CTabSetDisplayStats(CSettingsHost* host, QWidget* parent)
    : CStatisticsSettingsPage(host, kDigitsGroupId, kGroupId, kContinuousId, kFixedId, parent) {
    QHBoxLayout* row = DurationRow();
    for (std::size_t i = 0; i < m_duration.size(); ++i) {
        m_duration[i] = MakeValueEdit(kDurationIds[i], Group());
        row->addWidget(m_duration[i]);
        row->addWidget(MakeLabel(QString::fromLatin1(kUnitLabels[i]), Group()));
        row->addSpacing(6);
        const int index = static_cast<int>(i);
        CheckOnLeave(m_duration[i], [this, index] { CheckDuration(index); });
    }
    row->addStretch(1);

    SetDigits(0);
    SetContinuousAndFixed(true, false);
    SetSaveStatistics(false);
    SetTexts({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
    FinishInitialisation();
}

void CTabSetDisplayStats::SetTexts(const CDurationTexts& texts) {
    m_duration[0]->setText(texts.days);
    m_duration[1]->setText(texts.hours);
    m_duration[2]->setText(texts.minutes);
    m_duration[3]->setText(texts.seconds);
}

void CTabSetDisplayStats::SetDurationTexts(const QString& days, const QString& hours,
                                           const QString& minutes, const QString& seconds) {
    SynchronisationSuppressor suppressed(*this);
    SetTexts({days, hours, minutes, seconds});
}

CDurationTexts CTabSetDisplayStats::DurationTexts() const {
    return {m_duration[0]->text(), m_duration[1]->text(), m_duration[2]->text(),
            m_duration[3]->text()};
}

int CTabSetDisplayStats::DurationValue(int index) const {
    return ReadLeadingInt(m_duration[static_cast<std::size_t>(index)]->text());
}

qint64 CTabSetDisplayStats::DurationSeconds() const {
    const qint64 total =
        ((qint64(DurationValue(0)) * 24 + DurationValue(1)) * 60 + DurationValue(2)) * 60 +
        DurationValue(3);
    return std::max<qint64>(total, 0);
}

void CTabSetDisplayStats::CheckDuration(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (DurationValue(index) > kDurationMaxima[i]) {
        if (DurationToggle().NextShows())
            Prompt().ShowMessage(QStringLiteral("Maximum value for %1 is %2")
                                     .arg(QLatin1String(kUnitNames[i]))
                                     .arg(kDurationMaxima[i]));
        m_duration[i]->setText(QString::number(kDurationMaxima[i]));
    }
    // A run of no time at all would end at once: one second is the shortest.
    if (std::all_of(m_duration.begin(), m_duration.end(),
                    [](const QLineEdit* edit) { return ReadLeadingInt(edit->text()) == 0; }))
        m_duration[kSecondsIndex]->setText(QStringLiteral("1"));
    if (!IsSynchronisationSuppressed()) {
        const CDurationTexts texts = DurationTexts();
        Host().SetDurationText(texts.days, texts.hours, texts.minutes, texts.seconds);
    }
}

void CTabSetDisplayStats::ResetDefaults() {
    SetDigits(0);
    Host().OnDigitsChosen(0);
    SetContinuousAndFixed(true, false);
    SetTexts({QString(), QString(), QStringLiteral("1"), QString()});
    SetSaveStatistics(false);
    SetFileNameText(QString());
}

void CTabSetDisplayStats::CaptureSettings(CSettingsRecord& record) const {
    record.digits = GetDigits();
    record.statsPowerContinuous = IsContinuousChecked();
    record.statsPowerFixed = IsFixedChecked();
    record.statsDays = DurationValue(0);
    record.statsHours = DurationValue(1);
    record.statsMinutes = DurationValue(2);
    record.statsSeconds = DurationValue(3);
    record.statsPowerSave = IsSaveStatisticsChecked();
    record.statsPowerFileName = FileNameText();
}

void CTabSetDisplayStats::ApplySettings(const CSettingsRecord& record) {
    SetDigits(record.digits);
    SetContinuousAndFixed(record.statsPowerContinuous, record.statsPowerFixed);
    SetTexts({QString::number(record.statsDays), QString::number(record.statsHours),
              QString::number(record.statsMinutes), QString::number(record.statsSeconds)});
    for (int index = 0; index < 4; ++index)
        CheckDuration(index);
    SetSaveStatistics(record.statsPowerSave);
    SetFileNameText(record.statsPowerFileName);
}
