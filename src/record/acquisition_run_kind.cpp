// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_run_kind.h"

// Only mode 2 looks at the head category: (2, 2) gives PulseBased, (2, 0) TimeBased and (2, 1)
// None, while mode 1 is PulseBased on every head.
AcquisitionRunKind AcquisitionRunKindOf(int measureMode, int headCategory) {
    switch (measureMode) {
    case 0:
        return AcquisitionRunKind::TimeBased;
    case 1:
    case 3:
        return AcquisitionRunKind::PulseBased;
    case 2:
        if (headCategory == 2)
            return AcquisitionRunKind::PulseBased;
        if (headCategory == 0)
            return AcquisitionRunKind::TimeBased;
        return AcquisitionRunKind::None;
    default:
        return AcquisitionRunKind::None;
    }
}
