// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xgroup_box.h"

// The group box of the settings pages. Alt and Tab pressed inside it are also handed to the
// parent page, so the page's mnemonics and focus order keep working from inside a group.
class CColoredGroupBox : public CXGroupBox {
    Q_OBJECT
public:
    using CXGroupBox::CXGroupBox;

protected:
    bool event(QEvent* event) override;
};
