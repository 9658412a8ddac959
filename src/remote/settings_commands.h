// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "command_result.h"
#include "scpi_parse.h"

class MeasurementSettings;
struct MeasurementState;


// One command of the measurement settings: its header in long form, what its one parameter
// does, and what its query answers. Each change goes through MeasurementSettings, so the
// limits and refusals are the window's own.
struct SettingsCommand {
    const char* header; // "SENSe:CORRection:MULTiplier"
    std::function<CommandResult(MeasurementSettings&, const ScpiParameter&)> set;
    std::function<QString(const MeasurementState&)> query;
};

// Every settings command, in no particular order: their headers are all different.
const QList<SettingsCommand>& SettingsCommands();
