// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_real_time.h"

#include <QResizeEvent>

#include "colored_tool_bar.h"
#include "reading_parse.h"
#include "recording_texts.h"

CTabRealTime::CTabRealTime(CDisplayPageHost* host, QWidget* parent)
    : CDisplayPageBase(kDisplayRealTime, host, SystemClock(), parent, false, kToolBarOffset) {
    setObjectName(QStringLiteral("realTimePage"));
    ToolBar()->setObjectName(QStringLiteral("realTimeToolBar"));
    // Covers the size at construction; resizeEvent keeps the rectangle equal to the page
    // afterwards.
    m_readout.SetRect(0, 0, width(), height());
}

void CTabRealTime::AddReading(const Reading& reading) {
    // Over range, in text or turbo alike, shows "Out". A reading of zero: keep showing the
    // last one.
    if (!reading.CountsOnPages())
        return;
    m_readout.SetShownValue(reading.IsOverRange() ? kOverRangeValue : reading.value);
    // The first value of a connection is drawn at once, not at the next refresh.
    if (m_firstReadingPending) {
        // Cleared on first use, so a fast stream of readings does not ask for a repaint each time.
        m_firstReadingPending = false;
        update();
    }
}

void CTabRealTime::SetMeasureMode(int mode) {
    CDisplayPageBase::SetMeasureMode(mode);
    m_readout.SetMeasureMode(mode);
}

void CTabRealTime::SetFixedScale(int scaleIndex) {
    CDisplayPageBase::SetFixedScale(scaleIndex);
    m_readout.SetFixedScale(scaleIndex);
}

void CTabRealTime::SetAutoScale() {
    CDisplayPageBase::SetAutoScale();
    m_readout.SetAutoScale();
}

void CTabRealTime::SetDbm(bool on) {
    CDisplayPageBase::SetDbm(on);
    m_readout.SetDbm(on);
}

void CTabRealTime::SetExtraDigits(int digits) {
    CDisplayPageBase::SetExtraDigits(digits);
    m_readout.SetExtraDigits(digits);
}

void CTabRealTime::SetConnected(bool connected) {
    // The readout is told before the base class repaints, so that repaint already shows the new
    // state.
    m_readout.SetConnected(connected);
    if (!connected)
        m_firstReadingPending = false;
    CDisplayPageBase::SetConnected(connected); // stops the refresh, repaints
}

void CTabRealTime::StartDisplay() {
    StartRefresh();
    // Arms the immediate repaint for one reading; a disconnection before that reading disarms it.
    m_firstReadingPending = true;
}

void CTabRealTime::ShowRecordedReading(const std::optional<Reading>& reading) {
    m_recordedReading.reset();
    if (reading && reading->CountsOnPages())
        m_recordedReading = reading;
    BeginRecording(reading ? reading->unit : ReadingUnit::None);
}

CDigitalReadout CTabRealTime::ShownReadout() const {
    CDigitalReadout readout = m_readout; // the page's scale, digits and layout
    if (!ShowsRecording())
        return readout;
    readout.SetConnected(true); // a file is shown without a monitor
    if (!m_recordedReading) {
        readout.SetNoValueText(RecordingTexts::NoValue());
        return readout;
    }
    const ReadingUnit unit = m_recordedReading->unit;
    if (unit != ReadingUnit::None) {
        readout.SetMeasureMode(unit == ReadingUnit::Joule ? 1 : unit == ReadingUnit::Dbm ? 5 : 0);
        readout.SetDbm(unit == ReadingUnit::Dbm);
    }
    readout.SetShownValue(m_recordedReading->IsOverRange() ? kOverRangeValue
                                                           : m_recordedReading->value);
    return readout;
}

void CTabRealTime::PaintPage(QPainter& painter, QSize size) const {
    // The readout fills the page: a copy laid out for another size draws the same value.
    CDigitalReadout readout = ShownReadout();
    readout.SetRect(0, 0, size.width(), size.height());
    readout.Draw(painter);
    PaintRecordingMark(painter);
}

void CTabRealTime::resizeEvent(QResizeEvent* event) {
    m_readout.SetRect(0, 0, event->size().width(), event->size().height());
    CDisplayPageBase::resizeEvent(event);
}
