// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMimeData;

// The acquisition file a drag onto the window carries: the first local file whose name ends
// in ".acq" (in any case); empty when there is none, and the window then refuses the drop.
QString AcquisitionPathOfDrop(const QMimeData* data);
