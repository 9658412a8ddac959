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
#include "measure_shown_texts.h"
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
    RetranslateUi();
}

CColoredGroupBox* CTabSetMeasure::MakeGroup(const QString& id, const QString& icon) {
    auto* group = new CColoredGroupBox(QString());
    group->setObjectName(id);
    group->SetIcon(RoleIcon(icon));
    group->SetCaptionColor(kGroupCaptionColor);
    group->SetBackgroundColor(kGroupBackgroundColor);
    return group;
}

void CTabSetMeasure::BuildControls() {
    // The texts are set by RetranslateUi, but label 1104's, which the language file gives.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("pageContent"));
    auto* column = new QVBoxLayout(m_content);

    m_wavelengthGroup = MakeGroup(QStringLiteral("group1035"), QStringLiteral("group-wavelength"));
    m_wavelengthLabel = MakeLabel(QStringLiteral("Enter Wavelength:"), QStringLiteral("label1104"));
    m_wavelengthEdit = MakeEdit(QStringLiteral("edit1038"), true);
    auto* wavelengthLayout = new QVBoxLayout(m_wavelengthGroup);
    wavelengthLayout->addLayout(
        Row({m_wavelengthLabel, m_wavelengthEdit, MakeLabel(QStringLiteral("nm"))}));

    m_rangeGroup = MakeGroup(QStringLiteral("group1041"), QStringLiteral("group-range"));
    m_rangeList = MakeList(QStringLiteral("combo1042"));
    m_rangePrompt = MakeLabel(QString());
    auto* rangeLayout = new QVBoxLayout(m_rangeGroup);
    rangeLayout->addWidget(m_rangePrompt);
    rangeLayout->addLayout(Row({m_rangeList}));

    m_modeGroup = MakeGroup(QStringLiteral("group1043"), QStringLiteral("group-mode"));
    m_modeList = MakeList(QStringLiteral("combo1044"));
    m_movingAverageLabel = MakeLabel(QString(), QStringLiteral("label1117"));
    m_movingAverageLabel->setEnabled(false);
    m_movingAverageEdit = MakeEdit(QStringLiteral("edit1039"), true);
    m_movingAverageEdit->setEnabled(false);
    m_periodUnitLabel = MakeLabel(QString(), QStringLiteral("label1062"));
    m_anticipation = MakeCheckBox(QString(), QStringLiteral("check1045"));
    m_anticipation->setEnabled(false);
    m_attenuator = MakeCheckBox(QString(), QStringLiteral("check1046"));
    m_attenuator->setEnabled(false);
    m_modePrompt = MakeLabel(QString());
    auto* modeLayout = new QVBoxLayout(m_modeGroup);
    modeLayout->addWidget(m_modePrompt);
    modeLayout->addLayout(Row({m_modeList}));
    modeLayout->addLayout(Row({m_movingAverageLabel, m_movingAverageEdit, m_periodUnitLabel}));
    modeLayout->addLayout(Row({m_anticipation, m_attenuator}));

    m_correctionsGroup =
        MakeGroup(QStringLiteral("group1047"), QStringLiteral("group-corrections"));
    m_multiplierBox = MakeCheckBox(QString(), QStringLiteral("check1048"));
    m_multiplierEdit = MakeEdit(QStringLiteral("edit1050"), false);
    m_offsetBox = MakeCheckBox(QString(), QStringLiteral("check1049"));
    m_offsetEdit = MakeEdit(QStringLiteral("edit1051"), false);
    m_offsetUnitLabel = MakeLabel(QString(), QStringLiteral("label1118"));
    auto* info = new QLabel;
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    m_correctionsPrompt = MakeLabel(QString());
    m_equation = MakeLabel(QString());
    auto* correctionsLayout = new QVBoxLayout(m_correctionsGroup);
    correctionsLayout->addWidget(m_correctionsPrompt);
    auto* values = new QGridLayout;
    values->addWidget(m_multiplierBox, 0, 0);
    values->addWidget(m_multiplierEdit, 0, 1);
    values->addWidget(m_offsetBox, 1, 0);
    values->addWidget(m_offsetEdit, 1, 1);
    values->addWidget(m_offsetUnitLabel, 1, 2);
    values->setColumnStretch(3, 1);
    correctionsLayout->addLayout(values);
    correctionsLayout->addLayout(Row({info, m_equation}));

    m_triggerGroup = MakeGroup(QStringLiteral("group1052"), QStringLiteral("group-trigger"));
    m_triggerLevelEdit = MakeEdit(QStringLiteral("edit1054"), false);
    m_defaultButton = new QPushButton;
    m_defaultButton->setObjectName(QStringLiteral("button1056"));
    // Enter in an edit runs that edit's check; it must not press this button as well.
    m_defaultButton->setAutoDefault(false);
    m_externalTrigger = MakeCheckBox(QString(), QStringLiteral("check1053"));
    m_externalTrigger->setEnabled(false);
    m_triggerPrompt = MakeLabel(QString());
    m_triggerLevelLabel = MakeLabel(QString());
    auto* triggerLayout = new QVBoxLayout(m_triggerGroup);
    triggerLayout->addWidget(m_triggerPrompt);
    triggerLayout->addLayout(Row({m_triggerLevelLabel, m_triggerLevelEdit,
                                  MakeLabel(QStringLiteral("%")), m_defaultButton}));
    triggerLayout->addLayout(Row({m_externalTrigger}));

    for (CColoredGroupBox* group :
         {m_wavelengthGroup, m_rangeGroup, m_modeGroup, m_correctionsGroup, m_triggerGroup})
        column->addWidget(group);
    column->addStretch(1);

    // A smaller pane scrolls, in the same steps as the Set Display pages; the page's full
    // extent is set with the texts (RetranslateUi).
    m_scroll = new CPageScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageScroll"));
    m_scroll->setWidget(m_content);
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

void CTabSetMeasure::RetranslateUi() {
    m_wavelengthGroup->SetTitle(tr("Wavelength"));
    m_rangeGroup->SetTitle(tr("Range"));
    m_rangePrompt->setText(tr("Choose a range from the list or select \"Auto\":"));
    m_modeGroup->SetTitle(tr("Measure Mode"));
    m_modePrompt->setText(tr("Choose your measurement mode:"));
    m_movingAverageLabel->setText(tr("Set Moving Average"));
    m_anticipation->setText(tr("Anticipation"));
    m_attenuator->setText(tr("Attenuator"));
    m_correctionsGroup->SetTitle(tr("Corrections"));
    m_correctionsPrompt->setText(tr("Apply a multiplier and/or an offset to your measure:"));
    m_multiplierBox->setText(tr("Multiplier:"));
    m_offsetBox->setText(tr("Offset:"));
    m_equation->setText(tr("The equation used is: Result = (Value * Multiplier) + Offset"));
    m_triggerGroup->SetTitle(tr("Trigger Level"));
    m_triggerPrompt->setText(tr("Adjust the trigger level in 0.1% steps, from 0.1% to 99.9 %"));
    m_triggerLevelLabel->setText(tr("Trigger Level:"));
    m_defaultButton->setText(tr("Default"));
    m_externalTrigger->setText(tr("External Trigger"));

    // The words that come with the measurement settings' state.
    const MeasureControls& controls = m_settings.State().controls;
    m_periodUnitLabel->setText(ShownMeasureText(controls.periodUnit));
    m_offsetUnitLabel->setText(ShownMeasureText(controls.offsetUnit));
    ShowListTexts();
    FitContent();
}

void CTabSetMeasure::FitContent() {
    // The page's full extent is what its content needs with the texts it shows now; a
    // smaller pane scrolls.
    m_content->setMinimumSize(0, 0);
    m_content->setMinimumSize(m_content->sizeHint());
}

void CTabSetMeasure::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CColoredDialog::changeEvent(event);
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
    FitContent();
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
            m_modeList->addItem(QString(), entry.mode);
        // What cannot be chosen is shown greyed, with the reason, rather than refused after.
        if (auto* items = qobject_cast<QStandardItemModel*>(m_modeList->model())) {
            for (int i = 0; i < items->rowCount(); ++i) {
                if (!MeasurementSettings::ModeUnavailableReason(m_modeList->itemData(i).toInt())
                         .isEmpty())
                    items->item(i)->setEnabled(false);
            }
        }
    }
    // A mode the list does not hold leaves it without a selection.
    m_modeList->setCurrentIndex(m_modeList->findData(state.mode));

    bool sameRanges = m_rangeList->count() == state.ranges.size();
    for (int i = 0; sameRanges && i < state.ranges.size(); ++i)
        sameRanges = m_rangeList->itemText(i) == ShownMeasureText(state.ranges[i]);
    if (!sameRanges) {
        m_rangeList->clear();
        for (const QString& range : state.ranges)
            m_rangeList->addItem(range);
    }
    m_rangeList->setCurrentIndex(state.rangePosition < state.ranges.size() ? state.rangePosition
                                                                           : -1);
    ShowListTexts();
}

