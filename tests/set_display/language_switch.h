// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text a settings page shows, so that a test that switches the language live
// (LiveLanguage, with the program's real translations) sees what the switch changed and what
// it left alone.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "live_language.h"
#include "xgroup_box.h"

// One text a page shows and where: a label, a button's or check box's text or accessible
// name, a group's title, an entry of a list.
struct ShownText {
    QString where;
    QString text;
    bool operator==(const ShownText&) const = default;
};
using ShownTexts = std::vector<ShownText>;

inline void PrintTo(const ShownText& shown, std::ostream* out) {
    *out << shown.where.toStdString() << ": \"" << shown.text.toStdString() << '"';
}

inline QString WhereOf(const QWidget* widget, int index) {
    const QString name = widget->objectName();
    return QStringLiteral("%1 #%2 %3")
        .arg(QLatin1String(widget->metaObject()->className()))
        .arg(index)
        .arg(name);
}

// In the order of the page's children, which a language change does not alter.
inline ShownTexts TextsOf(const QWidget& page) {
    ShownTexts texts;
    int index = 0;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        const QString where = WhereOf(widget, index++);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty())
                texts.push_back({where, label->text()});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!button->text().isEmpty())
                texts.push_back({where, button->text()});
            if (!button->accessibleName().isEmpty())
                texts.push_back({where + QStringLiteral(" name"), button->accessibleName()});
        } else if (const auto* group = qobject_cast<const CXGroupBox*>(widget)) {
            texts.push_back({where + QStringLiteral(" title"), group->Title()});
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts.push_back({where + QStringLiteral(" entry %1").arg(i), list->itemText(i)});
        }
    }
    return texts;
}

// Every text of `before` (English) shown in another language in `after`, but those in
// `same`: words the language keeps, numbers and units. The two lists name the same controls.
inline void ExpectAllTranslated(const ShownTexts& before, const ShownTexts& after,
                                const QStringList& same) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].where.toStdString());
        ASSERT_EQ(before[i].where, after[i].where);
        if (same.contains(before[i].text))
            EXPECT_EQ(after[i].text, before[i].text);
        else
            EXPECT_NE(after[i].text, before[i].text) << "still English";
        EXPECT_FALSE(after[i].text.isEmpty());
    }
}
