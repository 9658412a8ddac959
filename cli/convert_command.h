// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include "cli_options.h"

// convert: an acquisition file (.acq) turned into CSV (ConvertAcquisitionToCsv), read and
// written as it goes, in fixed memory. With --spreadsheet the numbers carry the system
// locale's decimal separator (and fields a ';' where that is a comma).
//
// To a file (-o): written beside it under a temporary name and renamed when complete
// (QSaveFile), so that a failure leaves no CSV behind, nor harms one that was there; a file
// that exists is replaced only with --force, and never the acquisition file itself. `out`
// then gets "file: PATH" and "samples: N". Without -o the CSV goes to `out`; a failure then
// ends it with a comment row saying it is incomplete.
//
// Exit codes: kExitUsage for a file that cannot be read or is not an acquisition file (the
// message names the line), for an existing output without --force and for the input as its
// own output; kExitRecordFailed when the CSV file cannot be created or written;
// kExitOutputFailed when standard output cannot be written.
int RunConvert(const CliOptions& options, std::FILE* out, std::FILE* err);
