// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_acq_power.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "leading_int.h"
#include "page_controls.h"
#include "settings_record.h"
#include "user_prompt.h"

namespace {
constexpr std::array<const char*, 4> kUnitTexts = {
    QT_TRANSLATE_NOOP("CTabSetAcqPower", "Second"), QT_TRANSLATE_NOOP("CTabSetAcqPower", "Minute"),
    QT_TRANSLATE_NOOP("CTabSetAcqPower", "Hour"), QT_TRANSLATE_NOOP("CTabSetAcqPower", "Day")};
// These indexes must agree with the order of kUnitTexts, kUnitIds and kRateMaxima, and with the
// array of stored flags in ApplySettings.
constexpr int kSecond = 0, kMinute = 1, kHour = 2, kDay = 3;
const QString kDefaultRate = QStringLiteral("10");
} // namespace

CTabSetAcqPower::CTabSetAcqPower(CSettingsHost* host, QWidget* parent)
    : CAcquisitionSettingsPage(host, kGroupId, kFileNameId, kTimeStampId, parent) {
    QWidget* group = Group();

    auto* rateRow = new QHBoxLayout;
    m_rateLabel = MakeLabel(QString(), group);
    m_rate = MakeValueEdit(kRateId, group);
    m_rateLabel->setBuddy(m_rate);
    rateRow->addWidget(m_rateLabel);
    rateRow->addWidget(m_rate);
    m_rateUnit = MakeLabel(QString(), group);
    rateRow->addWidget(m_rateUnit);
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        m_units[i] = new QCheckBox(group);
        m_units[i]->setObjectName(QStringLiteral("check%1").arg(kUnitIds[i]));
        rateRow->addWidget(m_units[i]);
        const int unit = static_cast<int>(i);
        connect(m_units[i], &QCheckBox::clicked, this, [this, unit] { ChooseUnit(unit); });
    }
    rateRow->addStretch(1);
    ParameterRows()->addLayout(rateRow);

    auto* noteRow = new QHBoxLayout;
    auto* info = new QLabel(group);
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    noteRow->addWidget(info);
    m_note = MakeLabel(QString(), group);
    noteRow->addWidget(m_note);
    noteRow->addStretch(1);
    ParameterRows()->addLayout(noteRow);

    auto* durationRow = new QHBoxLayout;
    m_durationLabel = MakeLabel(QString(), group);
    durationRow->addWidget(m_durationLabel);
    m_duration.emplace(Host(), kDurationIds, durationRow, group);
    durationRow->addStretch(1);
    ParameterRows()->addLayout(durationRow);
    for (int index = 0; index < 4; ++index)
        CheckOnLeave(m_duration->Edit(index), [this, index] { CheckDuration(index); });

    RetranslateUi();
    // The initial values are the defaults; nothing is handed to the application yet.
    m_rate->setText(kDefaultRate);
    SetUnit(kSecond);
    m_duration->SetTexts(
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
    CheckOnChange(m_rate, [this] { CheckRate(); });
    FinishInitialisation();
}

void CTabSetAcqPower::RetranslateUi() {
    m_rateLabel->setText(tr("Sample Rate :"));
    m_rateUnit->setText(tr("Measurement(s) each"));
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_units[i]->setText(tr(kUnitTexts[i]));
    m_note->setText(tr("Enter the # of measurements per period of time."));
    m_durationLabel->setText(tr("Duration: "));
    m_duration->RetranslateUi();
}

void CTabSetAcqPower::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CAcquisitionSettingsPage::changeEvent(event);
}

QString CTabSetAcqPower::RateText() const {
    return m_rate->text();
}

int CTabSetAcqPower::RateUnit() const {
    for (std::size_t i = 0; i < m_units.size(); ++i)
        if (m_units[i]->isChecked())
            return static_cast<int>(i);
    // With no unit checked, CheckRate still enforces the lower bound of 1 but no upper one.
    return -1;
}

CDurationTexts CTabSetAcqPower::DurationTexts() const {
    return m_duration->Texts();
}

qint64 CTabSetAcqPower::DurationSeconds() const {
    return m_duration->Seconds();
}

void CTabSetAcqPower::SetDurationTexts(const QString& days, const QString& hours,
                                       const QString& minutes, const QString& seconds) {
    const auto suppressed = SuppressSynchronisation();
    m_duration->SetTexts({days, hours, minutes, seconds});
}

