// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_set_measure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

#include "colored_group_box.h"
#include "page_scroll_area.h"
#include "ribbon_images.h"

// Construction, layout, keys and scrolling of the Set Measure page, and the steps that
// only touch its own controls.

namespace {

// Set on an entry whose check its Tab key has just run: the focus-out that the same Tab
// brings is that one leaving of the entry, not a second one.
const char* const kCheckedByTab = "checkedByTab";

QLabel* MakeLabel(const QString& text, const QString& id = {}) {
    auto* label = new QLabel(text);
    if (!id.isEmpty())
        label->setObjectName(id);
    return label;
}

QLineEdit* MakeEdit(const QString& id, bool digitsOnly) {
    auto* edit = new QLineEdit;
    edit->setObjectName(id);
    if (digitsOnly)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QCheckBox* MakeCheckBox(const QString& text, const QString& id) {
    auto* box = new QCheckBox(text);
    box->setObjectName(id);
    return box;
}

QComboBox* MakeList(const QString& id) {
    auto* list = new QComboBox;
    list->setObjectName(id);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumContentsLength(16);
    return list;
}

// A row of widgets, pushed to the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace

CTabSetMeasure::CTabSetMeasure(MeasurementSettings& settings, UserPrompt& prompt, QWidget* parent)
    : CColoredDialog(parent), m_settings(settings), m_prompt(prompt) {
    // A page inside the settings view's tab, not a window of its own.
    setWindowFlags(Qt::Widget);
    BuildControls();
    connect(&m_settings, &MeasurementSettings::changed, this, &CTabSetMeasure::Show);
    Show();
}

CColoredGroupBox* CTabSetMeasure::MakeGroup(const QString& id, const QString& title,
                                            const QString& icon) {
    auto* group = new CColoredGroupBox(title);
    group->setObjectName(id);
    group->SetIcon(RoleIcon(icon));
    group->SetCaptionColor(kGroupCaptionColor);
    group->SetBackgroundColor(kGroupBackgroundColor);
    return group;
}

void CTabSetMeasure::BuildControls() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pageContent"));
    auto* column = new QVBoxLayout(content);

    m_wavelengthGroup = MakeGroup(QStringLiteral("group1035"), QStringLiteral("Wavelength"),
                                  QStringLiteral("group-wavelength"));
    m_wavelengthLabel = MakeLabel(QStringLiteral("Enter Wavelength:"), QStringLiteral("label1104"));
    m_wavelengthEdit = MakeEdit(QStringLiteral("edit1038"), true);
    auto* wavelengthLayout = new QVBoxLayout(m_wavelengthGroup);
    wavelengthLayout->addLayout(
        Row({m_wavelengthLabel, m_wavelengthEdit, MakeLabel(QStringLiteral("nm"))}));

    auto* rangeGroup = MakeGroup(QStringLiteral("group1041"), QStringLiteral("Range"),
                                 QStringLiteral("group-range"));
    m_rangeList = MakeList(QStringLiteral("combo1042"));
    auto* rangeLayout = new QVBoxLayout(rangeGroup);
    rangeLayout->addWidget(
        MakeLabel(QStringLiteral("Choose a range from the list or select \"Auto\":")));
    rangeLayout->addLayout(Row({m_rangeList}));

    auto* modeGroup = MakeGroup(QStringLiteral("group1043"), QStringLiteral("Measure Mode"),
                                QStringLiteral("group-mode"));
    m_modeList = MakeList(QStringLiteral("combo1044"));
    m_movingAverageLabel =
        MakeLabel(QStringLiteral("Set Moving Average"), QStringLiteral("label1117"));
    m_movingAverageLabel->setEnabled(false);
    m_movingAverageEdit = MakeEdit(QStringLiteral("edit1039"), true);
    m_movingAverageEdit->setEnabled(false);
    m_periodUnitLabel = MakeLabel(QStringLiteral("Second(s)"), QStringLiteral("label1062"));
    m_anticipation = MakeCheckBox(QStringLiteral("Anticipation"), QStringLiteral("check1045"));
    m_anticipation->setEnabled(false);
    m_attenuator = MakeCheckBox(QStringLiteral("Attenuator"), QStringLiteral("check1046"));
    m_attenuator->setEnabled(false);
    auto* modeLayout = new QVBoxLayout(modeGroup);
    modeLayout->addWidget(MakeLabel(QStringLiteral("Choose your measurement mode:")));
    modeLayout->addLayout(Row({m_modeList}));
    modeLayout->addLayout(Row({m_movingAverageLabel, m_movingAverageEdit, m_periodUnitLabel}));
    modeLayout->addLayout(Row({m_anticipation, m_attenuator}));

    auto* correctionsGroup = MakeGroup(QStringLiteral("group1047"), QStringLiteral("Corrections"),
                                       QStringLiteral("group-corrections"));
    m_multiplierBox = MakeCheckBox(QStringLiteral("Multiplier:"), QStringLiteral("check1048"));
    m_multiplierEdit = MakeEdit(QStringLiteral("edit1050"), false);
    m_offsetBox = MakeCheckBox(QStringLiteral("Offset:"), QStringLiteral("check1049"));
    m_offsetEdit = MakeEdit(QStringLiteral("edit1051"), false);
    m_offsetUnitLabel = MakeLabel(QStringLiteral("Watt(s)"), QStringLiteral("label1118"));
    auto* info = new QLabel;
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    auto* correctionsLayout = new QVBoxLayout(correctionsGroup);
    correctionsLayout->addWidget(
        MakeLabel(QStringLiteral("Apply a multiplier and/or an offset to your measure:")));
    auto* values = new QGridLayout;
    values->addWidget(m_multiplierBox, 0, 0);
    values->addWidget(m_multiplierEdit, 0, 1);
    values->addWidget(m_offsetBox, 1, 0);
    values->addWidget(m_offsetEdit, 1, 1);
    values->addWidget(m_offsetUnitLabel, 1, 2);
    values->setColumnStretch(3, 1);
    correctionsLayout->addLayout(values);
    correctionsLayout->addLayout(
        Row({info, MakeLabel(QStringLiteral(
                       "The equation used is: Result = (Value * Multiplier) + Offset"))}));

    auto* triggerGroup = MakeGroup(QStringLiteral("group1052"), QStringLiteral("Trigger Level"),
                                   QStringLiteral("group-trigger"));
    m_triggerLevelEdit = MakeEdit(QStringLiteral("edit1054"), false);
    m_defaultButton = new QPushButton(QStringLiteral("Default"));
    m_defaultButton->setObjectName(QStringLiteral("button1056"));
    // Enter in an edit runs that edit's check; it must not press this button as well.
    m_defaultButton->setAutoDefault(false);
    m_externalTrigger =
        MakeCheckBox(QStringLiteral("External Trigger"), QStringLiteral("check1053"));
    m_externalTrigger->setEnabled(false);
    auto* triggerLayout = new QVBoxLayout(triggerGroup);
    triggerLayout->addWidget(
        MakeLabel(QStringLiteral("Adjust the trigger level in 0.1% steps, from 0.1% to 99.9 %")));
    triggerLayout->addLayout(Row({MakeLabel(QStringLiteral("Trigger Level:")), m_triggerLevelEdit,
                                  MakeLabel(QStringLiteral("%")), m_defaultButton}));
    triggerLayout->addLayout(Row({m_externalTrigger}));

    for (CColoredGroupBox* group :
         {m_wavelengthGroup, rangeGroup, modeGroup, correctionsGroup, triggerGroup})
        column->addWidget(group);
    column->addStretch(1);

    // The page's full extent is what its content needs; a smaller pane scrolls, in the same
    // steps as the Set Display pages.
    content->setMinimumSize(content->sizeHint());
    m_scroll = new CPageScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageScroll"));
    m_scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    for (QLineEdit* edit : {m_wavelengthEdit, m_multiplierEdit, m_offsetEdit, m_triggerLevelEdit})
        WatchEntry(edit);
    connect(m_rangeList, &QComboBox::activated, this, &CTabSetMeasure::OnRangeSelected);
    connect(m_modeList, &QComboBox::activated, this, &CTabSetMeasure::OnModeSelected);
    // clicked, not toggled: only the user's clicks send, never the page's own changes.
    connect(m_anticipation, &QCheckBox::clicked, this, &CTabSetMeasure::OnAnticipationClicked);
    connect(m_attenuator, &QCheckBox::clicked, this, &CTabSetMeasure::OnAttenuatorClicked);
    connect(m_multiplierBox, &QCheckBox::clicked, this, &CTabSetMeasure::OnMultiplierClicked);
    connect(m_offsetBox, &QCheckBox::clicked, this, &CTabSetMeasure::OnOffsetClicked);
    connect(m_externalTrigger, &QCheckBox::clicked, this,
            &CTabSetMeasure::OnExternalTriggerClicked);
    connect(m_defaultButton, &QPushButton::clicked, this, &CTabSetMeasure::OnDefaultClicked);
}

void CTabSetMeasure::WatchEntry(QLineEdit* edit) {
    edit->installEventFilter(this);
}

bool CTabSetMeasure::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_wavelengthEdit || watched == m_multiplierEdit || watched == m_offsetEdit ||
        watched == m_triggerLevelEdit) {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool checkedByTab =
                watched->property(kCheckedByTab).toBool() &&
                (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
            watched->setProperty(kCheckedByTab, false);
            // A context menu opened on the edit leaves the user in the edit.
            if (reason != Qt::PopupFocusReason && !checkedByTab)
                CheckEntry(watched);
        } else if (event->type() == QEvent::KeyPress) {
            // Seen before the edit and before Tab moves the focus on.
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            watched->setProperty(kCheckedByTab, false);
            if (key == Qt::Key_Return || key == Qt::Key_Enter || tab)
                CheckEntry(watched);
            // Marked after the check: a message box the check shows takes the focus for
            // another reason, and that focus-out runs the check again as it always did.
            if (tab)
                watched->setProperty(kCheckedByTab, true);
        }
    }
    return CColoredDialog::eventFilter(watched, event);
}

