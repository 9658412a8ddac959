// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// Picks one path out of the dragged URLs and passes over those that are not local; the suffix is
// what follows the last dot, so "run.2.ACQ" is taken and "run.acq.bak" is not.
QString AcquisitionPathOfDrop(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().compare(QLatin1String("acq"), Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}
