#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cmonitor.h"
#include "measure_lists.h"
#include "measure_mode.h"
#include "settings_host.h"
#include "tab_set_measure.h"
#include "user_prompt.h"

// Rebuilding the page from the monitor, the range and mode lists, and the measure-mode
// change.

namespace {

constexpr int kCurrentDisplayMode = 6; // ShowDisplaySettings: the display mode now shown

// The measure-mode change waits about two seconds for the monitor to switch and send its
// status again; the window keeps handling what arrives meanwhile.
ProgressWait ModeChangeWait() {
    ProgressWait wait;
    wait.caption = QStringLiteral("Please wait...");
    wait.text = QStringLiteral("Changing measure mode.");
    wait.passes = 201;
    wait.passMs = 10;
    wait.cancellable = false;
    return wait;
}

} // namespace

void CTabSetMeasure::InitFromMonitor(CMonitor& monitor) {
    // Any command below may fail and show a box, whose event loop may bring the end of the
    // link and with it the page's disconnection step: the rebuild stops there and the
    // monitor object is not used again.
    const bool connected = m_connected;
    auto tornDown = [&] { return connected && !m_connected; };
    ClearModeControls();
    m_wavelength = 0;
    RefreshControls();
    ResetCorrections();
    m_rangeList->clear();
    BuildModeList(monitor);
    if (tornDown())
        return;

    int current = 0;
    monitor.GetWavelengthInfo(current, m_wavelengthMinimum, m_wavelengthMaximum);
    m_wavelength = current;
    m_wavelengthEdit->setText(QString::number(current));
    CheckWavelength(monitor, Messages::Silent);
    if (tornDown())
        return;
    RefreshControls();

    BuildRangeList(monitor);
    if (tornDown())
        return;

    // Corrections start switched off on the monitor as well.
    monitor.SetMultiplierEnabled(false);
    m_multiplierEdit->setEnabled(false);
    monitor.SetOffsetEnabled(false);
    m_offsetEdit->setEnabled(false);
    m_multiplierEdit->setText(QStringLiteral("1"));
    m_offsetEdit->setText(QStringLiteral("0"));
    m_multiplierBox->setChecked(false);
    m_offsetBox->setChecked(false);
    m_offset = 0.0f;
    m_multiplier = 1.0f;
    CheckMultiplier(monitor);
    if (tornDown())
        return;
    CheckOffset(monitor);
    if (tornDown())
        return;
    const int mode = monitor.GetMeasureMode();
    if (m_connected && mode >= MeasureMode::Power && mode <= MeasureMode::NotConnected) {
        const bool energy = mode == MeasureMode::Energy || mode == MeasureMode::SingleShotEnergy;
        m_offsetUnitLabel->setText(energy ? QStringLiteral("Joules") : QStringLiteral("Watts"));
    }

    m_triggerLevelEdit->setText(QStringLiteral("2.0"));
    m_triggerDefaultRequested = false;
    CheckTriggerLevel(monitor);
    if (tornDown())
        return;

    if (m_connected)
        monitor.SetExternalTrigger(m_externalTrigger->isChecked() ? 1 : 0);
}

void CTabSetMeasure::ShowRangePosition(int position) {
    // Shown only: the monitor has been told already.
    if (position >= 0 && position < m_rangeList->count())
        m_rangeList->setCurrentIndex(position);
}

void CTabSetMeasure::SetUnit(CMonitor& monitor, const QString& suffix) {
    m_unitSuffix = suffix;
    monitor.SetUnitText(suffix);
}

void CTabSetMeasure::ApplyTriggerControls(CMonitor& monitor, const TriggerControls& controls) {
    m_triggerLevelEdit->setEnabled(controls.levelEdit);
    m_externalTrigger->setEnabled(controls.externalTrigger);
    m_defaultButton->setEnabled(controls.defaultButton);
    monitor.SetTriggerLevelAvailable(controls.levelAvailable);
}

void CTabSetMeasure::BuildModeList(CMonitor& monitor) {
    using namespace MeasureMode;
    const int category = monitor.GetHeadCategory();
    const QList<ModeListEntry> entries = ModeListEntries(category);
    if (entries.isEmpty())
        return;
    for (const ModeListEntry& entry : entries)
        m_modeList->addItem(entry.text, entry.mode);

    // Each category starts in one mode: power for thermal and photodiode heads (0, 2),
    // energy for pyroelectric ones (1, 3). A monitor that reports no mode is put in it.
    const bool energyHead = category == 1 || category == 3;
    const int startMode = energyHead ? Energy : Power;
    const QString startUnit = energyHead ? QStringLiteral("J") : QStringLiteral("W");
    int mode = monitor.GetMeasureMode();
    if (mode == NotConnected) {
        SetUnit(monitor, startUnit);
        mode = startMode;
    }
    if (mode == startMode) {
        switch (category) {
        case 0:
        case 3:
            ApplyTriggerControls(monitor, {false, false, false, false});
            break;
        case 1:
            ApplyTriggerControls(monitor, {true, true, true, true});
            break;
        default: // 2
            ApplyTriggerControls(monitor, {false, true, false, false});
            break;
        }
        SetUnit(monitor, startUnit);
    }
    if (category == 0 && mode == SingleShotEnergy)
        SetUnit(monitor, QStringLiteral("J"));
    // Unlisted modes leave the list without a selection.
    m_modeList->setCurrentIndex(m_modeList->findData(mode));
    monitor.SetMeasureMode(mode);

    m_periodUnitLabel->setText(energyHead ? QStringLiteral("pulses") : QStringLiteral("seconds"));
    ClearMovingAverage();

    const bool attenuator = monitor.HasAttenuator() != 0;
    switch (category) {
    case 0: // no attenuator on these heads: it stays as ClearModeControls left it
        m_anticipation->setEnabled(mode != SingleShotEnergy);
        m_anticipation->setChecked(true);
        break;
    case 2: // anticipation always on, and not the user's to change
        m_anticipation->setEnabled(false);
        m_anticipation->setChecked(true);
        break;
    default: // 1 and 3
        m_anticipation->setEnabled(false);
        m_anticipation->setChecked(false);
        break;
    }
    if (category != 0) {
        m_attenuator->setEnabled(attenuator);
        m_attenuator->setChecked(false);
    }
    if (category != 3) { // category 3 leaves the external trigger as it was
        m_externalTrigger->setEnabled(true);
        m_externalTrigger->setChecked(false);
    }
}