void CTabSetMeasure::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The window around the page decides what Escape means; the page itself stays.
        if (parentWidget() != nullptr)
            QCoreApplication::postEvent(
                parentWidget(),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, event->modifiers()));
        event->accept();
        return;
    }
    // Not QDialog's handling: Enter must not press a button of the page.
    QWidget::keyPressEvent(event);
}

void CTabSetMeasure::resizeEvent(QResizeEvent* event) {
    // The scroll area fills the page: it goes back to the page's top left corner itself.
    CColoredDialog::resizeEvent(event);
}

void CTabSetMeasure::SetWavelengthLabelText(const QString& text) {
    // A language file's text is shown as it stands, never as markup.
    m_wavelengthLabel->setTextFormat(Qt::PlainText);
    m_wavelengthLabel->setText(text);
    repaint();
}

QString CTabSetMeasure::WavelengthText() const {
    return m_wavelengthEdit->text();
}

QString CTabSetMeasure::UnitSuffix() const {
    return m_settings.State().unitSuffix;
}

namespace {

// An entry the user is typing into keeps the typed text until its check runs; every other
// entry shows what the settings hold.
void ShowEntry(QLineEdit* edit, const QString& text) {
    if (edit->hasFocus() && edit->isModified())
        return;
    if (edit->text() != text)
        edit->setText(text);
    edit->setModified(false);
}

} // namespace

