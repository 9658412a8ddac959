// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A settings host for page tests: it hands out a monitor and a prompt of the test's
// choosing and writes down every call the page makes, in order.
#include <QStringList>

#include "cmonitor.h"
#include "settings_host.h"
#include "user_prompt.h"

// Stands in for the program's settings host so a page can be tested alone. The page gets its
// monitor and prompt through two pointers the test supplies, and reads the display mode from a
// plain field. Every notification only appends a line of text to one list, so a test compares that
// list to check both arguments and order.
class RecordingSettingsHost : public CSettingsHost {
public:
    // Keeps both pointers without owning them, so the objects must outlive the page's use of them.
    RecordingSettingsHost(CMonitor* monitor, UserPrompt* prompt)
        : monitor_(monitor), prompt_(prompt) {}

    QStringList calls;
    // Nothing in this class changes it: ShowDisplaySettings records the mode asked for but leaves
    // this value alone.
    int displayMode = 3;

    void SetMonitor(CMonitor* monitor) { monitor_ = monitor; }

    // The pointer must not be null by the time the page asks.
    CMonitor& Monitor() override { return *monitor_; }
    UserPrompt& Prompt() override { return *prompt_; }
    int CurrentDisplayMode() const override { return displayMode; }
    void ShowDisplaySettings(int mode) override {
        calls << QStringLiteral("ShowDisplaySettings(%1)").arg(mode);
    }
    void OnDigitsChosen(int digits) override { calls << QStringLiteral("Digits(%1)").arg(digits); }
    void OnNeedleShowMinimum(bool show) override {
        // A bool is formatted as a number: true gives NeedleShowMinimum(1).
        calls << QStringLiteral("NeedleShowMinimum(%1)").arg(show);
    }
    void OnNeedleShowMaximum(bool show) override {
        calls << QStringLiteral("NeedleShowMaximum(%1)").arg(show);
    }
    void OnScopeTimeSpan(unsigned seconds) override {
        calls << QStringLiteral("ScopeTimeSpan(%1)").arg(seconds);
    }
    void OnScopeShowStatistics(bool show) override {
        calls << QStringLiteral("ScopeShowStatistics(%1)").arg(show);
    }
    void OnAveragingPeriod(int seconds) override {
        calls << QStringLiteral("AveragingPeriod(%1)").arg(seconds);
    }
    void OnHistogramPeriod(int samples) override {
        calls << QStringLiteral("HistogramPeriod(%1)").arg(samples);
    }
    void OnHistogramBars(int bars) override {
        calls << QStringLiteral("HistogramBars(%1)").arg(bars);
    }
    void SetDurationText(const QString& d, const QString& h, const QString& m,
                         const QString& s) override {
        calls << QStringLiteral("SetDurationText(%1,%2,%3,%4)").arg(d, h, m, s);
    }
    void SetPulsesText(const QString& pulses) override {
        calls << QStringLiteral("SetPulsesText(%1)").arg(pulses);
    }
    void SetFileName(const QString& path) override {
        calls << QStringLiteral("SetFileName(%1)").arg(path);
    }

private:
    CMonitor* monitor_;
    UserPrompt* prompt_;
};
