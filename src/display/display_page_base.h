// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QFont>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "chart_painter.h"
#include "clock.h"
#include "display_page.h"

class QAction;
class QPainter;
class CColoredToolBar;

// What the graph and gauge pages share: a dark page with a two-button toolbar in the top
// right corner (the settings button and the page's own second button), the 500 ms refresh
// timer, the ready flag that lets a shown page bring its settings forward, the readout
// line at the top ("Disconnected" while no monitor is connected) and the recording mode.
// Each page keeps the measurement settings it is given here and converts readings itself.
class CDisplayPageBase : public QWidget, public CDisplayPage {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 500;
    static constexpr int kButtonSize = 50;
    static constexpr int kDefaultToolBarOffset = 2; // from the page's top and right edges
    // Narrower pages leave the readout line out and show only the chart.
    static constexpr int kReadoutMinWidth = 376;
    static inline const QColor kBackground{0, 13, 25};
    // What an over-range reading shows as: beyond every scale, so the readout says "Out".
    static constexpr float kOverRangeValue = 3.40282e38f;
    // Where the chart pages (Scope, Averaging, Histogram) put their plot inside the page.
    static constexpr int kChartMarginLeft = 35;
    static constexpr int kChartMarginLeftConnected = 75; // room for the value labels
    static constexpr int kChartMarginTop = 80;
    static constexpr int kChartMarginRight = 35;
    static constexpr int kChartMarginBottom = 35;

    // `secondButton`: whether the toolbar has the page's own second button beside the
    // settings button.
    CDisplayPageBase(int displayMode, CDisplayPageHost* host, Clock& clock, QWidget* parent,
                     bool secondButton = true, int toolBarOffset = kDefaultToolBarOffset);

    void SetHost(CDisplayPageHost* host) { m_host = host; }
    // Set by the main frame once the page sits in the navigation bar; from then on showing
    // the page brings its settings into the "Set Display" tab.
    void SetReady(bool ready) { m_ready = ready; }
    bool IsReady() const { return m_ready; }

    // The two buttons' images; a null icon keeps what the button shows.
    void SetSettingsIcon(const QIcon& icon);
    void SetSecondIcon(const QIcon& icon);
    QAction* SettingsAction() const { return m_settingsAction; }
    QAction* SecondAction() const { return m_secondAction; } // nullptr without one
    CColoredToolBar* ToolBar() const { return m_toolBar; }

    bool IsRefreshing() const { return m_refreshTimer->isActive(); }
    bool IsConnected() const { return m_connected; }
    // One tick of the refresh timer; called by the timer, and by tests on a manual clock.
    virtual void RefreshTick();

    // CDisplayPage: the settings every page keeps alike.
    void SetMeasureMode(int mode) override;
    void SetFixedScale(int scaleIndex) override;
    void SetAutoScale() override;
    void SetDbm(bool on) override;
    void SetExtraDigits(int digits) override;
    void SetConnected(bool connected) override;
    QWidget* Widget() override { return this; }

    // A reading text parsed in the unit the page is set to (what the monitor would send in
    // the mode and dBm state the page was given), then taken as AddReading takes it.
    void AddReadingText(const QString& text);
    // The unit of the page's mode and dBm switch.
    ReadingUnit DisplayUnit() const;

    const QString& Unit() const { return m_unit; }
    // The unit of what a page keeps (a chart, a histogram): the last unit of a measure mode,
    // kept through mode 6 ("not connected") so that what stays after a disconnection keeps
    // its unit.
    const QString& ChartUnit() const { return m_chartUnit; }
    bool IsAutoScale() const { return m_autoScale; }
    int ScaleIndex() const { return m_scaleIndex; }
    bool IsDbm() const { return m_dbm; }
    int ExtraDigits() const { return m_extraDigits; }

    // The readout line's text for a value in display units: "Out", or number, prefix and
    // unit run together ("1.234 mW"); no prefix in dBm.
    QString ReadoutText(float value) const;
    // What the line at the top says: the readout of the shown value, or "Disconnected" (in
    // the language in use).
    QString DigitsText() const;

    // Whether the page shows a recording (an acquisition file opened again) in place of the
    // readings. Each page's ShowRecorded... begins it. Meanwhile the readings and the refresh
    // still reach the page and its live state follows them as ever, but what it paints, and
    // what is exported of it, is the recording's, with the "Recording" mark.
    bool ShowsRecording() const { return m_showsRecording; }
    // Back to the live picture, as the readings have left it by now; nothing while live.
    void EndRecording();
    // What the page shows in place of the readings is a stretch of the live trace (the Scope's
    // Use Range), not a file: the mark reads "Range". Called after the page's ShowRecorded...
    // (each of which marks a recording again); nothing while live.
    void MarkAsLiveRange();
    // The mark's word in the language in use: "Recording", or "Range" for a live stretch.
    QString RecordingMarkText() const;

