#pragma once

#include <QColor>
#include <QString>

#include "colored_dialog.h"
#include "measure_entry.h"

class CColoredGroupBox;
class CMonitor;
class CSettingsHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
struct CSettingsRecord;
struct TriggerControls;

// The "Set Measure" tab: where the user sets how the connected monitor measures (wavelength,
// range, measure mode, corrections, trigger). Every accepted change goes to the monitor at
// once; the page keeps nothing pending and has no OK button. While the page is not
// connected nothing is sent and no message is shown.
//
// Controls carry their dialog ids as object names ("edit1038", "combo1044", ...), which is
// how the settings file's description and the tests name them.
class CTabSetMeasure : public CColoredDialog {
    Q_OBJECT
public:
    static constexpr float kMultiplierMinimum = 0.0002f;
    static constexpr float kMultiplierMaximum = 5000.0f;
    static constexpr float kOffsetMinimum = -10000.0f;
    static constexpr float kOffsetMaximum = 10000.0f;
    static constexpr float kTriggerLevelMinimum = 0.1f;
    static constexpr float kTriggerLevelMaximum = 99.9f;
    static constexpr float kDefaultTriggerLevel = 2.0f;
    static inline const QColor kGroupCaptionColor{0, 79, 121};
    static inline const QColor kGroupBackgroundColor{222, 226, 232};

    explicit CTabSetMeasure(CSettingsHost* host, QWidget* parent = nullptr);

    // Set by the application once the monitor's status has been read (before the page is
    // rebuilt from it, so the rebuild sends the state it shows), cleared by OnDisconnected.
    void SetConnected(bool connected) { m_connected = connected; }
    bool IsConnected() const { return m_connected; }

    // Rebuilds the page from `monitor` (the application's monitor): after a connection, after
    // the status has been read again following a mode change, and for the default settings.
    void InitFromMonitor(CMonitor& monitor);
    // The application's disconnection step: wavelength 0, range list emptied, mode controls
    // cleared, corrections reset, connected flag cleared.
    void OnDisconnected();
    // Empties the mode list; disables (and unchecks) the mode-dependent switches.
    void ClearModeControls();
    // Multiplier 1, offset 0, both switched off (nothing is sent).
    void ResetCorrections();
    // Selects a range-list position without sending anything (the monitor was told by
    // someone else: turbo fixing the range, or giving auto range back).
    void ShowRangePosition(int position);
    // The part of a measure-mode change that installs the tabs and switches the monitor.
    void PrepareModeChange(int mode);

    // Fields 4 to 15 of the settings record.
    void CaptureSettings(CSettingsRecord& record) const;
    void ApplySettings(const CSettingsRecord& record);

    // Label 1104; the language step passes the text of the chosen language.
    void SetWavelengthLabelText(const QString& text);

    // Appended to each range name ("W", "J", "dBm" or empty).
    QString UnitSuffix() const { return m_unitSuffix; }
    // The wavelength as the edit shows it (the acquisition report quotes it).
    QString WavelengthText() const;

protected:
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
    CColoredGroupBox* MakeGroup(const QString& id, const QString& title, const QString& icon);
    void WatchEntry(QLineEdit* edit);

    // The data-bound edits (1039, 1050, 1051, 1054) from the fields.
    void RefreshControls();
    void ClearMovingAverage();

    // Lists and modes (tab_set_measure_modes.cpp).
    void BuildModeList(CMonitor& monitor);
    void BuildRangeList(CMonitor& monitor);
    void ApplyTriggerControls(CMonitor& monitor, const TriggerControls& controls);
    void SetUnit(CMonitor& monitor, const QString& suffix);
    void OnRangeSelected(int position);
    void OnModeSelected(int position);

    // Checked entries, corrections and switches (tab_set_measure_entries.cpp).
    void CheckWavelength(CMonitor& monitor, Messages messages);
    void CheckMultiplier(CMonitor& monitor);
    void CheckOffset(CMonitor& monitor);
    void CheckTriggerLevel(CMonitor& monitor);
    // The message rule of a refused entry: shows `message` when the toggle says so.
    void TellRefusal(RefusalToggle& toggle, const QString& message, Messages messages);
    void CheckEntry(QObject* edit);
    void OnMultiplierClicked();
    void OnOffsetClicked();
    void OnDefaultClicked();
    void OnAnticipationClicked();
    void OnAttenuatorClicked();
    void OnExternalTriggerClicked();

    CSettingsHost* m_host;
    bool m_connected = false;
    int m_wavelength = 0;
    int m_wavelengthMinimum = 0;
    int m_wavelengthMaximum = 0;
    bool m_multiplierOn = false;
    bool m_offsetOn = false;
    float m_multiplier = 1.0f;
    float m_offset = 0.0f;
    float m_triggerLevel = kDefaultTriggerLevel;
    bool m_triggerDefaultRequested = false;
    int m_movingAveragePeriod = 0; // shown, never editable: always 0
    QString m_unitSuffix;
    RefusalToggle m_wavelengthToggle;
    RefusalToggle m_multiplierToggle;
    RefusalToggle m_offsetToggle;
    RefusalToggle m_triggerLevelToggle;

    QScrollArea* m_scroll = nullptr;
    CColoredGroupBox* m_wavelengthGroup = nullptr; // 1035
    QLabel* m_wavelengthLabel = nullptr;           // 1104
    QLineEdit* m_wavelengthEdit = nullptr;         // 1038
    QComboBox* m_rangeList = nullptr;              // 1042
    QComboBox* m_modeList = nullptr;               // 1044
    QLabel* m_movingAverageLabel = nullptr;        // 1117
    QLineEdit* m_movingAverageEdit = nullptr;      // 1039
    QLabel* m_periodUnitLabel = nullptr;           // 1062
    QCheckBox* m_anticipation = nullptr;           // 1045
    QCheckBox* m_attenuator = nullptr;             // 1046
    QCheckBox* m_multiplierBox = nullptr;          // 1048
    QLineEdit* m_multiplierEdit = nullptr;         // 1050
    QCheckBox* m_offsetBox = nullptr;              // 1049
    QLineEdit* m_offsetEdit = nullptr;             // 1051
    QLabel* m_offsetUnitLabel = nullptr;           // 1118
    QLineEdit* m_triggerLevelEdit = nullptr;       // 1054
    QPushButton* m_defaultButton = nullptr;        // 1056
    QCheckBox* m_externalTrigger = nullptr;        // 1053
};
