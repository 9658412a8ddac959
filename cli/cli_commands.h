#pragma once

#include <cstdio>

#include "cli_options.h"

// Runs one command; needs a QCoreApplication. Readings and key: value lines go to `out`,
// messages to `err`. `out` is flushed before the command returns, whatever its end.
int RunCliCommand(const CliOptions& options, std::FILE* out, std::FILE* err);
