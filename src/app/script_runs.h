// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "instrument_runs.h"
#include "settings_record.h"

class CPC_LUMETRAApp;

// What a script does with the link, the statistics and acquisitions, done by the window's
// own commands and pages: SYSTem:CONNect is the ribbon's Auto-Connect, a statistics run the
// Statistics page's button, an acquisition the Set Acquisition page and its button. The
// window shows all of it. What the window would say in a box becomes the request's error.
class CScriptRuns : public InstrumentRuns {
public:
    explicit CScriptRuns(CPC_LUMETRAApp& app) : app_(app) {}

    bool IsMonitorConnected() const override;
    CommandResult ConnectMonitor() override;
    CommandResult DisconnectMonitor() override;

    CommandResult StartStatistics() override;
    CommandResult StopStatistics() override;
    QString StatisticsText() const override;

    CommandResult SetAcquisitionFile(const QString& path) override;
    std::optional<QString> AcquisitionFile() const override;
    CommandResult SetAcquisitionRate(int count, std::optional<RateUnit> unit) override;
    std::optional<Rate> AcquisitionRate() const override;
    CommandResult SetAcquisitionDuration(std::int64_t amount) override;
    std::optional<std::int64_t> AcquisitionDuration() const override;
    CommandResult StartAcquisition() override;
    CommandResult StopAcquisition() override;
    AcquisitionStatus AcquisitionState() const override;

private:
    // Whether the present mode records pulse by pulse (the energy page), by time (the power
    // page); none when it records nothing or no monitor is connected.
    std::optional<bool> PulseBased() const;
    // The Set Acquisition page of the present mode with its settings; none as above.
    struct PageSettings {
        bool pulseBased = false;
        CSettingsRecord record;
    };
    std::optional<PageSettings> PresentPage() const;
    // The page of the present mode with `change` made to its settings, as a settings file
    // would set them: the page's own checks run; what they say refuses the change, and the
    // page is left as it was.
    CommandResult ChangePage(const std::function<CommandResult(bool pulseBased,
                                                               CSettingsRecord& record)>& change);

    CPC_LUMETRAApp& app_;
};