void CTabSetMeasure::BuildRangeList(CMonitor& monitor) {
    const bool dbm = monitor.GetMeasureMode() == MeasureMode::PowerDbm;
    m_rangeList->addItems(RangeListEntries(monitor, dbm, m_unitSuffix));
    if (dbm) {
        m_rangeList->setCurrentIndex(kDbmDefaultPosition);
        monitor.SetDbmScale(kDbmDefaultPosition);
    } else {
        m_rangeList->setCurrentIndex(kAutoRangePosition);
        monitor.SetAutoScale();
    }
}

void CTabSetMeasure::OnRangeSelected(int position) {
    if (!m_connected || position < 0)
        return;
    CMonitor& monitor = m_host->Monitor();
    if (monitor.GetMeasureMode() == MeasureMode::PowerDbm) {
        monitor.SetDbmScale(position);
        return;
    }
    if (position == kAutoRangePosition) {
        // After a failed auto-range request the user is told to reconnect; asking for the
        // scale below the head's lowest as well would only add a second failure.
        if (!monitor.SetAutoScale())
            m_host->Prompt().ShowWarning(
                QStringLiteral("Auto set range failed. Please disconnect, connect and try again."));
        return;
    }
    monitor.SetScale(position);
}

void CTabSetMeasure::PrepareModeChange(int mode) {
    if (mode == MeasureMode::PowerDbm)
        m_host->Monitor().SetAutoScale();
    m_host->InstallAcquisitionPage(false, mode);
    m_host->ShowDisplaySettings(kCurrentDisplayMode);
    CMonitor& monitor = m_host->Monitor();
    if (monitor.GetMonitorType() != kMonitorTypeNone)
        m_host->InstallAcquisitionPage(true, monitor.GetMeasureMode());
    m_unitSuffix = MeasureModeUnit(mode);
    ApplyTriggerControls(monitor, TriggerControlsForMode(mode));
}

void CTabSetMeasure::OnModeSelected(int position) {
    using namespace MeasureMode;
    if (!m_connected || position < 0)
        return;
    const int mode = m_modeList->itemData(position).toInt();
    CMonitor& monitor = m_host->Monitor();
    if (mode == monitor.GetMeasureMode())
        return;
    if (monitor.GetMonitorType() == kMonitorTypeNone)
        return;
    const int category = monitor.GetHeadCategory();
    if (mode == MovingAverage || mode == AveragePower) {
        // Refused before anything changes: the monitor stays in its mode, and so do the
        // list, the unit of every page and the acquisition page.
        const int current = monitor.GetMeasureMode();
        const QSignalBlocker quiet(m_modeList);
        m_modeList->setCurrentIndex(m_modeList->findData(current));
        m_host->Prompt().ShowMessage(QStringLiteral("This functionnality is not yet available"));
        return;
    }

    PrepareModeChange(mode);
    // Switching the monitor may have failed under a box that brought the end of the link.
    if (!m_connected)
        return;
    m_movingAverageLabel->setEnabled(false);
    m_movingAverageEdit->setEnabled(false);
    m_movingAveragePeriod = 0;

    // The application reads the status again and then calls InitFromMonitor, which
    // rebuilds both lists for the new mode.
    m_host->SetStatusRereadPending();
    // A message box lets the application run, and the monitor may be gone afterwards: the
    // monitor is asked for afresh each time and the change ends once the page is
    // disconnected.
    if (!m_host->Monitor().StopStreaming())
        m_host->Prompt().ShowWarning(QStringLiteral(
            "Stop real time acquisition before switching mode failed. Please restart the "
            "application."));
    if (!m_connected)
        return;
    m_rangeList->clear();
    m_modeList->clear();
    if (!m_host->Monitor().RequestStatus())
        m_host->Prompt().ShowWarning(QStringLiteral(
            "Retrieve informations from the head failed. Please disconnect, connect and try "
            "again."));
    if (!m_connected)
        return;

    m_host->Prompt().RunProgressWait(ModeChangeWait());
    if (!m_connected)
        return;

    m_movingAverageEdit->setText(QStringLiteral("0"));
    if (category == 0 && mode != SingleShotEnergy) {
        m_anticipation->setEnabled(true);
        m_attenuator->setEnabled(false);
        m_externalTrigger->setEnabled(true);
    } else {
        m_anticipation->setEnabled(false);
        m_attenuator->setEnabled(category != 0 && m_host->Monitor().HasAttenuator() != 0);
        m_externalTrigger->setEnabled(true);
    }
}
