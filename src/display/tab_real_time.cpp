#include "tab_real_time.h"

#include <QAction>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>

#include "colored_tool_bar.h"
#include "custom_mem_dc.h"
#include "reading_parse.h"
#include "settings_glyph.h"

CTabRealTime::CTabRealTime(CDisplayPageHost* host, QWidget* parent)
    : QWidget(parent), m_host(host), m_toolBar(new CColoredToolBar(this)),
      m_refreshTimer(new QTimer(this)) {
    // The readout covers every pixel, so nothing is erased before a paint (no flicker).
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right clicks do nothing here, and are not passed on to the navigation bar either.
    setContextMenuPolicy(Qt::PreventContextMenu);

    m_toolBar->setObjectName(QStringLiteral("realTimeToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kButtonSize, kButtonSize));
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    m_toolBar->layout()->setContentsMargins(0, 0, 0, 0);
    m_toolBar->layout()->setSpacing(0);
    m_settingsAction = m_toolBar->addAction(SettingsGlyphIcon(kButtonSize), QString());
    m_settingsAction->setObjectName(QStringLiteral("displaySettingsAction"));
    if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_settingsAction))) {
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setAutoRaise(true); // no border
    }
    connect(m_settingsAction, &QAction::triggered, this, &CTabRealTime::OnDisplaySettings);

    m_refreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    m_refreshTimer->setInterval(kRefreshMs);
    connect(m_refreshTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_readout.SetRect(0, 0, width(), height());
    PlaceToolBar();
}

void CTabRealTime::SetSettingsIcon(const QIcon& icon) {
    // An icon that failed to load keeps the drawn gear rather than leaving a blank button.
    m_settingsAction->setIcon(icon.isNull() ? SettingsGlyphIcon(kButtonSize) : icon);
}

void CTabRealTime::AddReading(const QString& reading) {
    // Over-range texts ("OUT", "#INF", a number beyond a float) leave the readout on its
    // last value; the monitor's own over-range number, the largest float, is a value and
    // shows as "Out". No number, or a reading of zero: keep showing the last one too.
    const ParsedReading parsed = ParseReading(reading);
    if (parsed.kind != ReadingKind::Value)
        return;
    m_readout.SetValue(parsed.value);
    // The first value of a connection is drawn at once, not at the next refresh.
    if (m_firstReadingPending) {
        m_firstReadingPending = false;
        update();
    }
}

void CTabRealTime::SetMeasureMode(int mode) {
    m_readout.SetMeasureMode(mode);
}

void CTabRealTime::SetFixedScale(int scaleIndex) {
    m_readout.SetFixedScale(scaleIndex);
}

void CTabRealTime::SetAutoScale() {
    m_readout.SetAutoScale();
}

void CTabRealTime::SetDbm(bool on) {
    m_readout.SetDbm(on);
}

void CTabRealTime::SetExtraDigits(int digits) {
    m_readout.SetExtraDigits(digits);
}

void CTabRealTime::SetConnected(bool connected) {
    m_readout.SetConnected(connected);
    if (!connected) {
        m_refreshTimer->stop();
        m_firstReadingPending = false;
    }
    update(); // with the timer stopped nothing else would show "Disconnected"
}

void CTabRealTime::StartDisplay() {
    m_refreshTimer->start();
    m_firstReadingPending = true;
}

void CTabRealTime::OnDisplaySettings() {
    if (m_host != nullptr)
        m_host->ActivateDisplaySettingsTab();
}

void CTabRealTime::PlaceToolBar() {
    // Top right corner, one button and a two-pixel allowance. Placed on every size change
    // rather than during the paint, where Qt does not allow moving child widgets.
    const QSize size = m_toolBar->sizeHint();
    m_toolBar->setGeometry(width() - size.width() - kToolBarOffset, kToolBarOffset,
                           size.width() + 2, size.height() + 2);
}

void CTabRealTime::paintEvent(QPaintEvent*) {
    CCustomMemDC surface(*this);
    m_readout.Draw(surface.Painter());
}

void CTabRealTime::resizeEvent(QResizeEvent* event) {
    m_readout.SetRect(0, 0, event->size().width(), event->size().height());
    PlaceToolBar();
    update();
}

void CTabRealTime::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show the window system sends (the main window restored) is not the page becoming
    // the current one in the navigation bar; only the latter brings its settings forward.
    if (!event->spontaneous() && m_ready && m_host != nullptr)
        m_host->ShowDisplaySettings(kDisplayRealTime);
}

void CTabRealTime::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CTabRealTime::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
