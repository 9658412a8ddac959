// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <utility>
#include <vector>

#include <QString>

#include "colored_dialog.h"
#include "lumetra_identity.h"

class CLanguageManager;
class CUpdateCheck;
class CUpdateDlg;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class UserPrompt;
struct UpdateOutcome;

// The About box: the program's version, what is known of the monitor and its head, the
// service contact, the licences of the program and of the parts it carries (with their
// notices behind "Licence texts"), and the "Update" button that asks the maker's server for a newer
// version. The check runs in the background: the box stays responsive, the button is
// disabled until the answer, and closing the box cancels the check.
class CAboutDlg : public CColoredDialog {
    Q_OBJECT
public:
    static constexpr int kFirstValueId = 1163;
    static constexpr int kValueCount = 11;
    static inline const QString kNotConnected = QStringLiteral("not connected");
    static inline const QString kVersionText =
        QStringLiteral("PC-LUMETRA, Version ") + QLatin1String(lumetra_identity::kDisplayVersion);
    // The values in control order: firmware, model name, head name, serial number, range
    // minimum and maximum, multiplier, offset, wavelength, mode, trigger level.
    using Values = std::array<QString, kValueCount>;
    static Values NotConnectedValues();

    CAboutDlg(const Values& values, const CLanguageManager& languages, UserPrompt& prompt,
              QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // New values while the box is open (a disconnection: "not connected" throughout).
    void SetValues(const Values& values);
    QPushButton* UpdateButton() const { return m_update; }
    QString ValueText(int controlId) const;
    CUpdateCheck& UpdateCheck() { return *m_check; }
    // The licences line, and the notices that "Licence texts" shows and hides.
    QLabel* Licences() const { return m_licences; }
    QPushButton* LicenceTextsButton() const { return m_licenceButton; }
    QPlainTextEdit* LicenceTexts() const { return m_licenceTexts; }
    // The update dialog last shown (null before any).
    CUpdateDlg* LastUpdateDialog() const { return m_updateDialog; }

    // The Update button.
    void OnUpdate();

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnUpdateFinished(const UpdateOutcome& outcome);
    void RetranslateUi();

    const CLanguageManager& m_languages;
    UserPrompt& m_prompt;
    std::array<QLabel*, kValueCount> m_values{};
    Values m_shownValues;
    // The labels whose text is the box's own, with that text in English.
    std::vector<std::pair<QLabel*, const char*>> m_fixedTexts;
    QLabel* m_version = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_licences = nullptr;
    QPushButton* m_licenceButton = nullptr;
    QPlainTextEdit* m_licenceTexts = nullptr;
    CUpdateCheck* m_check = nullptr;
    CUpdateDlg* m_updateDialog = nullptr;
};
