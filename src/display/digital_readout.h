// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>

#include "scale_table.h"

class QPaintDevice;
class QPainter;

// The large digital readout with its bar graph, filling the Real Time page. It formats its
// value with the scale table and draws into its rectangle; it owns no window. Its one word,
// "Disconnected", is translated as it is drawn.
class CDigitalReadout {
    Q_DECLARE_TR_FUNCTIONS(CDigitalReadout)

public:
    static inline const QColor kBackground{0, 13, 25};
    static inline const QColor kText{255, 255, 255};
    static inline const QColor kBar{57, 181, 74};
    static constexpr int kLabelPointSize = 15; // "0" and the range label under the bar

    // Window-style rectangle: right and bottom lie just outside the area.
    struct Rect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int Width() const { return right - left; }
        int Height() const { return bottom - top; }
    };

    // Unit "J" for modes 1 and 3, "dBm" for 5, none for 6, "W" otherwise.
    void SetMeasureMode(int mode);
    // Converted to dBm while the dBm flag is on.
    void SetValue(float value);
    // A value already in the unit shown (dBm converted).
    void SetShownValue(float value);
    void SetFixedScale(int scaleIndex);
    void SetAutoScale();
    void SetDbm(bool on);
    void SetExtraDigits(int digits);
    // No value to tell (a moment of a recording before its first reading): the readout
    // writes `text` (the page's "—") over an empty bar until a value is set. Empty: the value.
    void SetNoValueText(const QString& text);
    // Resets the value: -100 with dBm (nothing measured yet), else 0.
    void SetConnected(bool connected);
    void SetRect(int left, int top, int right, int bottom);

    void Draw(QPainter& painter) const;

    float Value() const { return m_value; }
    QString Unit() const { return m_unit; }
    bool IsConnected() const { return m_connected; }
    bool IsAutoScale() const { return m_autoScale; }
    bool IsDbm() const { return m_dbm; }
    int ScaleIndex() const { return m_scaleIndex; }
    int ExtraDigits() const { return m_extraDigits; }
    Rect Bounds() const { return m_rect; }

    // What Draw uses, computed from the current state.
    int EntryIndex() const;       // FindAutoScale(value) with auto scale, else the fixed one
    QString Text() const;         // "Disconnected", the no-value text ("—"), "Out" or value
    int TextFontTenths() const;   // size of Text() in tenths of a point
    bool UsesLargeLayout() const; // frame, ticks and bar are drawn
    QString RangeLabel() const;   // "3W", "3 mW", ...
    QString BarLabel() const;     // the range label as written under the bar
    float BarFraction() const;    // 0..1 of the full scale
    int BarRight() const;         // right edge of the bar
    // Where the bar labels are written on `device` (their size in pixels follows its
    // resolution). The range label sits at (right - 80, bottom - 25) when it fits there; a
    // longer one ("100 dBm", "300 µW", or any label in a large font) moves left and up, and
    // is written smaller where even that would not do, so it never runs past the readout's
    // edge. The "0" moves up with it.
    QRect BarLabelRect(const QPaintDevice* device) const;
    QRect ZeroLabelRect(const QPaintDevice* device) const;

private:
    struct LabelLayout {
        QFont font;
        QRect rect;
    };
    LabelLayout ZeroLabelLayout(const QPaintDevice* device) const;
    LabelLayout BarLabelLayout(const QPaintDevice* device) const;
    QString ValueText() const;
    void DrawBarGraph(QPainter& painter) const;

    int m_scaleIndex = 0;
    float m_value = 0.0f;
    Rect m_rect;
    QString m_unit;
    QString m_noValueText;
    bool m_connected = false;
    bool m_autoScale = true;
    bool m_dbm = false;
    int m_extraDigits = 0;
};
