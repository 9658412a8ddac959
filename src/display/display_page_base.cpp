// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_page_base.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>

#include "colored_tool_bar.h"
#include "custom_mem_dc.h"
#include "reading_parse.h"
#include "recording_mark.h"
#include "recording_texts.h"
#include "settings_glyph.h"
#include "value_format.h"

CDisplayPageBase::CDisplayPageBase(int displayMode, CDisplayPageHost* host, Clock& clock,
                                   QWidget* parent, bool secondButton, int toolBarOffset)
    : QWidget(parent), m_displayMode(displayMode), m_toolBarOffset(toolBarOffset), m_host(host),
      m_clock(clock), m_toolBar(new CColoredToolBar(this)), m_refreshTimer(new QTimer(this)) {
    // The page paints every pixel itself, so nothing is erased before a paint (no flicker).
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right clicks do nothing here, and are not passed on to the navigation bar either.
    setContextMenuPolicy(Qt::PreventContextMenu);

    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kButtonSize, kButtonSize));
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    // The layout's own margins and spacing would add to the size hint, from which PlaceToolBar
    // computes the toolbar's position.
    m_toolBar->layout()->setContentsMargins(0, 0, 0, 0);
    m_toolBar->layout()->setSpacing(0);
    m_settingsAction =
        AddButton(SettingsGlyphIcon(kButtonSize), QStringLiteral("displaySettingsAction"));
    // The host is looked up at each click, so one set later through SetHost is used, and a page
    // without a host ignores the button.
    connect(m_settingsAction, &QAction::triggered, this, [this] {
        if (m_host != nullptr)
            m_host->ActivateDisplaySettingsTab();
    });
    if (secondButton) {
        m_secondAction = AddButton(QIcon(), QStringLiteral("secondAction"));
        // The virtual call is made at click time, when the derived page is fully built, so its
        // override runs although the connection is made in this constructor.
        connect(m_secondAction, &QAction::triggered, this, [this] { OnSecondButton(); });
    }

    m_refreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    m_refreshTimer->setInterval(kRefreshMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { RefreshTick(); });
    // Comes after the buttons are added, because the placement depends on the size they give the
    // toolbar.
    PlaceToolBar();
}

QAction* CDisplayPageBase::AddButton(const QIcon& icon, const QString& objectName,
                                     QAction* before) {
    auto* action = new QAction(icon, QString(), m_toolBar);
    if (before != nullptr)
        m_toolBar->insertAction(before, action);
    else
        m_toolBar->addAction(action);
    action->setObjectName(objectName);
    if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action))) {
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setAutoRaise(true); // no border
    }
    return action;
}

QAction* CDisplayPageBase::AddLeadingButton(const QIcon& icon, const QString& objectName) {
    QAction* action = AddButton(icon, objectName, m_settingsAction);
    PlaceToolBar(); // the toolbar is wider now
    return action;
}

void CDisplayPageBase::SetSettingsIcon(const QIcon& icon) {
    // An icon that failed to load keeps the drawn gear rather than leaving a blank button.
    m_settingsAction->setIcon(icon.isNull() ? SettingsGlyphIcon(kButtonSize) : icon);
}

void CDisplayPageBase::SetSecondIcon(const QIcon& icon) {
    if (m_secondAction != nullptr && !icon.isNull())
        m_secondAction->setIcon(icon);
}

void CDisplayPageBase::RefreshTick() {
    update();
}

void CDisplayPageBase::SetMeasureMode(int mode) {
    QString unit;
    // Mode 6 is left out here, so a disconnection changes m_unit below but neither clears the
    // chart nor renames its unit.
    if (mode >= 0 && mode <= 5 && MeasureModeUnit(mode, unit) && unit != m_chartUnit) {
        // Runs before the new unit and mode are stored, so an override still sees the old ones.
        // Clearing m_heldUnit afterwards lets the first reading in the new unit in without a
        // second reset.
        OnChartUnitChanged();
        m_heldUnit = ReadingUnit::None;
        m_chartUnit = unit;
    }
    if (mode >= 0 && mode <= 6)
        m_mode = mode;
    MeasureModeUnit(mode, m_unit); // a mode this program does not know keeps the unit
}

void CDisplayPageBase::SetDbm(bool on) {
    // While disconnected the switch leaves the kept chart alone; if readings of another unit
    // follow, TakeReadingUnit does the reset then.
    if (on != m_dbm && m_connected) {
        OnChartUnitChanged();
        m_heldUnit = ReadingUnit::None;
    }
    m_dbm = on;
}

ReadingUnit CDisplayPageBase::DisplayUnit() const {
    return m_dbm ? ReadingUnit::Dbm : ReadingUnitOfMode(m_mode);
}

void CDisplayPageBase::AddReadingText(const QString& text) {
    AddReading(ParseReadingText(text, DisplayUnit()));
}

void CDisplayPageBase::TakeReadingUnit(const Reading& reading) {
    // With nothing held, the first reading just sets the unit. Holding dBm and receiving another
    // unit resets the page once, and later readings of that unit pass straight through.
    if (reading.unit != m_heldUnit && m_heldUnit != ReadingUnit::None)
        OnChartUnitChanged();
    m_heldUnit = reading.unit;
}

void CDisplayPageBase::SetFixedScale(int scaleIndex) {
    m_autoScale = false;
    m_scaleIndex = std::clamp(scaleIndex, 0, kLastScale);
}

void CDisplayPageBase::SetAutoScale() {
    m_autoScale = true;
}

void CDisplayPageBase::SetExtraDigits(int digits) {
    m_extraDigits = std::clamp(digits, 0, 3);
}

