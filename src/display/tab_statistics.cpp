// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_statistics.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "reading_parse.h"
#include "recording_texts.h"
#include "statistics_panel.h"
#include "value_format.h"

namespace {

constexpr int kMaxMeasureMode = 6;

// The drawn run images until the icon set provides its own: a green triangle pointing
// right (start) and a red square (stop).
QIcon DrawnStartIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(57, 181, 74));
    // With a size of 32 the inset is 8, so the triangle's corners lie at (8, 8), (24, 16) and (8,
    // 24).
    const int inset = size / 4;
    painter.drawPolygon(QPolygon(
        {QPoint(inset, inset), QPoint(size - inset, size / 2), QPoint(inset, size - inset)}));
    // Painting ends before the icon takes its copy of the pixmap, which should not be shared while
    // a painter is still active on it.
    painter.end();
    return QIcon(pixmap);
}

QIcon DrawnStopIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The square's edges fall on whole pixels, so it needs no antialiasing: a size of 32 gives 16
    // by 16 pixels at (8, 8).
    const int inset = size / 4;
    painter.fillRect(QRect(inset, inset, size - 2 * inset, size - 2 * inset), QColor(237, 28, 36));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

CTabStatistics::CTabStatistics(CDisplayPageHost* host, QWidget* parent, Clock& clock)
    : CDisplayPageBase(kDisplayStatistics, host, clock, parent), m_statistics(clock),
      m_startIcon(DrawnStartIcon(kButtonSize)), m_stopIcon(DrawnStopIcon(kButtonSize)) {
    setObjectName(QStringLiteral("statisticsPage"));
    SecondAction()->setObjectName(QStringLiteral("startStopStatisticsAction"));
    RetranslateUi();
    // Both images must exist by now, hence their place in the initialiser list; m_running starts
    // false, so the button opens with the start image.
    ShowRunIcon();
}

void CTabStatistics::RetranslateUi() {
    // Users compare these numbers with other instruments: the page says how they are made.
    setToolTip(tr("Statistics of the samples x1 ... xn of the run:\n"
                  "Average Value: (x1 + ... + xn) / n\n"
                  "Std Deviation: sqrt(((x1 - average)^2 + ... + (xn - average)^2) / n)\n"
                  "RMS Stability: |deviation / average| x 100 %\n"
                  "PTP Stability: |(maximum - minimum) / average| x 100 %\n"
                  "Repetition Rate (energy): n / seconds from the start to the last sample\n"
                  "Average Power (energy): repetition rate x average"));
}

void CTabStatistics::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi(); // the painted texts follow with the base's repaint
    CDisplayPageBase::changeEvent(event);
}

// The readout and the run are fed separately: while a recording feeds the run, a reading still
// updates the readout but stays out of m_statistics.
void CTabStatistics::AddReading(const Reading& reading) {
    if (!reading.CountsOnPages())
        return; // no head, or zero
    TakeReadingUnit(reading);
    // An over-range reading leaves m_currentValue alone. After 5.0 and then an over-range reading,
    // CurrentValue() still gives 5.0 while ShownValue() gives kOverRangeValue.
    m_overRange = reading.IsOverRange();
    if (!m_overRange)
        m_currentValue = reading.value;
    if (!m_fedByRecording)
        AddReadingToStatistics(m_statistics, reading);
}

// Leaves the readout's value and over-range flag alone. It does not look at m_fedByRecording, so
// the caller has to set that first, or live readings and recorded samples end up in the same run.
void CTabStatistics::AddRecordedSample(const Reading& reading) {
    if (reading.unit != ReadingUnitOfKind(m_statistics.Kind()))
        return; // a sample of another unit than the run's never enters it
    AddReadingToStatistics(m_statistics, reading);
}

void CTabStatistics::OnChartUnitChanged() {
    // Samples in the old unit cannot be averaged with those in the new one. Only the live run is
    // emptied; m_recorded keeps its figures.
    m_statistics.Reset();
    update();
}

void CTabStatistics::SetMeasureMode(int mode) {
    // Rejected before the base class sees it, so the page and the engine cannot end up in
    // different modes.
    if (mode < 0 || mode > kMaxMeasureMode)
        return;
    CDisplayPageBase::SetMeasureMode(mode);
    m_statistics.SetKind(StatisticsKindOfMode(mode));
    update();
}

void CTabStatistics::SetExtraDigits(int digits) {
    CDisplayPageBase::SetExtraDigits(digits);
    update();
}

void CTabStatistics::SetConnected(bool connected) {
    // Zero power has no finite value in dBm, so -100 takes the place of 0 there. The over-range
    // flag is cleared too, since ShownValue() would otherwise go on returning kOverRangeValue.
    m_currentValue = IsDbm() ? -100.0f : 0.0f;
    m_overRange = false;
    CDisplayPageBase::SetConnected(connected);
}

void CTabStatistics::StartDisplay() {
    StartRefresh();
}

// Changes only the flag and the button; m_statistics is neither started nor stopped here.
void CTabStatistics::SetRunning(bool running) {
    m_running = running;
    ShowRunIcon();
    update();
}

void CTabStatistics::SetRunIcons(const QIcon& start, const QIcon& stop) {
    if (!start.isNull())
        m_startIcon = start;
    if (!stop.isNull())
        m_stopIcon = stop;
    ShowRunIcon();
}

void CTabStatistics::ShowRunIcon() {
    SetSecondIcon(m_running ? m_stopIcon : m_startIcon);
}

void CTabStatistics::OnSecondButton() {
    // Without a monitor there is nothing to measure, and a recording is no measurement: the
    // button does nothing.
    if (IsConnected() && !ShowsRecording())
        emit startStopRequested();
}

void CTabStatistics::ShowRecordedFigures(const CStatistics& figures) {
    // Only the first of several recordings shown in a row saves the button's state. A second save
    // would store the disabled state set here, and OnRecordingEnded would then leave the button
    // disabled.
    if (!ShowsRecording()) {
        m_buttonEnabledBeforeRecording = SecondAction()->isEnabled();
        SecondAction()->setEnabled(false);
    }
    m_recorded = std::make_unique<const CFrozenFigures<CStatistics>>(figures);
    BeginRecording(ReadingUnitOfKind(figures.Kind()));
}

void CTabStatistics::OnRecordingEnded() {
    m_recorded.reset();
    SecondAction()->setEnabled(m_buttonEnabledBeforeRecording);
}

// While a recording is shown the reference points into m_recorded, so it must not be kept past the
// next ShowRecordedFigures or the recording's end: both destroy that copy.
const CStatistics& CTabStatistics::ShownStatistics() const {
    return m_recorded ? m_recorded->Get() : m_statistics;
}

void CTabStatistics::PaintPage(QPainter& painter, QSize size) const {
    PaintBackgroundAndReadout(painter, size);
    if (m_recorded) {
        const QString status = RecordingTexts::StatisticsStatus(m_recorded->Get());
        DrawStatisticsPanel(painter, m_recorded->Get(), size.width(), size.height(), ExtraDigits(),
                            &status);
    } else {
        DrawStatisticsPanel(painter, m_statistics, size.width(), size.height(), ExtraDigits());
    }
    // Painted last so that the panel cannot cover it.
    PaintRecordingMark(painter);
}