void CTabSetMeasure::ShowLists() {
    const MeasurementState& state = m_settings.State();
    bool sameModes = m_modeList->count() == state.modes.size();
    for (int i = 0; sameModes && i < state.modes.size(); ++i)
        sameModes = m_modeList->itemData(i).toInt() == state.modes[i].mode;
    if (!sameModes) {
        m_modeList->clear();
        for (const ModeListEntry& entry : state.modes)
            m_modeList->addItem(entry.text, entry.mode);
        // What cannot be chosen is shown greyed, with the reason, rather than refused after.
        if (auto* items = qobject_cast<QStandardItemModel*>(m_modeList->model())) {
            for (int i = 0; i < items->rowCount(); ++i) {
                const QString reason =
                    MeasurementSettings::ModeUnavailableReason(m_modeList->itemData(i).toInt());
                if (reason.isEmpty())
                    continue;
                items->item(i)->setEnabled(false);
                items->item(i)->setToolTip(reason);
            }
        }
    }
    // A mode the list does not hold leaves it without a selection.
    m_modeList->setCurrentIndex(m_modeList->findData(state.mode));

    bool sameRanges = m_rangeList->count() == state.ranges.size();
    for (int i = 0; sameRanges && i < state.ranges.size(); ++i)
        sameRanges = m_rangeList->itemText(i) == state.ranges[i];
    if (!sameRanges) {
        m_rangeList->clear();
        m_rangeList->addItems(state.ranges);
    }
    m_rangeList->setCurrentIndex(state.rangePosition < state.ranges.size() ? state.rangePosition
                                                                           : -1);
}

void CTabSetMeasure::Show() {
    const MeasurementState& state = m_settings.State();
    const MeasureControls& controls = state.controls;
    ShowLists();
    ShowEntry(m_wavelengthEdit,
              state.wavelength != 0 ? QString::number(state.wavelength) : QString());
    // The moving-average period is shown and never editable: always 0.
    m_movingAverageLabel->setEnabled(false);
    m_movingAverageEdit->setEnabled(false);
    ShowEntry(m_movingAverageEdit, QStringLiteral("0"));
    m_periodUnitLabel->setText(controls.periodUnit);

    m_anticipation->setChecked(state.anticipation);
    m_anticipation->setEnabled(controls.anticipation);
    m_attenuator->setChecked(state.attenuator);
    m_attenuator->setEnabled(controls.attenuator);

    m_multiplierBox->setChecked(state.multiplierOn);
    m_multiplierBox->setEnabled(state.connected);
    m_multiplierEdit->setEnabled(state.connected && state.multiplierOn);
    ShowEntry(m_multiplierEdit, GeneralText(state.multiplier));
    m_offsetBox->setChecked(state.offsetOn);
    m_offsetBox->setEnabled(state.connected);
    m_offsetEdit->setEnabled(state.connected && state.offsetOn);
    ShowEntry(m_offsetEdit, GeneralText(state.offset));
    m_offsetUnitLabel->setText(controls.offsetUnit);

    m_triggerLevelEdit->setEnabled(controls.triggerLevel);
    m_defaultButton->setEnabled(controls.triggerLevel);
    ShowEntry(m_triggerLevelEdit, GeneralText(state.triggerLevel));
    m_externalTrigger->setChecked(state.externalTrigger);
    m_externalTrigger->setEnabled(controls.externalTrigger);
}
