// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads back a pulse-based acquisition recorded from the simulator's counting pattern:
// how many pulse lines it holds, and how many times the count the readings carry does not
// go on by exactly one from one line to the next (a lost or repeated pulse). A monitor that
// was lost and came back starts its count again at one: where that may happen, a break that
// a restart explains with fewer pulses missing than a loss would is taken as a restart, and
// the pulses it misses (those before the first one recorded after it) are counted apart.
#include <cmath>
#include <cstdint>
#include <optional>

#include <QFile>
#include <QString>

#include "device/reading_ramp.h"

struct AcquisitionFileCheck {
    bool opened = false;
    long long lines = 0;
    long long gaps = 0;
    long long restarts = 0;       // breaks taken as the count starting again
    long long lostAtRestarts = 0; // pulses missing after those restarts
};

// `fullScale` is the scale the samples were read at: a reading back to its 14-bit value.
inline AcquisitionFileCheck CheckAcquisitionFile(const QString& path, double fullScale,
                                                 bool countMayRestart = false) {
    AcquisitionFileCheck check;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return check;
    check.opened = true;
    std::optional<std::int64_t> previous;
    bool body = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!body) {
            body = line.startsWith("_____");
            continue;
        }
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        ++check.lines;
        const int value =
            static_cast<int>(std::lround(line.mid(tab + 1).toDouble() / fullScale * 16382.0));
        const std::optional<std::int64_t> step = sim::RampSampleStepOf(value);
        if (step && previous) {
            const std::int64_t distance =
                sim::RampDistance(*previous, *step, sim::kRampSampleCycle);
            if (distance != 1 && countMayRestart && *step - 1 < distance - 1) {
                ++check.restarts;
                check.lostAtRestarts += *step - 1;
            } else if (distance != 1) {
                ++check.gaps;
            }
        }
        previous = step;
    }
    return check;
}
