// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QWidget>

class CColoredTabCtrl;
class CSetDisplayPage;
class CSettingsHost;
class CTabSetDisplayAveraging;
class CTabSetDisplayHistogram;
class CTabSetDisplayNeedle;
class CTabSetDisplayRealTime;
class CTabSetDisplayScope;
class CTabSetDisplayStats;
class CTabSetDisplayStatsE;
class CTabSetMeasure;
class CTabSetAcqEnergy;
class CTabSetAcqPower;
class MeasurementSettings;

// The settings pane in the middle of the main window: a coloured tab control with "Set
// Measure", "Set Display" (the settings page of the display shown in the navigation bar)
// and, while connected, "Set Acquisition". The view owns every settings page; it creates
// them once and only moves them in and out of the tabs, so each keeps its state.
class CPC_LUMETRA_View : public QWidget {
    Q_OBJECT
public:
    static inline const QString kSetMeasure =
        QStringLiteral(QT_TRANSLATE_NOOP("CPC_LUMETRA_View", "Set Measure"));
    static inline const QString kSetDisplay =
        QStringLiteral(QT_TRANSLATE_NOOP("CPC_LUMETRA_View", "Set Display"));
    static inline const QString kSetAcquisition =
        QStringLiteral(QT_TRANSLATE_NOOP("CPC_LUMETRA_View", "Set Acquisition"));

    CPC_LUMETRA_View(CSettingsHost* host, MeasurementSettings& measurement,
                     QWidget* parent = nullptr);

    CColoredTabCtrl* TabControl() const { return tabs_; }
    CTabSetMeasure* SetMeasurePage() const { return setMeasure_; }
    // The settings page a display mode shows (for Statistics: by the monitor's mode).
    CSetDisplayPage* DisplaySettingsPage(int displayMode) const;
    const std::array<CSetDisplayPage*, 7>& DisplaySettingsPages() const { return displayPages_; }
    CTabSetDisplayStats* StatisticsPage() const { return stats_; }
    CTabSetDisplayStatsE* EnergyStatisticsPage() const { return statsEnergy_; }
    CTabSetAcqPower* AcquisitionPowerPage() const { return acqPower_; }
    CTabSetAcqEnergy* AcquisitionEnergyPage() const { return acqEnergy_; }

    void SetActiveTab(int index);
    void RemoveTab(int index);
    // Puts the settings page of display mode m (6: the current one) into "Set Display",
    // hands the digit choice over and returns the display mode now current.
    int ShowDisplaySettings(int displayMode);
    void ActivateDisplaySettingsTab();
    // The third tab, "Set Acquisition", for a measure mode of a head category: the energy
    // (pulse) or the power (time) acquisition page replacing whatever the tab held, or no
    // such tab at all (no monitor, or a mode without acquisitions).
    void ShowAcquisitionPageFor(int mode, int headCategory);
    // The page the "Set Acquisition" tab holds (null without the tab).
    QWidget* AcquisitionTabPage() const;

    void SetDigitsOnDisplaySettingsPages(int digits);
    // The run settings the statistics pages share with the acquisition pages, written into
    // the pages of both kinds without handing them back.
    void SetSharedDuration(const QString& days, const QString& hours, const QString& minutes,
                           const QString& seconds);
    void SetSharedPulses(const QString& pulses);
    void SetSharedFileName(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The tabs' names in the language in use.
    void RetranslateUi();
    void OnActiveTabChanged(int index);

    CSettingsHost* host_;
    CColoredTabCtrl* tabs_;
    CTabSetMeasure* setMeasure_;
    CTabSetDisplayRealTime* realTime_;
    CTabSetDisplayAveraging* averaging_;
    CTabSetDisplayHistogram* histogram_;
    CTabSetDisplayNeedle* needle_;
    CTabSetDisplayScope* scope_;
    CTabSetDisplayStats* stats_;
    CTabSetDisplayStatsE* statsEnergy_;
    CTabSetAcqPower* acqPower_;
    CTabSetAcqEnergy* acqEnergy_;
    std::array<CSetDisplayPage*, 7> displayPages_{};
};
