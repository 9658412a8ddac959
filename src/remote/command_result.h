// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What one step of a command came to: no error (code 0), or the SCPI error to queue with
// the program's own reason.
struct CommandResult {
    int code = 0;
    QString reason;
};
