// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_host.h"

class CMainFrame;
class MonitorSession;

// What the Set Display, statistics and acquisition pages ask of the program, passed on to the
// main window: the display settings to the display pages, the run settings shared by the
// statistics and acquisition pages, and the "Set Display" tab with the display mode shown.
class CSettingsRouting : public CSettingsHost {
public:
    CSettingsRouting(MonitorSession& session, UserPrompt& prompt);

    // The window the settings go to; until it stands they go nowhere (the window then takes
    // every page's values at once, CMainFrame::SyncDisplaySettings).
    void SetFrame(CMainFrame* frame) { frame_ = frame; }

    CMonitor& Monitor() override;
    UserPrompt& Prompt() override { return prompt_; }
    int CurrentDisplayMode() const override { return currentDisplayMode_; }
    void ShowDisplaySettings(int displayMode) override;
    void OnDigitsChosen(int digits) override;
    void OnNeedleShowMinimum(bool show) override;
    void OnNeedleShowMaximum(bool show) override;
    void OnScopeTimeSpan(unsigned seconds) override;
    void OnScopeShowStatistics(bool show) override;
    void OnAveragingPeriod(int seconds) override;
    void OnHistogramPeriod(int samples) override;
    void OnHistogramBars(int bars) override;
    void SetDurationText(const QString& days, const QString& hours, const QString& minutes,
                         const QString& seconds) override;
    void SetPulsesText(const QString& pulses) override;
    void SetFileName(const QString& path) override;

private:
    MonitorSession& session_;
    UserPrompt& prompt_;
    CMainFrame* frame_ = nullptr;
    int currentDisplayMode_ = 3; // Real Time
};
