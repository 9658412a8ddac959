// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_needle.h"

#include <cmath>

#include <QPainter>
#include <QResizeEvent>

#include "reading_parse.h"
#include "value_format.h"

CTabNeedle::CTabNeedle(CDisplayPageHost* host, QWidget* parent, Clock& clock)
    : CDisplayPageBase(kDisplayNeedle, host, clock, parent) {
    setObjectName(QStringLiteral("needlePage"));
    SecondAction()->setObjectName(QStringLiteral("resetMarkersAction"));
    m_gauge.Layout(width(), height());
}

float CTabNeedle::ScaleMaximum() const {
    int entry = ScaleIndex();
    if (IsAutoScale())
        entry = m_autoScaleIndex >= 0 ? m_autoScaleIndex : FindAutoScale(m_currentValue);
    return ScaleTable()[entry].fullScale;
}

void CTabNeedle::AddReading(const Reading& reading) {
    if (!reading.CountsOnPages())
        return;
    TakeReadingUnit(reading);
    if (reading.IsOverRange()) {
        // The needle goes to the right end of the scale in use. The current value stays, so
        // that in auto scale the scale does not step up a range for a reading it cannot hold.
        m_overRange = true;
        m_gauge.SetScaleMaximum(ScaleMaximum());
        m_gauge.Update(ScaleMaximum(), true);
        return;
    }
    m_overRange = false;
    m_currentValue = reading.value;
    m_autoScaleIndex = HoldAutoScale(m_autoScaleIndex, m_currentValue);
    // The gauge's scale follows the value at once, not only at the next paint.
    m_gauge.SetScaleMaximum(ScaleMaximum());
    m_gauge.Update(m_currentValue);
}

void CTabNeedle::OnChartUnitChanged() {
    m_overRange = false;
    m_autoScaleIndex = -1; // a range of another unit means nothing here
    m_gauge.ResetValue();
    m_gauge.ResetTracking();
    update();
}

void CTabNeedle::ShowRecordedReading(const std::optional<Reading>& reading) {
    if (!ShowsRecording() ||
        (reading && m_recordedReading && reading->unit != m_recordedReading->unit))
        m_recordedScaleIndex = -1; // a range of the live readings, or of another unit
    m_recordedReading.reset();
    if (reading && reading->CountsOnPages()) {
        m_recordedReading = reading;
        if (!reading->IsOverRange())
            m_recordedScaleIndex = HoldAutoScale(m_recordedScaleIndex, reading->value);
    }
    BeginRecording(reading ? reading->unit : ReadingUnit::None);
}

void CTabNeedle::OnRecordingEnded() {
    m_recordedReading.reset();
    m_recordedScaleIndex = -1;
}

CNeedleGauge CTabNeedle::RecordedGauge(QSize size) const {
    CNeedleGauge gauge = m_gauge; // the page's digits, scale and layout
    if (size != this->size())
        gauge.Layout(size.width(), size.height());
    gauge.ResetTracking();
    gauge.ResetValue();
    gauge.SetShowMinimum(false);
    gauge.SetShowMaximum(false);
    int entry = ScaleIndex();
    if (IsAutoScale()) {
        const bool value = m_recordedReading && !m_recordedReading->IsOverRange();
        entry = m_recordedScaleIndex >= 0 ? m_recordedScaleIndex
                                          : FindAutoScale(value ? m_recordedReading->value : 0.0f);
    }
    const float scaleMaximum = ScaleTable()[entry].fullScale;
    gauge.SetScaleMaximum(scaleMaximum);
    if (!m_recordedReading)
        return gauge;
    if (m_recordedReading->unit != ReadingUnit::None) {
        gauge.SetUnit(UnitText(m_recordedReading->unit));
        gauge.SetDbm(m_recordedReading->unit == ReadingUnit::Dbm);
    }
    if (m_recordedReading->IsOverRange())
        gauge.Update(scaleMaximum, true);
    else
        gauge.Update(m_recordedReading->value);
    return gauge;
}

void CTabNeedle::SetFixedScale(int scaleIndex) {
    CDisplayPageBase::SetFixedScale(scaleIndex);
    m_gauge.SetFixedScale(ScaleIndex());
}

void CTabNeedle::SetAutoScale() {
    CDisplayPageBase::SetAutoScale();
    m_autoScaleIndex = -1; // from the next reading's own range
    m_recordedScaleIndex = -1;
    m_gauge.SetAutoScale();
}

void CTabNeedle::SetMeasureMode(int mode) {
    CDisplayPageBase::SetMeasureMode(mode);
    // The resting gauge keeps the unit it had through "not connected".
    m_gauge.SetUnit(ChartUnit());
}

void CTabNeedle::SetDbm(bool on) {
    CDisplayPageBase::SetDbm(on);
    m_gauge.SetDbm(on);
}

void CTabNeedle::SetExtraDigits(int digits) {
    CDisplayPageBase::SetExtraDigits(digits);
    m_gauge.SetExtraDigits(ExtraDigits());
}

void CTabNeedle::SetConnected(bool connected) {
    m_currentValue = IsDbm() ? -100.0f : 0.0f;
    m_overRange = false;
    m_autoScaleIndex = -1;
    // The gauge comes to rest with the shown value; its scale follows the value, so a
    // needle or marker of the last connection would stand on a scale that no longer fits.
    m_gauge.ResetValue();
    m_gauge.ResetTracking();
    CDisplayPageBase::SetConnected(connected);
}

void CTabNeedle::StartDisplay() {
    m_gauge.ResetTracking();
    StartRefresh();
}

void CTabNeedle::SetShowMinimum(bool on) {
    m_gauge.SetShowMinimum(on);
    update();
}

void CTabNeedle::SetShowMaximum(bool on) {
    m_gauge.SetShowMaximum(on);
    update();
}

void CTabNeedle::ResetMarkers() {
    m_gauge.ResetTracking();
    update();
}

void CTabNeedle::resizeEvent(QResizeEvent* event) {
    m_gauge.Layout(event->size().width(), event->size().height());
    CDisplayPageBase::resizeEvent(event);
}

float CTabNeedle::ShownValue() const {
    return m_overRange ? kOverRangeValue : m_currentValue;
}

void CTabNeedle::PaintPage(QPainter& painter, QSize size) const {
    PaintBackgroundAndReadout(painter, size);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12.5);
    painter.setFont(font);
    if (ShowsRecording()) {
        RecordedGauge(size).Draw(painter);
        PaintRecordingMark(painter);
        return;
    }
    m_gauge.SetScaleMaximum(ScaleMaximum());
    if (size == this->size()) {
        m_gauge.Draw(painter);
        return;
    }
    // Another size (an exported picture): a copy of the gauge laid out for it.
    CNeedleGauge gauge = m_gauge;
    gauge.Layout(size.width(), size.height());
    gauge.Draw(painter);
}
