// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    void PaintPage(QPainter& painter, QSize size) const override;

protected:
    float ShownValue() const override { return m_readout.Value(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    CDigitalReadout m_readout;
    bool m_firstReadingPending = false; // set by StartDisplay until a value has been drawn
};
