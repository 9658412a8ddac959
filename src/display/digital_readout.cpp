// SPDX-License-Identifier: GPL-3.0-or-later
#include "digital_readout.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "value_format.h"

namespace {

const QString kZero = QStringLiteral("0");
// The labels keep this far from the readout's edges and from each other.
constexpr int kLabelGap = 3;
// A label that does not fit is written smaller, down to this size (tenths of a point).
constexpr int kSmallestLabelTenths = 60;
const QString kOut = QStringLiteral("Out");

QFont ArialTenths(int tenths) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(tenths / 10.0);
    return font;
}

// Window-style rectangle (right and bottom outside) as the QRect Qt outlines on those edges.
QRect OutlineRect(int left, int top, int right, int bottom) {
    return {left, top, right - left - 1, bottom - top - 1};
}

// Text placed by its top left corner, as the readout's labels are positioned.
void DrawTextIn(QPainter& painter, const QRect& rect, const QString& text) {
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

// The pixel extent of a label as it is drawn (placed by its top left corner).
QSize LabelSize(const QFont& font, const QPaintDevice* device, const QString& text) {
    const QFontMetrics metrics(font, device);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// Over range shows as the largest float; anything from there up is no power in range.
constexpr float kOverRangeShown = 3.4e38f;

// The power a dBm value stands for.
double DbmToWatts(float dbm) {
    return 1e-3 * std::pow(10.0, static_cast<double>(dbm) / 10.0);
}

// The full scale of the range of watts that holds that power.
float WattsRangeOfDbm(float dbm) {
    return ScaleTable()[FindAutoScale(static_cast<float>(DbmToWatts(dbm)))].fullScale;
}

} // namespace

void CDigitalReadout::SetMeasureMode(int mode) {
    if (!MeasureModeUnit(mode, m_unit))
        m_unit = QStringLiteral("W");
}

void CDigitalReadout::SetValue(float value) {
    m_value = m_dbm ? ToDbm(value) : value;
    m_noValueText.clear();
}

void CDigitalReadout::SetShownValue(float value) {
    m_value = value;
    m_noValueText.clear();
}

void CDigitalReadout::SetNoValueText(const QString& text) {
    m_noValueText = text;
}

void CDigitalReadout::SetFixedScale(int scaleIndex) {
    m_scaleIndex = scaleIndex;
    m_autoScale = false;
}

void CDigitalReadout::SetAutoScale() {
    m_autoScale = true;
}

void CDigitalReadout::SetDbm(bool on) {
    m_dbm = on;
}

void CDigitalReadout::SetExtraDigits(int digits) {
    m_extraDigits = digits;
}

void CDigitalReadout::SetConnected(bool connected) {
    m_value = m_dbm ? -100.0f : 0.0f;
    m_connected = connected;
}

void CDigitalReadout::SetRect(int left, int top, int right, int bottom) {
    m_rect = {left, top, right, bottom};
}

int CDigitalReadout::EntryIndex() const {
    // The main frame only passes indices 0..41; the clamp keeps a stray one inside the table.
    return m_autoScale ? FindAutoScale(m_value) : std::clamp(m_scaleIndex, 0, kLastScale);
}

QString CDigitalReadout::ValueText() const {
    const ScaledText scaled = FormatScaledValue(ScaleTable()[EntryIndex()], m_value, m_extraDigits);
    if (scaled.text == kOut)
        return kOut; // without prefix or unit
    return scaled.text + scaled.prefix + m_unit;
}

QString CDigitalReadout::Text() const {
    if (!m_connected)
        return tr("Disconnected");
    return m_noValueText.isEmpty() ? ValueText() : m_noValueText;
}

int CDigitalReadout::TextFontTenths() const {
    // Each product is truncated on its own before the smaller one is taken.
    const int w = m_rect.Width();
    const int h = m_rect.Height();
    if (!m_connected)
        return std::min(static_cast<int>(w * 0.75), static_cast<int>(h * 2.5));
    return std::min(static_cast<int>(w * 1.15), static_cast<int>(h * 5.5));
}

bool CDigitalReadout::UsesLargeLayout() const {
    const int w = m_rect.Width();
    const int h = m_rect.Height();
    const double ratio = (w == 0 || h == 0) ? 0.0 : static_cast<double>(w) / h;
    return h > 500 && w > 165 && ratio < 2.3;
}

QString CDigitalReadout::RangeLabel() const {
    const CScaleData& entry = ScaleTable()[EntryIndex()];
    if (m_autoScale)
        return FormatScaleLabel(entry.fullScale, m_unit);
    return QString::asprintf("%.0f ", static_cast<double>(entry.nominal)) + entry.prefix + m_unit;
}

QString CDigitalReadout::BarLabel() const {
    // In dBm the bar is the power against the range of watts that holds it: its end says
    // which ("100 µW"), as it does in watts.
    if (m_dbm && std::isfinite(m_value) && m_value > -100.0f && m_value < kOverRangeShown)
        return FormatScaleLabel(WattsRangeOfDbm(m_value), QStringLiteral("W"));
    const QString label = RangeLabel();
    return label.contains(QStringLiteral("300 MW")) ? QStringLiteral("OUT") : label;
}

float CDigitalReadout::BarFraction() const {
    if (!m_noValueText.isEmpty())
        return 0.0f;
    if (m_dbm) {
        // The dBm ranges name no span of dBm: the bar shows the power as a fraction of the
        // range that holds it, as it does in watts, and so follows the readings.
        // -100 dBm stands for no power at all (zero or a negative reading): an empty bar.
        if (!std::isfinite(m_value) || m_value <= -100.0f)
            return 0.0f;
        // "Out": beyond every range.
        if (m_value >= kOverRangeShown)
            return 1.0f;
        return static_cast<float>(std::min(DbmToWatts(m_value) / WattsRangeOfDbm(m_value), 1.0));
    }
    const float fullScale = ScaleTable()[EntryIndex()].fullScale;
    if (m_value > 0.0f && m_value > fullScale)
        return 1.0f;
    if (m_value > 0.0f)
        return m_value / fullScale;
    return 0.0f;
}

int CDigitalReadout::BarRight() const {
    return static_cast<int>(static_cast<float>(m_rect.right - 40) * BarFraction() + 20.0f);
}

CDigitalReadout::LabelLayout CDigitalReadout::ZeroLabelLayout(const QPaintDevice* device) const {
    const QFont font = ArialTenths(10 * kLabelPointSize);
    const QSize size = LabelSize(font, device, kZero);
    // Up from bottom - 25 only when a large font would reach below the readout.
    const int top = std::min(m_rect.bottom - 25, m_rect.bottom - kLabelGap - size.height());
    return {font, QRect(QPoint(28, top), size)};
}

CDigitalReadout::LabelLayout CDigitalReadout::BarLabelLayout(const QPaintDevice* device) const {
    const QString text = BarLabel();
    const int right = m_rect.right;
    const int bottom = m_rect.bottom;
    // Between the "0" and the readout's right edge.
    const int leftmost = ZeroLabelLayout(device).rect.right() + 1 + 2 * kLabelGap;
    const int rightmost = right - kLabelGap;
    int tenths = 10 * kLabelPointSize;
    QFont font = ArialTenths(tenths);
    QSize size = LabelSize(font, device, text);
    while (size.width() > rightmost - leftmost && tenths > kSmallestLabelTenths) {
        tenths -= 5;
        font = ArialTenths(tenths);
        size = LabelSize(font, device, text);
    }
    const int left = std::max(leftmost, std::min(right - 80, rightmost - size.width()));
    const int top = std::min(bottom - 25, bottom - kLabelGap - size.height());
    return {font, QRect(QPoint(left, top), size)};
}

QRect CDigitalReadout::BarLabelRect(const QPaintDevice* device) const {
    return BarLabelLayout(device).rect;
}

QRect CDigitalReadout::ZeroLabelRect(const QPaintDevice* device) const {
    return ZeroLabelLayout(device).rect;
}

void CDigitalReadout::Draw(QPainter& painter) const {
    const QRect area(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height());
    painter.save();
    painter.fillRect(area, kBackground);
    // Text cells are filled with the background, as the labels are drawn over the ticks.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(kBackground);
    painter.setPen(kText);

    const int tenths = TextFontTenths();
    if (!m_connected) {
        if (tenths > 0) {
            painter.setFont(ArialTenths(tenths));
            painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, Text());
        }
        painter.restore();
        return;
    }
    if (tenths > 0) {
        painter.setFont(ArialTenths(tenths));
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, Text());
    }
    if (UsesLargeLayout())
        DrawBarGraph(painter);
    painter.restore();
}

