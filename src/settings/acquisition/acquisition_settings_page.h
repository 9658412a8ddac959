// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QScopedValueRollback>

#include "colored_dialog.h"
#include "leave_checks.h"
#include "page_controls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class CSettingsHost;
class UserPrompt;
struct CSettingsRecord;

// What the two pages of the "Set Acquisition" tab share: the one group "Acquisition" with
// its introduction, the file name with its "..." dialog and the "Time Stamp:" box, the page
// scrolling (every step a tenth of what does not fit), the checks of the entries and the
// flag that keeps a page from handing back what the application writes into it.
//
// The values live in the controls; a page keeps no other copy.
class CAcquisitionSettingsPage : public CColoredDialog {
    Q_OBJECT
public:
    static constexpr int kBrowseId = 1086;

    ~CAcquisitionSettingsPage() override;

    QString FileNameText() const;
    // The application writes the one file name of the statistics and acquisition pages here.
    void SetFileNameText(const QString& path);
    bool IsTimeStampChecked() const;

    // Set while the application writes a shared value (the duration, the pulse count) into
    // the page, so that the page does not hand it straight back.
    bool IsSynchronisationSuppressed() const { return m_synchronisationSuppressed; }

    virtual void ResetDefaults() = 0;
    virtual void CaptureSettings(CSettingsRecord& record) const = 0;
    virtual void ApplySettings(const CSettingsRecord& record) = 0;

protected:
    CAcquisitionSettingsPage(CSettingsHost* host, int groupId, int fileNameId, int timeStampId,
                             QWidget* parent);

    CSettingsHost& Host() const { return *m_host; }
    UserPrompt& Prompt() const;
    QWidget* Group() const;
    // The page's own rows, between the introduction and the file name.
    QVBoxLayout* ParameterRows() const { return m_parameterRows; }

    void SetTimeStamp(bool on);

    // Runs `check` on every change of the entry's text, the program's own changes included.
    // A check that corrects the text does not run again for its own correction.
    void CheckOnChange(QLineEdit* edit, std::function<void()> check);
    // Writes the text and runs the entry's change check once, even when the text is the one
    // the entry already shows.
    void SetCheckedText(QLineEdit* edit, const QString& text);
    // Runs the entry's change check as a change of its text would.
    void RunChangeCheck(QLineEdit* edit);
    // Runs `check` when the entry loses the focus (also by Tab) and when Enter is pressed in
    // it.
    void CheckOnLeave(QLineEdit* edit, std::function<void()> check);

    // Suppresses synchronisation as long as the returned object lives.
    [[nodiscard]] QScopedValueRollback<bool> SuppressSynchronisation() {
        return QScopedValueRollback<bool>(m_synchronisationSuppressed, true);
    }

    // The last step of building a page: its size now is its full extent for scrolling.
    void FinishInitialisation();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A language change: each page sets its own texts again, then hands the event on to this
    // base, which sets the group's texts and fits the page's extent to them. Values, the
    // checked boxes and typed text stay as they are.
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // The page's full extent for scrolling: what its content needs with the texts it shows.
    void FitContent();

    CSettingsHost* m_host;
    QWidget* m_content = nullptr;
    CColoredGroupBox* m_group = nullptr;
    QLabel* m_introduction = nullptr;
    QLabel* m_timeStampLabel = nullptr;
    FileNameRow m_fileRow{};
    bool m_initialised = false;
    QVBoxLayout* m_parameterRows = nullptr;
    QLineEdit* m_fileName = nullptr;
    QCheckBox* m_timeStamp = nullptr;
    std::vector<std::pair<QLineEdit*, std::function<void()>>> m_changeChecks;
    CLeaveChecks m_leaveChecks;
    bool m_checking = false;
    bool m_synchronisationSuppressed = false;
};
