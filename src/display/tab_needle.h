// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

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

    // A recording's reading at a moment (ShownReadingAt), shown at once as a live reading is:
    // the readout line and the needle, on the page's scale and digits, in the unit it was
    // recorded in; over range says "Out" with the needle at the scale's end. The auto scale
    // holds its range from one reading shown to the next, as it does live. std::nullopt
    // (nothing recorded up to that moment, or a reading no page takes) says "—" with the
    // needle at rest. The minimum and maximum markers, which belong to the live readings
    // since their reset, are not drawn. Until EndRecording the readings that arrive change
    // nothing on view; the live needle and markers follow them unseen.
    void ShowRecordedReading(const std::optional<Reading>& reading);
    const std::optional<Reading>& RecordedReading() const { return m_recordedReading; }

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    void OnSecondButton() override { ResetMarkers(); }
    // Markers of another unit mean nothing on the new scale.
    void OnChartUnitChanged() override;
    float ShownValue() const override;
    void resizeEvent(QResizeEvent* event) override;
    QString RecordedDigitsText() const override { return RecordedReadoutText(m_recordedReading); }
    void OnRecordingEnded() override;

private:
    // The gauge with the recording's reading, laid out for `size`.
    CNeedleGauge RecordedGauge(QSize size) const;

    // Mutable: each paint brings the gauge's scale to the current value's before drawing.
    mutable CNeedleGauge m_gauge;
    float m_currentValue = 0.0f;
    // The auto scale's entry, held against small moves (HoldAutoScale); -1 before a reading.
    int m_autoScaleIndex = -1;
    bool m_overRange = false;
    std::optional<Reading> m_recordedReading;
    int m_recordedScaleIndex = -1; // the auto scale's entry for the recording, as above
};
