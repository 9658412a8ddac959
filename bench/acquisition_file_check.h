#pragma once

// Reads back a pulse-based acquisition recorded from the simulator's counting pattern:
// how many pulse lines it holds, and how many times the count the readings carry does not
// go on by exactly one from one line to the next (a lost or repeated pulse).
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
};

// `fullScale` is the scale the samples were read at: a reading back to its 14-bit value.
inline AcquisitionFileCheck CheckAcquisitionFile(const QString& path, double fullScale) {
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
        if (step && previous && sim::RampDistance(*previous, *step, sim::kRampSampleCycle) != 1)
            ++check.gaps;
        previous = step;
    }
    return check;
}
