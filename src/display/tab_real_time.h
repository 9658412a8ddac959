#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "digital_readout.h"
#include "display_page.h"

class QAction;
class CColoredToolBar;

// The "Real Time" display page: the whole page is one digital readout, with a settings
// button in the top right corner.
class CTabRealTime : public QWidget, public CDisplayPage {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 500;
    static constexpr int kButtonSize = 50;
    static constexpr int kToolBarOffset = 5; // from the page's top and right edges

    explicit CTabRealTime(CDisplayPageHost* host = nullptr, QWidget* parent = nullptr);

    void SetHost(CDisplayPageHost* host) { m_host = host; }
    // Set by the main frame once the page sits in the navigation bar; from then on showing
    // the page brings its settings into the "Set Display" tab.
    void SetReady(bool ready) { m_ready = ready; }
    bool IsReady() const { return m_ready; }
    // The settings button's image; a null icon keeps the drawn gear.
    void SetSettingsIcon(const QIcon& icon);

    const CDigitalReadout& Readout() const { return m_readout; }
    bool IsRefreshing() const { return m_refreshTimer->isActive(); }

    void AddReading(const QString& reading) override;
    void SetMeasureMode(int mode) override;
    void SetFixedScale(int scaleIndex) override;
    void SetAutoScale() override;
    void SetDbm(bool on) override;
    void SetExtraDigits(int digits) override;
    void SetConnected(bool connected) override;
    void StartDisplay() override;
    QWidget* Widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceToolBar();
    void OnDisplaySettings(); // command 32844

    CDisplayPageHost* m_host;
    CDigitalReadout m_readout;
    CColoredToolBar* m_toolBar;
    QAction* m_settingsAction;
    QTimer* m_refreshTimer; // timer 1
    bool m_ready = false;
    bool m_firstReadingPending = false; // set by StartDisplay until a value has been drawn
};
