// SPDX-License-Identifier: GPL-3.0-or-later
#include "needle_gauge.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPen>

#include "axis_labels.h"
#include "scale_table.h"

namespace {

constexpr double kLeftAngle = 2.3562;   // where the scale minimum lies
constexpr double kTickStep = 0.015708;  // a hundredth of the quarter circle
constexpr double kSpan = 1.5708;        // the quarter circle from minimum to maximum
constexpr double kHalfNeedle = 0.01309; // half the angular width of a needle at its shoulder
constexpr int kCentreDrop = 75;         // the centre lies this far below the arc's bottom end
constexpr int kLabelRise = 20;          // labels start this far above the tick's outer end
constexpr int kTextHalfWidth = 1000;    // wide enough that centred labels are never wrapped
constexpr int kLayoutWidth = 640;

const QString kOut = QStringLiteral("Out");

struct PrefixFactor {
    const char* prefix;
    double factor;
};

// Decimal factors in double precision, not their single-precision neighbours.
constexpr PrefixFactor kPrefixFactors[] = {{"p", 1e-12}, {"n", 1e-9}, {"\u00b5", 1e-6}, {"m", 1e-3},
                                           {"", 1.0},    {"k", 1e3},  {"M", 1e6}};

int Truncate(double v) {
    return static_cast<int>(v);
}

// Keeps a coordinate an int even for lengths nobody lays out, and NaN out of the picture.
int ToCoordinate(double v) {
    if (!std::isfinite(v))
        return 0;
    return Truncate(std::clamp(v, -1e9, 1e9));
}

} // namespace

CNeedleGauge::CNeedleGauge() {
    Layout(kLayoutWidth, 480);
}

void CNeedleGauge::Layout(int width, int height) {
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    m_radius = Truncate(w * 0.46875);
    m_mediumInset = Truncate(w * 20.0 / kLayoutWidth);
    m_minorInset = Truncate(w * 40.0 / kLayoutWidth);
    m_outerExtension = Truncate(w * 60.0 / kLayoutWidth);
    m_topOffset = Truncate(w * 140.0 / kLayoutWidth);

    const int textTop = m_topOffset + m_minorInset + kCentreDrop;
    m_textRect = QRect(0, textTop, w, std::max(h - textTop, 0));

    // Ticks run from the upper right (i = 0) to the upper left (i = 100); the angle is kept in
    // single precision so that the last tick lands on the arc's end as drawn.
    const float cx = static_cast<float>(m_mediumInset + m_radius);
    const float cy = static_cast<float>(m_topOffset + m_radius + kCentreDrop);
    const float outerRadius = static_cast<float>(m_radius + m_outerExtension);
    float a = kLeftEnd;
    for (int i = 0; i < kTickCount; ++i) {
        int r = m_radius + m_minorInset; // minor tick
        if (i % 10 == 0)
            r = m_radius;
        else if (i % 5 == 0)
            r = m_radius + m_mediumInset;
        const float c = std::cos(a);
        const float s = std::sin(a);
        const float fr = static_cast<float>(r);
        m_inner[i] = QPoint(Truncate(cx - fr * c), Truncate(cy - fr * s));
        m_outer[i] = QPoint(Truncate(cx - outerRadius * c), Truncate(cy - outerRadius * s));
        a = static_cast<float>(a - kTickStep);
    }
}

void CNeedleGauge::Update(float value, bool overRange) {
    const bool out = overRange || !std::isfinite(value) || value >= kTrackLimit;
    if (out) {
        // The needle follows the scale maximum at drawing time; the minimum is kept.
        m_overRange = true;
        m_hasMaximum = true;
        m_maximumOut = true;
        return;
    }
    if (value == 0.0f)
        return;
    m_overRange = false;
    m_value = value;
    if (!m_hasMinimum || value < m_minimum) {
        m_minimum = value;
        m_hasMinimum = true;
    }
    if (!m_maximumOut && (!m_hasMaximum || value > m_maximum)) {
        m_maximum = value;
        m_hasMaximum = true;
    }
}

void CNeedleGauge::ResetTracking() {
    m_hasMinimum = false;
    m_hasMaximum = false;
    m_maximumOut = false;
    m_minimum = 0.0f;
    m_maximum = 0.0f;
}