void CDisplayPageBase::SetConnected(bool connected) {
    m_connected = connected;
    m_chartMarginLeft = kChartMarginLeftConnected;
    // Only stopping is done here; connecting does not start the timer.
    if (!connected)
        StopRefresh();
    update(); // with the timer stopped nothing else would show "Disconnected"
}

QString CDisplayPageBase::ReadoutText(float value) const {
    return ReadoutTextIn(value, m_dbm, m_unit);
}

QString CDisplayPageBase::ReadoutTextIn(float value, bool dbm, const QString& unit) const {
    const int entry = ReadoutScaleIndex(value, m_autoScale, m_scaleIndex, dbm);
    const ScaledText scaled = FormatScaledValue(ScaleTable()[entry], value, m_extraDigits);
    if (scaled.text == QLatin1String("Out"))
        return scaled.text;
    return scaled.text + scaled.prefix + unit;
}

QString CDisplayPageBase::DigitsText() const {
    if (m_showsRecording)
        return RecordedDigitsText();
    return m_connected ? ReadoutText(ShownValue()) : tr("Disconnected");
}

QString CDisplayPageBase::UnitText(ReadingUnit unit) {
    switch (unit) {
    case ReadingUnit::Watt:
        return QStringLiteral("W");
    case ReadingUnit::Joule:
        return QStringLiteral("J");
    case ReadingUnit::Dbm:
        return QStringLiteral("dBm");
    case ReadingUnit::None:
        break;
    }
    return {};
}

QString CDisplayPageBase::HeldUnitText() const {
    if (m_showsRecording && m_recordingUnit != ReadingUnit::None)
        return UnitText(m_recordingUnit);
    if (m_heldUnit != ReadingUnit::None)
        return UnitText(m_heldUnit);
    return m_dbm ? QStringLiteral("dBm") : m_chartUnit;
}

void CDisplayPageBase::BeginRecording(ReadingUnit unit) {
    m_showsRecording = true;
    m_liveRange = false;
    m_recordingUnit = unit;
    update(); // at once: the refresh may not be running, and a recording needs no monitor
}

void CDisplayPageBase::EndRecording() {
    if (!m_showsRecording)
        return;
    m_showsRecording = false;
    m_liveRange = false;
    m_recordingUnit = ReadingUnit::None;
    OnRecordingEnded();
    update();
}

QString CDisplayPageBase::RecordingUnitText() const {
    return m_recordingUnit != ReadingUnit::None ? UnitText(m_recordingUnit) : m_chartUnit;
}

QString CDisplayPageBase::RecordedReadoutText(const std::optional<Reading>& reading) const {
    if (!reading || !reading->CountsOnPages())
        return RecordingTexts::NoValue();
    // In the unit it was recorded in: a file of watts stays in watts with the dBm switch on.
    const bool dbm = reading->unit == ReadingUnit::Dbm;
    const QString unit = reading->unit != ReadingUnit::None ? UnitText(reading->unit) : m_unit;
    return ReadoutTextIn(reading->IsOverRange() ? kOverRangeValue : reading->value, dbm, unit);
}

void CDisplayPageBase::MarkAsLiveRange() {
    if (!m_showsRecording)
        return;
    m_liveRange = true;
    update();
}

QString CDisplayPageBase::RecordingMarkText() const {
    return m_liveRange ? RecordingTexts::Range() : RecordingTexts::Recording();
}

void CDisplayPageBase::PaintRecordingMark(QPainter& painter) const {
    if (m_showsRecording)
        DrawRecordingMark(painter, RecordingMarkText());
}

void CDisplayPageBase::paintEvent(QPaintEvent*) {
    CCustomMemDC surface(*this);
    PaintPage(surface.Painter(), size());
}

void CDisplayPageBase::PaintBackgroundAndReadout(QPainter& painter, QSize size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), kBackground);
    if (size.width() < kReadoutMinWidth)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(22);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size.width(), QFontMetrics(font, painter.device()).height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, DigitsText());
}

PlotRect CDisplayPageBase::ChartPlot(QSize size, int rightMargin) const {
    // A recording has value labels whether or not a monitor was ever connected.
    const int left = m_showsRecording ? kChartMarginLeftConnected : m_chartMarginLeft;
    return {left, kChartMarginTop, size.width() - rightMargin, size.height() - kChartMarginBottom};
}

QFont CDisplayPageBase::ChartFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

void CDisplayPageBase::SelectChartFont(QPainter& painter) {
    painter.setFont(ChartFont());
}

void CDisplayPageBase::PlaceToolBar() {
    // Top right corner with a two-pixel allowance. Placed on every size change rather than
    // during the paint, where Qt does not allow moving child widgets.
    const QSize size = m_toolBar->sizeHint();
    // With a page width of 800, a hint width of 100 and an offset of 2, the toolbar starts at 698
    // and is 102 wide, ending exactly at the page's right edge.
    m_toolBar->setGeometry(width() - size.width() - m_toolBarOffset, m_toolBarOffset,
                           size.width() + 2, size.height() + 2);
}

void CDisplayPageBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceToolBar();
    update();
}

void CDisplayPageBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show the window system sends (the main window restored) is not the page becoming
    // the current one in the navigation bar; only the latter brings its settings forward.
    if (!event->spontaneous() && m_ready && m_host != nullptr)
        m_host->ShowDisplaySettings(m_displayMode);
}

void CDisplayPageBase::changeEvent(QEvent* event) {
    // The texts are translated as they are painted: a paint shows the new language.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void CDisplayPageBase::mousePressEvent(QMouseEvent* event) {
    // QWidget's own handler ignores the event, which would send it on to the parent; accepting it
    // ends it here. The release is treated the same way, so the parent gets neither half of a
    // right click.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CDisplayPageBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
