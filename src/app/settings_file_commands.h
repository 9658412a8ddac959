// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

class CMainFrame;
class CSetDisplayPage;
class CSettingsRouting;
class MeasurementSettings;
class MonitorSession;
class UserPrompt;
struct CSettingsRecord;

// The settings file commands of the ribbon: Save Settings (32828), Load Settings (32829) and
// Default Settings (32850). The measure settings go through the measurement settings, the
// display and run settings through their pages.
class CSettingsFileCommands {
public:
    static inline const QString kOtherMonitor = QStringLiteral(QT_TRANSLATE_NOOP(
        "CSettingsFileCommands",
        "The monitor type is not the same, you can not load settings from a different "
        "monitor. Please choose an application settings file that matches your monitor"));
    static inline const QString kOtherHead = QStringLiteral(QT_TRANSLATE_NOOP(
        "CSettingsFileCommands",
        "The head type is not the same, you can not load settings from a different head. "
        "Please choose an application settings file that matches your head"));
    // Default Settings undo what the user set: asked first.
    static inline const QString kConfirmDefaults = QStringLiteral(QT_TRANSLATE_NOOP(
        "CSettingsFileCommands",
        "Set the monitor and every page back to their default settings? What is set now is "
        "lost unless you save it first with Save Settings."));
    static inline const QString kSettingsBusy = QStringLiteral(QT_TRANSLATE_NOOP(
        "CSettingsFileCommands",
        "Settings cannot be loaded or reset while an acquisition or a statistics run is in "
        "progress: the unit of its file would no longer match its lines. Stop it first."));
    static inline const QString kSettingsDamaged = QStringLiteral(QT_TRANSLATE_NOOP(
        "CSettingsFileCommands",
        "The settings file \"%1\" is damaged or incomplete (%2). Nothing was changed."));
    static inline const QString kSettingsUnreadable = QStringLiteral(
        QT_TRANSLATE_NOOP("CSettingsFileCommands",
                          "The settings file \"%1\" cannot be read (%2). Nothing was changed."));
    static inline const QString kReplaceDanglingLink = QStringLiteral(
        QT_TRANSLATE_NOOP("CSettingsFileCommands",
                          "\"%1\" is a link to \"%2\", which does not exist. Replace the link with "
                          "the settings file?"));
    static inline const QString kSettingsNotSaved = QStringLiteral(QT_TRANSLATE_NOOP(
        "CSettingsFileCommands",
        "The settings could not be saved to \"%1\" (%2). Any earlier file of that name is "
        "unchanged."));

    CSettingsFileCommands(CMainFrame& frame, UserPrompt& prompt, MonitorSession& session,
                          MeasurementSettings& measurement, CSettingsRouting& routing);

    void OnSaveSettings();
    void OnLoadSettings();
    void OnDefaultSettings();

private:
    // The Set Display pages in the order a settings file captures and applies them.
    std::vector<CSetDisplayPage*> SettingsFilePages() const;
    void ApplyDisplayAndRunPages(const CSettingsRecord& record);
    // Load and Default while an acquisition or a statistics run is on: refused, and said.
    bool RefusedWhileRecording();
    // One of the texts above as the prompt is to say it (PromptText).
    QString Said(const QString& text) const;

    CMainFrame& frame_;
    UserPrompt& prompt_;
    MonitorSession& session_;
    MeasurementSettings& measurement_;
    CSettingsRouting& routing_;
};
