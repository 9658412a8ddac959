// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "port_probe.h"

struct PortReport {
    QString path;
    ProbeResult probe;
};

struct ScanResult {
    bool found = false;
    bool cancelled = false;
    QString port;             // the first port that answered as a monitor
    QList<PortReport> ports;  // every port tried, in order
};

// Progress as the wait dialog shows it: a text and a percentage 0..100.
using ScanProgress = std::function<void(const QString& text, int percent)>;

// Probes the candidates in order and stops at the first monitor (or, with stopAtFirst false,
// probes them all, as a listing of ports does). Blocking: run it on a worker thread when a
// window must stay responsive. Cancelling stops at the next check (every few milliseconds).
ScanResult ScanForMonitor(const QStringList& candidates, const ScanProgress& progress = {},
                          const std::atomic<bool>* cancel = nullptr, bool stopAtFirst = true,
                          const ProbeTimings& timings = {});
