// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message_toggle.h"
#include "page_controls.h"
#include "set_display_page.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

// What the two statistics pages share: the run boxes Continuous, Fixed and "Save statistics
// to the acquisition file:", the file name with its "..." dialog, and the synchronisation
// flag for the duration they share with an acquisition page. The pages add the duration
// entries themselves. Below them, "Write a PDF report beside the acquisition file": the
// settings file has no field for it (its layout is fixed), so it is kept in the program's
// settings, each page under its own key, and a settings file leaves it as it is.
class CStatisticsSettingsPage : public CSetDisplayPage {
    Q_OBJECT
public:
    static constexpr int kSaveStatisticsId = 1115;
    static constexpr int kFileNameId = 1125;
    static constexpr int kBrowseId = 1086;
    static constexpr int kWritePdfReportId = 1300;

    bool IsContinuousChecked() const;
    bool IsFixedChecked() const;
    bool IsSaveStatisticsChecked() const;
    // A run linked to an acquisition writes a PDF report beside its file when it ends.
    bool IsWritePdfReportChecked() const;
    // Sets the box without keeping it in the program's settings (a user's click keeps it).
    void SetWritePdfReport(bool on);
    // A run restarts at each bound unless "Fixed" is checked.
    bool IsContinuousRun() const { return !IsFixedChecked(); }

    QString FileNameText() const;
    // The application writes the one file name of the statistics and acquisition pages here.
    void SetFileNameText(const QString& path);
    // A running statistics run keeps the save setting it started with.
    void SetSaveStatisticsEnabled(bool enabled);

    // Set while the application writes the shared duration into the page, so that the page
    // does not hand it straight back.
    bool IsSynchronisationSuppressed() const { return m_synchronisationSuppressed; }

protected:
    // `pdfReportKey`: where the program's settings keep the PDF report box of this page.
    CStatisticsSettingsPage(CSettingsHost* host, int digitsGroupId, int groupId, int continuousId,
                            int fixedId, const QString& pdfReportKey, QWidget* parent);

    QWidget* Group() const;
    // Filled by the page with its duration entries and their labels.
    QHBoxLayout* DurationRow() const { return m_durationRow; }
    // One toggle for the duration entries a page checks itself; CDurationEntries keeps its
    // own for its four.
    MessageToggle& DurationToggle() { return m_durationToggle; }

    void changeEvent(QEvent* event) override;

    // The boxes set directly, as the defaults and a settings file do: no box logic runs.
    void SetContinuousAndFixed(bool continuous, bool fixed);
    void SetSaveStatistics(bool save);

    // Suppresses synchronisation for its lifetime.
    class SynchronisationSuppressor {
    public:
        explicit SynchronisationSuppressor(CStatisticsSettingsPage& page)
            : m_page(page), m_previous(page.m_synchronisationSuppressed) {
            m_page.m_synchronisationSuppressed = true;
        }
        ~SynchronisationSuppressor() { m_page.m_synchronisationSuppressed = m_previous; }
        SynchronisationSuppressor(const SynchronisationSuppressor&) = delete;
        SynchronisationSuppressor& operator=(const SynchronisationSuppressor&) = delete;

    private:
        CStatisticsSettingsPage& m_page;
        bool m_previous;
    };

private:
    void RetranslateUi();
    void OnContinuousClicked(bool checked);
    void OnFixedClicked(bool checked);
    void OnSaveStatisticsClicked(bool checked);
    void ChooseFileName();

    CColoredGroupBox* m_group = nullptr;
    QLabel* m_durationLabel = nullptr;
    QLabel* m_continuousLabel = nullptr;
    QLabel* m_fixedLabel = nullptr;
    QLabel* m_durationPrompt = nullptr;
    QLabel* m_saveStatisticsLabel = nullptr;
    QLabel* m_writePdfReportLabel = nullptr;
    FileNameRow m_fileRow{};
    QHBoxLayout* m_durationRow = nullptr;
    QCheckBox* m_continuous = nullptr;
    QCheckBox* m_fixed = nullptr;
    QCheckBox* m_saveStatistics = nullptr;
    QLineEdit* m_fileName = nullptr;
    QCheckBox* m_writePdfReport = nullptr;
    QString m_pdfReportKey;
    MessageToggle m_durationToggle;
    bool m_synchronisationSuppressed = false;
};
