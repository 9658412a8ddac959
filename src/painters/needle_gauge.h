// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QFontMetrics>
#include <QRect>
#include <QString>

class QPainter;

// The analogue gauge of the Needle page: a quarter circle with 101 ticks and 11 labels, a white
// needle for the current value and, on request, a green needle at the smallest and a red one at
// the largest value seen since the last reset. A plain value class: it owns no window and draws
// on any QPainter. The scale minimum is 0 at the left end, the scale maximum at the right end.
class CNeedleGauge {
public:
    static constexpr float kTrackLimit = 3.40282e10f; // values at or above it are not tracked
    static constexpr int kTickCount = 101;
    static constexpr int kLabelCount = 11;
    // Needle angles in radians, counted from the right-hand horizontal.
    static constexpr float kLeftEnd = 2.3562f;
    static constexpr float kRightEnd = 0.7854f;

    static inline const QColor kBackground{0, 13, 25};
    static inline const QColor kWhite{255, 255, 255};
    static inline const QColor kMinimumColour{57, 181, 74};
    static inline const QColor kMaximumColour{237, 28, 36};
    static constexpr double kMarkerPointSize = 30.0; // the minimum and maximum texts

    CNeedleGauge(); // laid out for 640 x 480

    // Lengths, text rectangle and the 101 tick points for a client area of width x height.
    // Lengths scale with the width only.
    void Layout(int width, int height);

    // A reading already in display units (W, J or dBm); 0 is ignored. overRange: the reading
    // was "OUT"/"INF" or not finite. The needle then rests at the scale maximum and the maximum
    // marker shows "Out" until the next ResetTracking(). Values at or above kTrackLimit count
    // as over range too.
    void Update(float value, bool overRange = false);
    // Both markers become empty: the next reading sets them again.
    void ResetTracking();
    // The needle rests at zero (a connection begins or ends).
    void ResetValue();

    void SetScaleMaximum(float smax); // non-finite values are ignored
    void SetUnit(const QString& unit);
    void SetAutoScale();
    void SetFixedScale(int index);   // clamped to the scale table
    void SetExtraDigits(int digits); // clamped to 0..3
    void SetDbm(bool on);
    void SetShowMinimum(bool on);
    void SetShowMaximum(bool on);

    // Ticks, labels, unit text, the shown markers and last the white needle. The labels and the
    // unit text use the painter's current font; the painter's state is left as it was found.
    void Draw(QPainter& painter) const;

    // Angle of a needle for v on a scale smin..smax: 2.3562 at smin, 0.7854 at smax, pinned at
    // the ends outside the scale. A scale without width and a NaN value give the left end.
    static float NeedleAngle(float v, float smin, float smax);
    // The four corners of the needle for value v (centre, side, tip, side).
    QPolygon NeedlePolygon(float v) const;
    QPolygon NeedlePolygonAtAngle(float theta) const;

    QPoint Centre() const;
    QPoint InnerPoint(int i) const;
    QPoint OuterPoint(int i) const;
    QRect TextRect() const;
    // Where the prefix and unit are written: centred above the arc's middle label, outside
    // every place the needle can reach (the needle's tip ends at the ticks' outer ends).
    QRect UnitRect(const QFontMetrics& metrics) const;
    int Radius() const { return m_radius; }
    int MediumInset() const { return m_mediumInset; }
    int MinorInset() const { return m_minorInset; }
    int OuterExtension() const { return m_outerExtension; }
    int TopOffset() const { return m_topOffset; }

    bool HasTracked() const { return m_hasMinimum || m_hasMaximum; }
    bool HasMinimum() const { return m_hasMinimum; }
    bool HasMaximum() const { return m_hasMaximum; }
    float TrackedMinimum() const { return m_minimum; }
    // kTrackLimit while the maximum shows "Out".
    float TrackedMaximum() const { return m_maximumOut ? kTrackLimit : m_maximum; }
    bool MaximumIsOut() const { return m_maximumOut; }
    bool IsOverRange() const { return m_overRange; }

    // Prefix and unit of the labels and marker texts ("mW"), and the factor of that prefix.
    QString UnitText() const;
    double Divisor() const;
    // Label k = 0 (scale maximum, right) .. 10 (left), in the unit's prefix with the fewest
    // decimals that tell two labels apart, as every axis is labelled ("3.0", "2.7", ..., "0").
    QString LabelText(int k) const;
    QString MinimumText() const;    // "12.3 mW" as drawn under the left end
    QString MaximumText() const;    // "45.6 mW" or "Out mW" as drawn under the right end

    // The value the white needle shows: the scale maximum while over range.
    float Value() const;
    float ScaleMaximum() const { return m_scaleMaximum; }
    float ScaleMinimum() const { return m_scaleMinimum; }
    bool ShowsMinimum() const { return m_showMinimum; }
    bool ShowsMaximum() const { return m_showMaximum; }

private:
    QString Prefix() const;
    QString MarkerText(float value, bool out) const;
    void DrawNeedle(QPainter& painter, float theta, const QColor& colour) const;

    int m_mediumInset = 20;    // L0
    int m_minorInset = 40;     // L1
    int m_outerExtension = 60; // L2
    int m_topOffset = 140;     // T
    int m_radius = 300;        // R
    QRect m_textRect;
    std::array<QPoint, kTickCount> m_inner{};
    std::array<QPoint, kTickCount> m_outer{};

    float m_scaleMaximum = 1.0f;
    float m_scaleMinimum = 0.0f;
    float m_value = 0.0f;
    bool m_overRange = false;
    QString m_unit = QStringLiteral("W");
    bool m_autoScale = true;
    int m_fixedScale = 0;
    bool m_dbm = false;
    int m_extraDigits = 0;

    bool m_showMinimum = false;
    bool m_showMaximum = false;
    bool m_hasMinimum = false;
    bool m_hasMaximum = false;
    bool m_maximumOut = false;
    float m_minimum = 0.0f;
    float m_maximum = 0.0f;
};
