// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builds Set Display pages on a recording host and reaches their controls by dialog id.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "picture_button.h"
#include "recording_prompt.h"
#include "recording_settings_host.h"
#include "set_display_page.h"
#include "tab_set_display_averaging.h"
#include "tab_set_display_histogram.h"
#include "tab_set_display_needle.h"
#include "tab_set_display_real_time.h"
#include "tab_set_display_scope.h"
#include "tab_set_display_stats.h"
#include "tab_set_display_stats_e.h"

// The pages never ask for the monitor, so the host has none.
struct HostFixture {
    RecordingPrompt prompt;
    RecordingSettingsHost host{nullptr, &prompt};
};

template <class Control> Control* ChildById(QWidget& page, const char* prefix, int id) {
    auto* control =
        page.findChild<Control*>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(id));
    if (control == nullptr)
        ADD_FAILURE() << "no control " << prefix << id;
    return control;
}

inline QLineEdit* EditById(QWidget& page, int id) {
    return ChildById<QLineEdit>(page, "edit", id);
}
inline QCheckBox* BoxById(QWidget& page, int id) {
    return ChildById<QCheckBox>(page, "check", id);
}
inline QPushButton* ButtonById(QWidget& page, int id) {
    return ChildById<QPushButton>(page, "button", id);
}
inline CPictureButton* PictureById(QWidget& page, int id) {
    return ChildById<CPictureButton>(page, "picture", id);
}

// The user types the text and presses Enter.
inline void EnterText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The entry loses the focus for the given reason.
inline void LeaveEntry(QLineEdit* edit, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(edit, &out);
}

// One page of a known kind on a host of its own; the calls made while the page was built
// are kept apart from those the test causes.
template <class Page> struct PageFixture : HostFixture {
    std::unique_ptr<Page> page;
    QStringList constructionCalls;

    PageFixture() : page(std::make_unique<Page>(&host)) {
        constructionCalls = host.calls;
        host.calls.clear();
    }
    QLineEdit* Edit(int id) { return EditById(*page, id); }
    QCheckBox* Box(int id) { return BoxById(*page, id); }
};

// Every page, for the tests that hold for all seven.
struct PageKind {
    const char* name;
    std::function<std::unique_ptr<CSetDisplayPage>(CSettingsHost*)> make;
};

template <class Page> PageKind KindOf(const char* name) {
    return {name, [](CSettingsHost* host) { return std::make_unique<Page>(host); }};
}

inline std::vector<PageKind> AllPageKinds() {
    return {
        KindOf<CTabSetDisplayRealTime>("RealTime"),   KindOf<CTabSetDisplayScope>("Scope"),
        KindOf<CTabSetDisplayNeedle>("Needle"),       KindOf<CTabSetDisplayAveraging>("Averaging"),
        KindOf<CTabSetDisplayHistogram>("Histogram"), KindOf<CTabSetDisplayStats>("Stats"),
        KindOf<CTabSetDisplayStatsE>("StatsE")};
}
