// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "set_display_page.h"

class QCheckBox;
class QLabel;
class CColoredGroupBox;

// Set Display page of the Needle display: digit choice, and whether the needle dial marks
// the minimum and the maximum seen.
class CTabSetDisplayNeedle final : public CSetDisplayPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1134;
    static constexpr int kGroupId = 1135;
    static constexpr int kShowMinimumId = 1123;
    static constexpr int kShowMaximumId = 1114;

    explicit CTabSetDisplayNeedle(CSettingsHost* host, QWidget* parent = nullptr);

    bool ShowsMinimum() const;
    bool ShowsMaximum() const;

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QCheckBox* m_showMinimum = nullptr;
    QCheckBox* m_showMaximum = nullptr;
    CColoredGroupBox* m_group = nullptr;
    QLabel* m_minimumLabel = nullptr;
    QLabel* m_maximumLabel = nullptr;
};
