// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A MonitorListener that remembers every call, in order, as readable text such as
// "OnScaleChanged(18)" or "OnMeasureModeChanged(1)". Needs the lumetra_link headers.
#include <functional>

#include <QString>
#include <QStringList>

#include "monitor_listener.h"

class RecordingListener : public MonitorListener {
public:
    QStringList events;
    // Called before each call is recorded, with its text (see RecordingPrompt::onEvent).
    std::function<void(const QString&)> onEvent;

    void OnScaleChanged(int scaleIndex) override { Record("OnScaleChanged", scaleIndex); }
    void OnAutoScaleSelected() override { Record(QStringLiteral("OnAutoScaleSelected()")); }
    void OnMeasureModeChanged(int mode) override { Record("OnMeasureModeChanged", mode); }
    void OnMultiplierChanged(long truncated) override { Record("OnMultiplierChanged", truncated); }
    void OnOffsetChanged(long truncated) override { Record("OnOffsetChanged", truncated); }
    void OnDbmChanged(bool dbm) override { Record("OnDbmChanged", dbm ? 1 : 0); }
    void ClearMeasuringFlag() override { Record(QStringLiteral("ClearMeasuringFlag()")); }
    void ClearIdentifiedFlag() override { Record(QStringLiteral("ClearIdentifiedFlag()")); }

private:
    void Record(const char* name, long long value) {
        Record(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(value));
    }
    void Record(const QString& event) {
        if (onEvent)
            onEvent(event);
        events << event;
    }
};