void CNeedleGauge::ResetValue() {
    m_value = 0.0f;
    m_overRange = false;
}

void CNeedleGauge::SetScaleMaximum(float smax) {
    if (std::isfinite(smax))
        m_scaleMaximum = smax;
}

void CNeedleGauge::SetUnit(const QString& unit) {
    m_unit = unit;
}

void CNeedleGauge::SetAutoScale() {
    m_autoScale = true;
}

void CNeedleGauge::SetFixedScale(int index) {
    m_fixedScale = std::clamp(index, 0, kLastScale);
    m_autoScale = false;
}

void CNeedleGauge::SetExtraDigits(int digits) {
    m_extraDigits = std::clamp(digits, 0, 3);
}

void CNeedleGauge::SetDbm(bool on) {
    m_dbm = on;
}

void CNeedleGauge::SetShowMinimum(bool on) {
    m_showMinimum = on;
}

void CNeedleGauge::SetShowMaximum(bool on) {
    m_showMaximum = on;
}

float CNeedleGauge::NeedleAngle(float v, float smin, float smax) {
    if (std::isnan(v) || !(smax > smin))
        return kLeftEnd;
    if (v > smax)
        return kRightEnd;
    if (v < smin)
        return kLeftEnd;
    // In double: the scale's width may exceed the float range (for example -3e38..3e38).
    const double span = static_cast<double>(smax) - static_cast<double>(smin);
    const auto theta = static_cast<float>(
        kLeftAngle - (static_cast<double>(v) - static_cast<double>(smin)) * kSpan / span);
    return std::isfinite(theta) ? theta : kLeftEnd;
}

QPolygon CNeedleGauge::NeedlePolygon(float v) const {
    return NeedlePolygonAtAngle(NeedleAngle(v, m_scaleMinimum, m_scaleMaximum));
}

QPolygon CNeedleGauge::NeedlePolygonAtAngle(float theta) const {
    if (!std::isfinite(theta))
        theta = kLeftEnd;
    const QPoint c = Centre();
    const double cx = c.x();
    const double cy = c.y();
    const double shoulder = m_mediumInset + m_radius;
    const float tip = static_cast<float>(m_outerExtension + m_radius);
    QPolygon needle(4);
    needle[0] = c;
    needle[1] = QPoint(ToCoordinate(cx + shoulder * std::cos(theta - kHalfNeedle)),
                       ToCoordinate(cy - shoulder * std::sin(theta - kHalfNeedle)));
    needle[2] =
        QPoint(ToCoordinate(cx + tip * std::cos(theta)), ToCoordinate(cy - tip * std::sin(theta)));
    needle[3] = QPoint(ToCoordinate(cx + shoulder * std::cos(theta + kHalfNeedle)),
                       ToCoordinate(cy - shoulder * std::sin(theta + kHalfNeedle)));
    return needle;
}

QPoint CNeedleGauge::Centre() const {
    return {m_mediumInset + m_radius, m_topOffset + m_radius + kCentreDrop};
}

QPoint CNeedleGauge::InnerPoint(int i) const {
    return (i >= 0 && i < kTickCount) ? m_inner[i] : QPoint();
}

QPoint CNeedleGauge::OuterPoint(int i) const {
    return (i >= 0 && i < kTickCount) ? m_outer[i] : QPoint();
}

QRect CNeedleGauge::TextRect() const {
    return m_textRect;
}

float CNeedleGauge::Value() const {
    return m_overRange ? m_scaleMaximum : m_value;
}

QString CNeedleGauge::Prefix() const {
    // A dBm figure is a logarithm: a prefix would change its meaning, not its size.
    if (m_dbm)
        return {};
    const auto& table = ScaleTable();
    // A fixed scale keeps its own prefix whatever the reading, so its labels never change
    // decade when a reading leaves the range; an auto scale takes the prefix of the range
    // it shows, which holds while the reading moves a little below it.
    if (!m_autoScale)
        return table[m_fixedScale].prefix;
    const auto entry = std::find_if(table.begin(), table.end(), [&](const CScaleData& e) {
        return e.fullScale >= m_scaleMaximum * (1.0f - 1e-6f);
    });
    return entry == table.end() ? table.back().prefix : entry->prefix;
}

