// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include "colored_dialog.h"
#include "measure_entry.h"
#include "measurement_settings.h"

class CColoredGroupBox;
class MeasurementSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class UserPrompt;
struct CSettingsRecord;

// The "Set Measure" tab: where the user sets how the connected monitor measures (wavelength,
// range, measure mode, corrections, trigger). The page shows the measurement settings and
// asks them for every change the user makes; what they accept is sent at once, what they
// refuse is said (for the entries: every second time in a row, see RefusalToggle) and the
// page shows again what they hold. The page keeps nothing of its own: a box can never
// disagree with the monitor. While nothing is connected nothing is sent and no message is
// shown.
//
// Controls carry their dialog ids as object names ("edit1038", "combo1044", ...), which is
// how the settings file's description and the tests name them.
class CTabSetMeasure : public CColoredDialog {
    Q_OBJECT
public:
    static inline const QColor kGroupCaptionColor{0, 79, 121};
    static inline const QColor kGroupBackgroundColor{222, 226, 232};

    CTabSetMeasure(MeasurementSettings& settings, UserPrompt& prompt, QWidget* parent = nullptr);

    // Shows what the measurement settings hold (they call it on every change). An entry the
    // user is typing into keeps what was typed until it is checked.
    void Show();

    // Fields 4 to 15 of the settings record.
    void CaptureSettings(CSettingsRecord& record) const;
    // Applies the record through the measurement settings, in the record's order; a value
    // they refuse is said and left as it was.
    void ApplySettings(const CSettingsRecord& record);

    // Label 1104; the language step passes the text of the chosen language.
    void SetWavelengthLabelText(const QString& text);

    // Appended to each range name ("W", "J", "dBm" or empty).
    QString UnitSuffix() const;
    // The wavelength as the edit shows it (the acquisition report quotes it).
    QString WavelengthText() const;

protected:
    // A language change sets every text again; values, selections and typed text stay.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The page lives in a tab: Escape, or anything else that would end a dialog, must not
    // hide it.
    void reject() override {}

private:
    enum class Messages { Shown, Silent };

    // Construction (tab_set_measure.cpp).
    void BuildControls();
    CColoredGroupBox* MakeGroup(const QString& id, const QString& icon);
    void WatchEntry(QLineEdit* edit);
    // Every text of the page in the language in use, but label 1104 (the language file's).
    void RetranslateUi();
    void FitContent();
    void ShowLists();
    // The mode entries' texts and the reasons of the modes that cannot be chosen, and the
    // range entries' texts, set in place: items, their data and the selection stay.
    void ShowListTexts();

    // What the user does (tab_set_measure_entries.cpp).
    void CheckEntry(QObject* edit);
    void CheckWavelength(Messages messages);
    void CheckMultiplier();
    void CheckOffset();
    void CheckTriggerLevel(float percent);
    // A refused entry: the message when its toggle says so, and the value held shown again.
    void TellRefusal(RefusalToggle& toggle, const SettingOutcome& outcome, QLineEdit* edit,
                     Messages messages);
    // A refused list choice or switch: its reason said (while connected), the state shown.
    void TellOutcome(const SettingOutcome& outcome);
    void OnRangeSelected(int position);
    void OnModeSelected(int position);
    void OnMultiplierClicked();
    void OnOffsetClicked();
    void OnDefaultClicked();
    void OnAnticipationClicked();
    void OnAttenuatorClicked();
    void OnExternalTriggerClicked();

    MeasurementSettings& m_settings;
    UserPrompt& m_prompt;
    RefusalToggle m_wavelengthToggle;
    RefusalToggle m_multiplierToggle;
    RefusalToggle m_offsetToggle;
    RefusalToggle m_triggerLevelToggle;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    CColoredGroupBox* m_wavelengthGroup = nullptr;  // 1035
    CColoredGroupBox* m_rangeGroup = nullptr;       // 1041
    CColoredGroupBox* m_modeGroup = nullptr;        // 1043
    CColoredGroupBox* m_correctionsGroup = nullptr; // 1047
    CColoredGroupBox* m_triggerGroup = nullptr;     // 1052
    QLabel* m_rangePrompt = nullptr;
    QLabel* m_modePrompt = nullptr;
    QLabel* m_correctionsPrompt = nullptr;
    QLabel* m_equation = nullptr;
    QLabel* m_triggerPrompt = nullptr;
    QLabel* m_triggerLevelLabel = nullptr;
    QLabel* m_wavelengthLabel = nullptr;      // 1104
    QLineEdit* m_wavelengthEdit = nullptr;    // 1038
    QComboBox* m_rangeList = nullptr;         // 1042
    QComboBox* m_modeList = nullptr;          // 1044
    QLabel* m_movingAverageLabel = nullptr;   // 1117
    QLineEdit* m_movingAverageEdit = nullptr; // 1039
    QLabel* m_periodUnitLabel = nullptr;      // 1062
    QCheckBox* m_anticipation = nullptr;      // 1045
    QCheckBox* m_attenuator = nullptr;        // 1046
    QCheckBox* m_multiplierBox = nullptr;     // 1048
    QLineEdit* m_multiplierEdit = nullptr;    // 1050
    QCheckBox* m_offsetBox = nullptr;         // 1049
    QLineEdit* m_offsetEdit = nullptr;        // 1051
    QLabel* m_offsetUnitLabel = nullptr;      // 1118
    QLineEdit* m_triggerLevelEdit = nullptr;  // 1054
    QPushButton* m_defaultButton = nullptr;   // 1056
    QCheckBox* m_externalTrigger = nullptr;   // 1053
};
