// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_file_request.h"

#include <QCoreApplication>

#include "settings_host.h"

SaveFileRequest AcquisitionFileRequest() {
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("acq");
    request.initialName = QStringLiteral("*.acq");
    // The dialog shows the filters' names; the patterns stay as they are.
    request.filter = QCoreApplication::translate("AcquisitionFileRequest", "Acq Files (*.ACQ)") +
                     QStringLiteral(";;") +
                     QCoreApplication::translate("AcquisitionFileRequest", "All Files (*.*)");
    return request;
}

void ChooseAcquisitionFile(CSettingsHost& host) {
    const QString path = host.Prompt().AskSaveFileName(AcquisitionFileRequest());
    if (!path.isEmpty())
        host.SetFileName(path);
}
