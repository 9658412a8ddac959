// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_acq_energy.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "leading_int.h"
#include "page_controls.h"
#include "settings_host.h"
#include "settings_record.h"
#include "user_prompt.h"

namespace {
// Kept as text because they go straight into the entries, both at construction and in
// ResetDefaults. They must stay within the limits of OutOfRange, or a reset would show a message
// and replace them.
const QString kDefaultPulsesPerSample = QStringLiteral("1");
const QString kDefaultPulseDuration = QStringLiteral("1000");

// Both ends are allowed: 1 and kMaxPulses pass, 0 and kMaxPulses + 1 do not.
bool OutOfRange(int pulses) {
    return pulses < 1 || pulses > CTabSetAcqEnergy::kMaxPulses;
}

// Where the caret goes after the duration check: after as many characters as the value read
// has decimal digits (zero and negative values count one), at most six.
int CaretAfterDigits(int value) {
    if (value <= 9)
        return 1;
    if (value < 100)
        return 2;
    if (value < 1000)
        return 3;
    if (value <= 9999)
        return 4;
    if (value < 100000)
        return 5;
    return 6;
}
} // namespace

// The base constructor has already built the group and the empty parameter layout, so this one
// only adds its two rows, fills them and registers the checks. The order of the last steps
// matters.
CTabSetAcqEnergy::CTabSetAcqEnergy(CSettingsHost* host, QWidget* parent)
    : CAcquisitionSettingsPage(host, kGroupId, kFileNameId, kTimeStampId, parent) {
    QWidget* group = Group();

    auto* rateRow = new QHBoxLayout;
    m_rateLabel = MakeLabel(QString(), group);
    m_pulsesPerSample = MakeValueEdit(kPulsesPerSampleId, group);
    m_rateLabel->setBuddy(m_pulsesPerSample);
    rateRow->addWidget(m_rateLabel);
    rateRow->addWidget(MakeLabel(QStringLiteral("1 /"), group));
    rateRow->addWidget(m_pulsesPerSample);
    m_rateUnit = MakeLabel(QString(), group);
    rateRow->addWidget(m_rateUnit);
    rateRow->addStretch(1);
    ParameterRows()->addLayout(rateRow);

    auto* durationRow = new QHBoxLayout;
    m_durationLabel = MakeLabel(QString(), group);
    m_pulseDuration = MakeValueEdit(kPulseDurationId, group);
    m_durationLabel->setBuddy(m_pulseDuration);
    durationRow->addWidget(m_durationLabel);
    durationRow->addWidget(m_pulseDuration);
    m_durationUnit = MakeLabel(QString(), group);
    durationRow->addWidget(m_durationUnit);
    durationRow->addStretch(1);
    ParameterRows()->addLayout(durationRow);

    // The labels were created empty. They need their texts before FinishInitialisation, which
    // takes the page's extent from the content's size hint.
    RetranslateUi();
    // The initial values are the defaults; nothing is handed to the application yet.
    m_pulsesPerSample->setText(kDefaultPulsesPerSample);
    m_pulseDuration->setText(kDefaultPulseDuration);
    // Registered only after the defaults are written; otherwise setText would run
    // CheckPulseDuration, which hands the duration to the host during construction.
    CheckOnChange(m_pulsesPerSample, [this] { CheckPulsesPerSample(); });
    CheckOnChange(m_pulseDuration, [this] { CheckPulseDuration(); });
    FinishInitialisation();
}

void CTabSetAcqEnergy::RetranslateUi() {
    m_rateLabel->setText(tr("Sample Rate :"));
    m_rateUnit->setText(tr("Pulse(s)"));
    m_durationLabel->setText(tr("Duration: "));
    m_durationUnit->setText(tr("Pulse(s)"));
}

void CTabSetAcqEnergy::changeEvent(QEvent* event) {
    // The new texts must be in place before the base handles the event, because it measures the
    // content again there.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CAcquisitionSettingsPage::changeEvent(event);
}

QString CTabSetAcqEnergy::PulsesPerSampleText() const {
    return m_pulsesPerSample->text();
}

QString CTabSetAcqEnergy::PulseDurationText() const {
    return m_pulseDuration->text();
}

void CTabSetAcqEnergy::SetPulsesTextSilently(const QString& pulses) {
    // Lives until the end of the function and so covers the check that setText triggers. That
    // check still tests the range and may show its message; only the handing over to the host is
    // held back.
    const auto suppressed = SuppressSynchronisation();
    m_pulseDuration->setText(pulses);
}

void CTabSetAcqEnergy::CheckPulsesPerSample() {
    if (OutOfRange(ReadLeadingInt(m_pulsesPerSample->text()))) {
        Prompt().ShowMessage(tr("The maximum for pulses is 1 000 000"));
        // This changes the text from within its own check; the base's m_checking flag keeps the
        // check from starting again. An entry of 2000000 becomes 1000000 after one message.
        m_pulsesPerSample->setText(QString::number(kMaxPulses));
    }
}

void CTabSetAcqEnergy::CheckPulseDuration() {
    // Read before any correction, since the caret is placed by this value and not by the corrected
    // one: a typed 0 becomes 1000000 with the caret after the first digit.
    const int value = ReadLeadingInt(m_pulseDuration->text());
    if (OutOfRange(value)) {
        // Too few pulses end up at the maximum too.
        Prompt().ShowMessage(tr("The maximum for pulse duration is 1 000 000"));
        m_pulseDuration->setText(QString::number(kMaxPulses));
    }
    // Comes after the correction, so the host receives the text that the entry finally shows.
    if (!IsSynchronisationSuppressed())
        Host().SetPulsesText(m_pulseDuration->text());
    // The caret follows the digits of the value read, as the user typed them.
    m_pulseDuration->setCursorPosition(
        std::min(CaretAfterDigits(value), static_cast<int>(m_pulseDuration->text().size())));
}

void CTabSetAcqEnergy::ResetDefaults() {
    SetCheckedText(m_pulsesPerSample, kDefaultPulsesPerSample);
    // SetCheckedText runs the check even if the entry already shows 1000, so the host gets the
    // default in any case unless synchronisation is suppressed.
    SetCheckedText(m_pulseDuration, kDefaultPulseDuration);
    SetFileNameText(QString());
    SetTimeStamp(false);
}

void CTabSetAcqEnergy::CaptureSettings(CSettingsRecord& record) const {
    // The record holds the pulse counts as numbers, read the same way as in the checks;
    // ApplySettings turns them back into text.
    record.acqEveryNPulses = ReadLeadingInt(PulsesPerSampleText());
    record.acqDurationPulses = ReadLeadingInt(PulseDurationText());
    record.acqEnergyFileName = FileNameText();
    record.acqEnergyTimeStamp = IsTimeStampChecked();
}

void CTabSetAcqEnergy::ApplySettings(const CSettingsRecord& record) {
    // The duration first: its check hands it to the energy statistics page.
    SetCheckedText(m_pulseDuration, QString::number(record.acqDurationPulses));
    // Stored values pass the same checks as typed ones: a recorded 0 brings up the message and
    // ends as 1000000.
    SetCheckedText(m_pulsesPerSample, QString::number(record.acqEveryNPulses));
    SetFileNameText(record.acqEnergyFileName);
    SetTimeStamp(record.acqEnergyTimeStamp);
}
