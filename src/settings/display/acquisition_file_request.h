// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_prompt.h"

class CSettingsHost;

// The save-file dialog behind the "..." button of the statistics and acquisition pages:
// default extension "acq", initial name "*.acq", acquisition files or all files; the dialog
// confirms overwriting an existing file.
SaveFileRequest AcquisitionFileRequest();

// Asks for the file and hands a chosen path to the host's SetFileName, so that all four
// pages and the recorder get the same name. A cancelled dialog changes nothing.
void ChooseAcquisitionFile(CSettingsHost& host);