    // The page's picture at `size`, without its toolbar buttons: the screen, an exported PNG
    // or SVG and the report all paint through here, so they show the same thing. The page's
    // own size is left alone; a size that differs lays the drawing out for that size.
    virtual void PaintPage(QPainter& painter, QSize size) const = 0;
    // The unit of the values the page holds ("W", "J", "dBm"), for what is written out: the
    // recording's while one is shown and its unit is known.
    QString HeldUnitText() const;
    // "W", "J" or "dBm"; empty for ReadingUnit::None.
    static QString UnitText(ReadingUnit unit);

protected:
    Clock& PageClock() const { return m_clock; }
    void StartRefresh() { m_refreshTimer->start(); }
    void StopRefresh() { m_refreshTimer->stop(); }
    // The value the readout line shows, in display units (the largest float for "Out").
    virtual float ShownValue() const = 0;
    // Fills a picture of `size` and writes the readout line (DigitsText) in 22-point Arial,
    // centred at the top, when the picture is wide enough.
    void PaintBackgroundAndReadout(QPainter& painter, QSize size) const;
    // A chart page's plot in a picture of `size`: the left margin widens for the value
    // labels once a connection has begun or ended.
    PlotRect ChartPlot(QSize size, int rightMargin = kChartMarginRight) const;
    // The 10-point Arial of a chart's labels.
    static QFont ChartFont();
    static void SelectChartFont(QPainter& painter);
    // A page's own button in front of the settings button, in the same style.
    QAction* AddLeadingButton(const QIcon& icon, const QString& objectName);
    // The second toolbar button.
    virtual void OnSecondButton() {}
    // What a page keeps holds one unit: called when a mode of another unit arrives, the
    // dBm switch turns while connected, or a reading of another unit than the ones held
    // arrives, before the page takes the new unit.
    virtual void OnChartUnitChanged() {}
    // Pages call this first with every reading they take: a reading of another unit than
    // the last one taken makes the page start afresh (OnChartUnitChanged).
    void TakeReadingUnit(const Reading& reading);

    // The page shows a recording of readings in `unit` (ReadingUnit::None: not known, the
    // page's own unit stands), and repaints at once.
    void BeginRecording(ReadingUnit unit);
    // The recording ends (EndRecording): the page lets go of what it showed of it.
    virtual void OnRecordingEnded() {}
    // What a chart of the recording is labelled in: its unit, or the page's chart unit.
    QString RecordingUnitText() const;
    // The readout line's text for a recording's reading: "—" for none (nor for a reading no
    // page takes), "Out" over range, else the value in its own unit on the page's scale and
    // digits.
    QString RecordedReadoutText(const std::optional<Reading>& reading) const;
    // What the readout line says while a recording is shown: nothing by default, as a
    // stretch of a file has no one latest reading.
    virtual QString RecordedDigitsText() const { return {}; }
    // The "Recording" mark (recording_mark.h) while a recording is shown; every page paints
    // it last in PaintPage, so that it lies over the picture.
    void PaintRecordingMark(QPainter& painter) const;

    // Paints the page through PaintPage at the widget's size.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A new language: the page paints its texts in it at once.
    void changeEvent(QEvent* event) override;

    // Lays the toolbar out again in its corner (a button shown or hidden).
    void PlaceToolBar();
    // A readout of `value` in display units, in `unit`, with or without dBm's rules.
    QString ReadoutTextIn(float value, bool dbm, const QString& unit) const;

private:
    QAction* AddButton(const QIcon& icon, const QString& objectName, QAction* before = nullptr);

    int m_displayMode;
    int m_toolBarOffset;
    CDisplayPageHost* m_host;
    Clock& m_clock;
    CColoredToolBar* m_toolBar;
    QAction* m_settingsAction;
    QAction* m_secondAction = nullptr;
    QTimer* m_refreshTimer;
    bool m_ready = false;
    bool m_connected = false;
    int m_chartMarginLeft = kChartMarginLeft;
    QString m_unit;
    QString m_chartUnit = QStringLiteral("W");
    bool m_autoScale = true;
    int m_scaleIndex = 0;
    bool m_dbm = false;
    int m_extraDigits = 0;
    int m_mode = 6;
    ReadingUnit m_heldUnit = ReadingUnit::None; // of the readings the page holds
    bool m_showsRecording = false;
    bool m_liveRange = false; // the mark reads "Range"
    ReadingUnit m_recordingUnit = ReadingUnit::None;
};
