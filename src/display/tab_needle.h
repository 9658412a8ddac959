// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_page_base.h"
#include "needle_gauge.h"

// The "Needle" display page: the latest reading as large text and as a white needle on a
// quarter-circle gauge whose scale follows the monitor's range, with optional green and red
// needles at the smallest and largest reading since the last reset.
class CTabNeedle final : public CDisplayPageBase {
    Q_OBJECT
public:
    explicit CTabNeedle(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr,
                        Clock& clock = SystemClock());

    void AddReading(const Reading& reading) override;
    void SetFixedScale(int scaleIndex) override;
    void SetAutoScale() override;
    void SetMeasureMode(int mode) override;
    void SetDbm(bool on) override;
    void SetExtraDigits(int digits) override;
    void SetConnected(bool connected) override;
    // Measuring starts: the markers start empty and the refresh timer runs.
    void StartDisplay() override;

    // From the Set Display page.
    void SetShowMinimum(bool on);
    void SetShowMaximum(bool on);
    // The second button: the markers start again from the next reading.
    void ResetMarkers();

    const CNeedleGauge& Gauge() const { return m_gauge; }
    float CurrentValue() const { return m_currentValue; }
    bool IsOverRange() const { return m_overRange; }
    // The gauge's full scale for the current value and scale.
    float ScaleMaximum() const;

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    void OnSecondButton() override { ResetMarkers(); }
    // Markers of another unit mean nothing on the new scale.
    void OnChartUnitChanged() override;
    float ShownValue() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Mutable: each paint brings the gauge's scale to the current value's before drawing.
    mutable CNeedleGauge m_gauge;
    float m_currentValue = 0.0f;
    // The auto scale's entry, held against small moves (HoldAutoScale); -1 before a reading.
    int m_autoScaleIndex = -1;
    bool m_overRange = false;
};
