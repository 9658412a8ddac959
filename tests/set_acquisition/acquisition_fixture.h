// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The acquisition pages on a recording host, reached by dialog id with the helpers of the
// Set Display tests.
#include "set_display_fixture.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"

constexpr int kRate = 1075;
constexpr int kSecond = 1071, kMinute = 1072, kHour = 1073, kDay = 1074;
constexpr int kDays = 1077, kHours = 1079, kMinutes = 1081, kSeconds = 1083;
constexpr int kPowerFileName = 1085, kPowerTimeStamp = 1066;
constexpr int kEveryN = 1088, kPulses = 1087;
constexpr int kEnergyFileName = 1089, kEnergyTimeStamp = 1090;
constexpr int kBrowse = 1086;

struct PowerPage : PageFixture<CTabSetAcqPower> {
    QStringList Duration() {
        return {Edit(kDays)->text(), Edit(kHours)->text(), Edit(kMinutes)->text(),
                Edit(kSeconds)->text()};
    }
    // Which of Second, Minute, Hour and Day are checked, as "1000" for Second alone.
    QString Units() {
        QString units;
        for (int id : {kSecond, kMinute, kHour, kDay})
            units += Box(id)->isChecked() ? u'1' : u'0';
        return units;
    }
};

using EnergyPage = PageFixture<CTabSetAcqEnergy>;

// The application's side of the shared values, as it keeps the four pages in step: what one
// page hands over is written into both pages of its pair (the file name into all four), with
// each page's own hand-over suppressed.
struct PairingHost : RecordingSettingsHost {
    using RecordingSettingsHost::RecordingSettingsHost;
    CTabSetDisplayStats* statsPower = nullptr;
    CTabSetAcqPower* acqPower = nullptr;
    CTabSetDisplayStatsE* statsEnergy = nullptr;
    CTabSetAcqEnergy* acqEnergy = nullptr;

    void SetDurationText(const QString& d, const QString& h, const QString& m,
                         const QString& s) override {
        RecordingSettingsHost::SetDurationText(d, h, m, s);
        acqPower->SetDurationTexts(d, h, m, s);
        statsPower->SetDurationTexts(d, h, m, s);
    }
    void SetPulsesText(const QString& pulses) override {
        RecordingSettingsHost::SetPulsesText(pulses);
        acqEnergy->SetPulsesTextSilently(pulses);
        statsEnergy->SetPulsesTextSilently(pulses);
    }
    void SetFileName(const QString& path) override {
        RecordingSettingsHost::SetFileName(path);
        acqPower->SetFileNameText(path);
        acqEnergy->SetFileNameText(path);
        statsPower->SetFileNameText(path);
        statsEnergy->SetFileNameText(path);
    }
};

// The four pages that share the duration, the pulse count and the file name.
struct PairedPages {
    RecordingPrompt prompt;
    PairingHost host{nullptr, &prompt};
    CTabSetDisplayStats statsPower{&host};
    CTabSetAcqPower acqPower{&host};
    CTabSetDisplayStatsE statsEnergy{&host};
    CTabSetAcqEnergy acqEnergy{&host};

    PairedPages() {
        host.statsPower = &statsPower;
        host.acqPower = &acqPower;
        host.statsEnergy = &statsEnergy;
        host.acqEnergy = &acqEnergy;
        host.calls.clear();
    }
};
