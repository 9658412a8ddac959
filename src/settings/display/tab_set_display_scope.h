// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_entry.h"
#include "set_display_page.h"

class QCheckBox;
class QLabel;
class CColoredGroupBox;

// Set Display page of the Scope display: digit choice, the time span of the X axis and
// whether the scope shows its statistics.
class CTabSetDisplayScope final : public CSetDisplayPage {
    Q_OBJECT
public:
    static constexpr int kDigitsGroupId = 1136;
    static constexpr int kGroupId = 1137;
    static constexpr int kSpanId = 1124;
    static constexpr int kShowStatisticsId = 1113;
    static constexpr int kMinSpan = 5;
    static constexpr int kMaxSpan = 3000000;
    static constexpr int kDefaultSpan = 60;

    explicit CTabSetDisplayScope(CSettingsHost* host, QWidget* parent = nullptr);

    // The last accepted span in seconds.
    int SpanSeconds() const { return m_span.Current(); }
    bool ShowsStatistics() const;

    void ResetDefaults() override;
    void CaptureSettings(CSettingsRecord& record) const override;
    void ApplySettings(const CSettingsRecord& record) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void CheckSpan();

    CCheckedEntry m_span;
    QCheckBox* m_showStatistics = nullptr;
    CColoredGroupBox* m_group = nullptr;
    QLabel* m_spanLabel = nullptr;
    QLabel* m_spanUnit = nullptr;
    QLabel* m_yAxisLabel = nullptr;
    QLabel* m_yAxisValue = nullptr;
    QLabel* m_statsLabel = nullptr;
};