void CTabSetMeasure::ShowListTexts() {
    const MeasurementState& state = m_settings.State();
    for (int i = 0; i < m_modeList->count(); ++i) {
        const int mode = m_modeList->itemData(i).toInt();
        for (const ModeListEntry& entry : state.modes) {
            if (entry.mode == mode)
                m_modeList->setItemText(i, ShownMeasureText(entry.text));
        }
        const QString reason = MeasurementSettings::ModeUnavailableReason(mode);
        m_modeList->setItemData(i, reason.isEmpty() ? QVariant() : QVariant(reason),
                                Qt::ToolTipRole);
    }
    for (int i = 0; i < m_rangeList->count() && i < state.ranges.size(); ++i)
        m_rangeList->setItemText(i, ShownMeasureText(state.ranges[i]));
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
    m_periodUnitLabel->setText(ShownMeasureText(controls.periodUnit));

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
    m_offsetUnitLabel->setText(ShownMeasureText(controls.offsetUnit));

    m_triggerLevelEdit->setEnabled(controls.triggerLevel);
    m_defaultButton->setEnabled(controls.triggerLevel);
    ShowEntry(m_triggerLevelEdit, GeneralText(state.triggerLevel));
    m_externalTrigger->setChecked(state.externalTrigger);
    m_externalTrigger->setEnabled(controls.externalTrigger);
}
