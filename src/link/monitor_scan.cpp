// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor_scan.h"

#include <algorithm>

#include <QCoreApplication>

// Walks the candidate ports one by one, announcing each through the progress callback before
// probing it, and gathers the outcomes in one result that is returned early on cancellation.
ScanResult ScanForMonitor(const QStringList& candidates, const ScanProgress& progress,
                          const std::atomic<bool>* cancel, bool stopAtFirst,
                          const ProbeTimings& timings) {
    ScanResult result;
    if (progress)
        progress(QCoreApplication::translate("MonitorScan",
                                             "Scanning for serial port for Auto-Connecting."),
                 0);
    const qsizetype count = std::max<qsizetype>(candidates.size(), 1);
    for (qsizetype n = 0; n < candidates.size(); ++n) {
        const QString& path = candidates[n];
        // The percentage counts ports already finished: four candidates give 0, 25, 50 and 75, so
        // the loop never reports 100.
        if (progress)
            progress(QCoreApplication::translate("MonitorScan", "Scanning for serial port %1.")
                         .arg(path),
                     static_cast<int>(std::min<qsizetype>(100 * n / count, 100)));
        // Checked after the progress call, so a cancel set from inside that callback still
        // prevents this probe.
        if (cancel && cancel->load()) {
            result.cancelled = true;
            return result;
        }
        PortReport report{path, ProbePort(path, cancel, timings)};
        // Stored before the outcome is examined, so a cancelled probe is listed too.
        result.ports << report;
        if (report.probe.outcome == ProbeOutcome::Cancelled) {
            result.cancelled = true;
            return result;
        }
        // When all ports are probed, later monitors do not replace the first, and a later cancel
        // leaves found set.
        if (report.probe.outcome == ProbeOutcome::Found && !result.found) {
            result.found = true;
            result.port = path;
            if (stopAtFirst)
                break;
        }
    }
    return result;
}
