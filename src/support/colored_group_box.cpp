// SPDX-License-Identifier: GPL-3.0-or-later
#include "colored_group_box.h"

#include <QCoreApplication>
#include <QKeyEvent>

bool CColoredGroupBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && parentWidget() != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Tab) {
            // Posted, not sent: the parent sees it after the group box has handled its own.
            QCoreApplication::postEvent(
                parentWidget(),
                new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                              key->nativeVirtualKey(), key->nativeModifiers(), key->text()));
        }
    }
    return CXGroupBox::event(event);
}