void CDigitalReadout::DrawBarGraph(QPainter& painter) const {
    const int right = m_rect.right;
    const int bottom = m_rect.bottom;
    QPen pen(kText, 3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);

    // Frame with a white interior; the part of the scale the bar does not cover stays white.
    painter.setBrush(Qt::white);
    painter.drawRect(OutlineRect(20, bottom - 160, right - 21, bottom - 50));

    // Nine ticks: long at 0, half and full scale, medium at the quarters, short between.
    const int step = (right - 40) / 8;
    const int tickEnds[8] = {12, 30, 20, 30, 12, 30, 20, 30};
    for (int k = 0; k < 8; ++k) {
        const int x = 20 + k * step;
        painter.drawLine(x, bottom - 50, x, bottom - tickEnds[k]);
    }
    painter.drawLine(right - 22, bottom - 50, right - 22, bottom - 12);

    const int barRight = BarRight();
    if (barRight > 20) { // an empty bar has nothing to fill
        painter.setBrush(kBar);
        painter.drawRect(OutlineRect(20, bottom - 160, barRight, bottom - 50));
    }

    painter.setPen(kText);
    const LabelLayout zero = ZeroLabelLayout(painter.device());
    painter.setFont(zero.font);
    DrawTextIn(painter, zero.rect, kZero);
    const LabelLayout range = BarLabelLayout(painter.device());
    painter.setFont(range.font);
    DrawTextIn(painter, range.rect, BarLabel());
}
