// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Set Acquisition page set as a user sets it, for the tests that record.
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include "app_rig.h"
#include "pc_lumetra_view.h"
#include "settings_record.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_stats.h"

// The power page as a user sets it: N per second, a duration in seconds, the file.
inline void SetTimeRun(AppRig& rig, int perSecond, int seconds, const QString& file) {
    CTabSetAcqPower* page = rig.Frame().View()->AcquisitionPowerPage();
    CSettingsRecord record;
    page->CaptureSettings(record);
    record.acqPerPeriod = perSecond;
    record.acqPerSecond = true;
    record.acqPerMinute = record.acqPerHour = record.acqPerDay = false;
    record.acqDays = 0;
    record.acqHours = 0;
    record.acqMinutes = seconds / 60;
    record.acqSeconds = seconds % 60;
    record.acqPowerFileName = file;
    page->ApplySettings(record);
}

// The energy page as a user sets it: one sample every N pulses, a duration in pulses, the file.
inline void SetPulseRun(AppRig& rig, int everyNPulses, int pulses, const QString& file) {
    CTabSetAcqEnergy* page = rig.Frame().View()->AcquisitionEnergyPage();
    CSettingsRecord record;
    page->CaptureSettings(record);
    record.acqEveryNPulses = everyNPulses;
    record.acqDurationPulses = pulses;
    record.acqEnergyFileName = file;
    page->ApplySettings(record);
}

// The power statistics page as a user sets it: a fixed run of `seconds`, its statistics saved
// (to `file`; an empty one keeps the file name the page shows) or not.
inline void SetStatisticsRun(AppRig& rig, int seconds, bool save, const QString& file = QString()) {
    CTabSetDisplayStats* stats = rig.Frame().View()->StatisticsPage();
    CSettingsRecord record;
    stats->CaptureSettings(record);
    record.statsPowerFixed = true;
    record.statsPowerContinuous = false;
    record.statsPowerSave = save;
    if (!file.isEmpty())
        record.statsPowerFileName = file;
    record.statsDays = seconds / 86400;
    record.statsHours = seconds / 3600 % 24;
    record.statsMinutes = seconds / 60 % 60;
    record.statsSeconds = seconds % 60;
    stats->ApplySettings(record);
}

// The sample times of an acquisition file, in seconds.
inline std::vector<double> SampleTimes(const QString& path) {
    QFile file(path);
    std::vector<double> times;
    if (!file.open(QIODevice::ReadOnly))
        return times;
    const QList<QByteArray> lines = file.readAll().split('\n');
    bool body = false;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("____"))
            body = !body || times.empty();
        if (!body || line.isEmpty() || !line.contains('\t'))
            continue;
        bool ok = false;
        const double t = line.split('\t').value(0).toDouble(&ok);
        if (ok)
            times.push_back(t);
    }
    return times;
}
