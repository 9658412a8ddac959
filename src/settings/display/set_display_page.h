// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "colored_dialog.h"
#include "leave_checks.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class CColoredGroupBox;
class CPictureButton;
class CSettingsHost;
class UserPrompt;
struct CSettingsRecord;

// What the seven Set Display pages share: the "Set Number of Digits" group with its three
// pictures and "Default", the page scrolling, the checks run when an entry is left, and the
// settings-file operations every page implements.
//
// Every accepted change goes to the application at once through the host; the pages never
// talk to the monitor.
class CSetDisplayPage : public CColoredDialog {
    Q_OBJECT
public:
    // 0: the device picks the resolution for the range; 1 to 3: that many more decimals.
    static constexpr int kMaxDigits = 3;
    // Ids of the +1, +2 and +3 pictures and of "Default".
    static constexpr std::array<int, 3> kPictureIds = {1040, 1100, 1101};
    static constexpr int kDefaultButtonId = 1095;

    CSetDisplayPage(CSettingsHost* host, int digitsGroupId, QWidget* parent);
    ~CSetDisplayPage() override;

    // Stores the choice and shows it in the pictures; sends nothing. A choice outside 0 to 3
    // (a damaged settings file) counts as 0.
    void SetDigits(int choice);
    int GetDigits() const { return m_digits; }
    bool IsInitialised() const { return m_initialised; }

    virtual void ResetDefaults() = 0;
    virtual void CaptureSettings(CSettingsRecord& record) const = 0;
    virtual void ApplySettings(const CSettingsRecord& record) = 0;

protected:
    CSettingsHost& Host() const { return *m_host; }
    UserPrompt& Prompt() const;
    // The page's own group, below the digits group; its title is set by the page's
    // RetranslateUi.
    CColoredGroupBox* AddGroup(int id);
    // Runs `check` when the entry loses the focus (also by Tab) and when Enter is pressed
    // in it.
    void CheckOnLeave(QLineEdit* edit, std::function<void()> check);
    // The last step of building a page: its size now is its full extent for scrolling, and
    // the pictures are shown from here on.
    void FinishInitialisation();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A language change: each page sets its own texts again, then hands the event on to its
    // base, down to this one, which sets the digits group's texts and fits the page's extent
    // to them. Values and choices stay as they are.
    void changeEvent(QEvent* event) override;

private:
    void BuildDigitsGroup(int digitsGroupId);
    void RetranslateUi();
    // The page's full extent for scrolling: what its content needs with the texts it shows.
    void FitContent();
    // A click on a picture or "Default": the application hands the choice to every page.
    void ChooseDigits(int choice);
    void ShowPictures();

    CSettingsHost* m_host;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_groups = nullptr;
    std::array<CPictureButton*, 3> m_pictures{};
    CColoredGroupBox* m_digitsGroup = nullptr;
    QPushButton* m_defaultDigits = nullptr;
    QLabel* m_digitsNote = nullptr;
    CLeaveChecks m_leaveChecks;
    int m_digits = 0;
    bool m_initialised = false;
};
