// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_file_request.h"

#include "settings_host.h"

SaveFileRequest AcquisitionFileRequest() {
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("acq");
    request.initialName = QStringLiteral("*.acq");
    request.filter = QStringLiteral("Acq Files (*.ACQ);;All Files (*.*)");
    return request;
}

void ChooseAcquisitionFile(CSettingsHost& host) {
    const QString path = host.Prompt().AskSaveFileName(AcquisitionFileRequest());
    if (!path.isEmpty())
        host.SetFileName(path);
}
