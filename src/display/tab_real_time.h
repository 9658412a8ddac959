// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "digital_readout.h"
#include "display_page_base.h"

// The "Real Time" display page: the whole page is one digital readout, with a settings
// button in the top right corner.
class CTabRealTime final : public CDisplayPageBase {
    Q_OBJECT
public:
    static constexpr int kToolBarOffset = 5; // from the page's top and right edges

    explicit CTabRealTime(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr);

    const CDigitalReadout& Readout() const { return m_readout; }

    void AddReading(const Reading& reading) override;
    void SetMeasureMode(int mode) override;
    void SetFixedScale(int scaleIndex) override;
    void SetAutoScale() override;
    void SetDbm(bool on) override;
    void SetExtraDigits(int digits) override;
    void SetConnected(bool connected) override;
    void StartDisplay() override;

    // A recording's reading at a moment (ShownReadingAt), shown at once as a live reading is:
    // its value, or "Out" over range, on the page's scale and digits, in the unit it was
    // recorded in; std::nullopt (nothing recorded up to that moment, or a reading no page
    // takes) shows "—". Until EndRecording the readings that arrive change nothing on view,
    // and the readout follows them unseen.
    void ShowRecordedReading(const std::optional<Reading>& reading);
    const std::optional<Reading>& RecordedReading() const { return m_recordedReading; }
    // The readout as it is painted: the recording's while one is shown, else the live one.
    CDigitalReadout ShownReadout() const;

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    float ShownValue() const override { return m_readout.Value(); }
    void resizeEvent(QResizeEvent* event) override;
    void OnRecordingEnded() override { m_recordedReading.reset(); }

private:
    CDigitalReadout m_readout;
    std::optional<Reading> m_recordedReading;
    bool m_firstReadingPending = false; // set by StartDisplay until a value has been drawn
};