void CTabSetAcqPower::SetUnit(int unit) {
    // Every box is written, so the boxes that do not match are cleared in the same pass; an index
    // outside 0 to 3 would clear all four.
    for (std::size_t i = 0; i < m_units.size(); ++i)
        m_units[i]->setChecked(static_cast<int>(i) == unit);
}

void CTabSetAcqPower::ChooseUnit(int unit) {
    // The four boxes are one choice: a click on the checked one leaves it checked.
    SetUnit(unit);
    // The text is the same but its limit may have changed: 600 is accepted with "Minute" checked,
    // and a click on "Second" then brings it down to 10 with a message.
    RunChangeCheck(m_rate);
}

void CTabSetAcqPower::CheckRate() {
    const int n = ReadLeadingInt(m_rate->text());
    const int unit = RateUnit();
    QString message;
    QString bound;
    if ((unit == kSecond && n > kRateMaxima[kSecond]) || n < 1) {
        message = tr("The value for seconds must be between 1 and 10");
        bound = n < 1 ? QStringLiteral("1") : QStringLiteral("10");
    } else if (unit == kMinute && n > kRateMaxima[kMinute]) {
        message = tr("The value for minutes must be between 1 and 600");
        bound = QStringLiteral("600");
    } else if (unit == kHour && n > kRateMaxima[kHour]) {
        message = tr("The value for hours must be between 1 and 36000");
        bound = QStringLiteral("36000");
    } else if (unit == kDay && n > kRateMaxima[kDay]) {
        // The message and the bound written have long said 846000 while 864000 passes; both
        // are kept as users know them.
        message = tr("The value for days must be between 1 and 846000");
        bound = QStringLiteral("846000");
    } else {
        return;
    }
    Prompt().ShowMessage(message);
    m_rate->setText(bound);
}

void CTabSetAcqPower::CheckDuration(int index) {
    // One entry is checked at a time, but a hand-over sends all four texts, because the host takes
    // the duration as a whole.
    m_duration->Check(index, !IsSynchronisationSuppressed());
}

void CTabSetAcqPower::ResetDefaults() {
    SetUnit(kSecond);
    SetCheckedText(m_rate, kDefaultRate);
    m_duration->SetTexts(
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
    SetFileNameText(QString());
    SetTimeStamp(false);
}

void CTabSetAcqPower::CaptureSettings(CSettingsRecord& record) const {
    record.acqPerPeriod = ReadLeadingInt(RateText());
    // SetUnit leaves at most one box checked, so at most one of these four flags is stored as
    // true.
    record.acqPerSecond = m_units[kSecond]->isChecked();
    record.acqPerMinute = m_units[kMinute]->isChecked();
    record.acqPerHour = m_units[kHour]->isChecked();
    record.acqPerDay = m_units[kDay]->isChecked();
    record.acqDays = m_duration->Value(0);
    record.acqHours = m_duration->Value(1);
    record.acqMinutes = m_duration->Value(2);
    record.acqSeconds = m_duration->Value(3);
    record.acqPowerFileName = FileNameText();
    record.acqPowerTimeStamp = IsTimeStampChecked();
}

void CTabSetAcqPower::ApplySettings(const CSettingsRecord& record) {
    // One unit, the first one stored; a file that stores none gets "Second".
    const std::array<bool, 4> stored = {record.acqPerSecond, record.acqPerMinute, record.acqPerHour,
                                        record.acqPerDay};
    int unit = kSecond;
    // Walking down from "Day" lets the smallest unit win: with minute and day both stored, unit
    // becomes 3 and then 1. With no flag set, the initial value stands.
    for (int i = kDay; i >= kSecond; --i)
        if (stored[static_cast<std::size_t>(i)])
            unit = i;
    // Must come before the rate: a stored 600 per minute would be cut to 10 if "Second" were still
    // checked when the rate is written.
    SetUnit(unit);
    SetCheckedText(m_rate, QString::number(record.acqPerPeriod)); // checked against the unit
    // Written as stored, then brought within the limits without a message; nothing is handed
    // to the application.
    m_duration->SetTexts({QString::number(record.acqDays), QString::number(record.acqHours),
                          QString::number(record.acqMinutes), QString::number(record.acqSeconds)});
    // For example, 400 days become 365, a negative entry becomes 0, and four zeros become a
    // duration of one second.
    m_duration->Clamp();
    SetFileNameText(record.acqPowerFileName);
    SetTimeStamp(record.acqPowerTimeStamp);
}