QString CNeedleGauge::UnitText() const {
    return Prefix() + m_unit;
}

double CNeedleGauge::Divisor() const {
    const QString prefix = Prefix();
    for (const PrefixFactor& p : kPrefixFactors)
        if (prefix == QString::fromUtf8(p.prefix))
            return p.factor;
    return 1.0;
}

QString CNeedleGauge::LabelText(int k) const {
    if (k < 0 || k >= kLabelCount)
        return {};
    const float step = (m_scaleMaximum - m_scaleMinimum) / 10.0f;
    const float labelValue = m_scaleMaximum - static_cast<float>(k) * step;
    // The labels are in the unit text's prefix; the axis format picks the decimals from the
    // step between two labels and writes a value next to zero as "0".
    const double divisor = Divisor();
    AxisFormat format = ChooseAxisFormat(m_scaleMinimum / divisor, m_scaleMaximum / divisor,
                                         step / divisor, QString());
    format.factor = 1.0;
    format.prefix.clear();
    format.out = false;
    return format.Text(labelValue / divisor).trimmed();
}

QRect CNeedleGauge::UnitRect(const QFontMetrics& metrics) const {
    constexpr int kGap = 4;
    const int labelTop = OuterPoint(50).y() - kLabelRise;
    const int height = metrics.height();
    return QRect(0, std::max(labelTop - kGap - height, 0), m_textRect.width(), height);
}

QString CNeedleGauge::MarkerText(float value, bool out) const {
    const QString number =
        out ? kOut : QString::asprintf("%0.*f", 1 + m_extraDigits, value / Divisor());
    return number + QLatin1Char(' ') + UnitText();
}

QString CNeedleGauge::MinimumText() const {
    return MarkerText(m_minimum, false);
}

QString CNeedleGauge::MaximumText() const {
    return MarkerText(m_maximum, m_maximumOut);
}

void CNeedleGauge::DrawNeedle(QPainter& painter, float theta, const QColor& colour) const {
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(NeedlePolygonAtAngle(theta));
}

void CNeedleGauge::Draw(QPainter& painter) const {
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);

    const QPen thick(kWhite, 2);
    const QPen thin(kWhite, 1);
    for (int i = 0; i < kTickCount; ++i) {
        painter.setPen(i % 10 == 0 ? thick : thin);
        painter.drawLine(m_inner[i], m_outer[i]);
    }

    painter.setPen(kWhite);
    for (int k = 0; k < kLabelCount; ++k) {
        const QPoint anchor = m_outer[10 * k];
        const QRect box(anchor.x() - kTextHalfWidth, anchor.y() - kLabelRise, 2 * kTextHalfWidth,
                        kTextHalfWidth);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, LabelText(k));
    }
    painter.drawText(UnitRect(painter.fontMetrics()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     UnitText());

    QFont markerFont(QStringLiteral("Arial"));
    markerFont.setStyleHint(QFont::SansSerif);
    markerFont.setPointSizeF(kMarkerPointSize);
    const int markerFlags = Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip;

    if (m_showMinimum && m_hasMinimum) {
        DrawNeedle(painter, NeedleAngle(m_minimum, m_scaleMinimum, m_scaleMaximum), kMinimumColour);
        painter.setFont(markerFont);
        painter.setPen(kMinimumColour);
        painter.drawText(m_textRect, Qt::AlignLeft | markerFlags, MinimumText());
    }
    if (m_showMaximum && m_hasMaximum) {
        const float theta =
            m_maximumOut ? kRightEnd : NeedleAngle(m_maximum, m_scaleMinimum, m_scaleMaximum);
        DrawNeedle(painter, theta, kMaximumColour);
        painter.setFont(markerFont);
        painter.setPen(kMaximumColour);
        painter.drawText(m_textRect, Qt::AlignRight | markerFlags, MaximumText());
    }

    DrawNeedle(painter, NeedleAngle(Value(), m_scaleMinimum, m_scaleMaximum), kWhite);
    painter.restore();
}
