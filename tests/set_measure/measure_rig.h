// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Set Measure page and the measurement settings it shows, against a real CLumetraMonitor
// on a pseudo-terminal served by the scripted monitor. The bytes the monitor receives, the
// monitor's notifications, the messages and waits shown, the status re-read and the
// settings' mode changes land on one timeline, in order.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QThread>

#include "lumetra_monitor.h"
#include "measurement_link.h"
#include "measurement_settings.h"
#include "qt_printers.h"
#include "recording_listener.h"
#include "recording_prompt.h"
#include "scripted_monitor.h"
#include "tab_set_measure.h"

using Status = std::array<std::int16_t, 92>;

// Head type codes by category: 0 thermal, 1 pyroelectric, 2 photodiode, 3 pyro (type 1006),
// 4 a type the program does not know.
inline int HeadTypeOfCategory(int category) {
    static const int kTypes[] = {2, 1001, 3001, 1006, 7777};
    return kTypes[category];
}

// Scales 19 (3 m) to 23 (300 m), wavelengths 400 to 1100 nm, now 1064 nm.
inline Status HeadStatus(int category, bool attenuator = false) {
    return ScriptedMonitor::MakeStatus(HeadTypeOfCategory(category), 19, 23, 1064, 400, 1100,
                                       attenuator, "TH-Test", "12345");
}

inline QString StatusLine(int index, std::int16_t value) {
    if (value < 0)
        return QString::asprintf(":%05X-%09X", index, -static_cast<int>(value));
    return QString::asprintf(":%05X%010X", index, static_cast<int>(value));
}

// What the measurement settings ask of the program: the monitor, the prompt, and the status
// re-read of a mode change, which lands on the timeline.
class TimelineLink : public MeasurementLink {
public:
    std::function<void(const QString&)> note;
    CMonitor* monitor = nullptr;
    UserPrompt* prompt = nullptr;

    CMonitor& Monitor() override { return *monitor; }
    UserPrompt& Prompt() override { return *prompt; }
    void SetStatusRereadPending() override {
        if (note)
            note(QStringLiteral("SetStatusRereadPending"));
    }
};

struct MeasureRig {
    ScriptedMonitor device;
    RecordingListener listener;
    RecordingPrompt prompt;
    std::unique_ptr<CLumetraMonitor> monitor;
    TimelineLink link;
    std::unique_ptr<MeasurementSettings> settings;
    std::unique_ptr<CTabSetMeasure> page;
    QStringList timeline;
    // What the application does while the mode-change wait runs (the status read again).
    std::function<void()> duringWait;

    // Makes the monitor; a test may hand in a CLumetraMonitor with some answers changed.
    using MonitorFactory =
        std::function<std::unique_ptr<CLumetraMonitor>(const MonitorEnvironment&)>;

    explicit MeasureRig(const Status& status, const MonitorFactory& make = {})
        : device(ScriptedMonitor::Script{}) {
        const MonitorEnvironment environment{&listener, &prompt};
        monitor = make ? make(environment) : std::make_unique<CLumetraMonitor>(environment);
        link.monitor = monitor.get();
        link.prompt = &prompt;
        settings = std::make_unique<MeasurementSettings>(link);
        page = std::make_unique<CTabSetMeasure>(*settings, prompt);
        if (!monitor->Open(device.PortPath()))
            ADD_FAILURE() << "the monitor did not open";
        for (int i = 0; i < static_cast<int>(status.size()); ++i)
            monitor->StoreStatusLine(StatusLine(i, status[static_cast<std::size_t>(i)]));
        const auto note = [this](const QString& event) {
            Flush();
            timeline << event;
        };
        listener.onEvent = note;
        link.note = note;
        // The acquisition tab and the statistics settings follow this.
        QObject::connect(settings.get(), &MeasurementSettings::modeChanged, settings.get(),
                         [note](int mode) { note(QStringLiteral("modeChanged(%1)").arg(mode)); });
        prompt.onEvent = [this, note](const QString& event) {
            note(event);
            if (event.startsWith(QStringLiteral("wait:")) && duringWait)
                duringWait();
        };
        TakeTimeline(); // the opening commands
    }

    ~MeasureRig() {
        listener.onEvent = nullptr;
        link.note = nullptr;
        prompt.onEvent = nullptr;
        page.reset();
        monitor.reset();
    }

    // The end of the status dump, as the application handles it: the settings are marked
    // connected and rebuilt (sending what they take), the monitor started.
    void Connect() {
        settings->SetConnected(true);
        settings->TakeStatus();
        monitor->StartMeasuring();
        TakeTimeline();
        prompt.messages.clear();
        prompt.waits.clear();
        prompt.events.clear();
    }

    // The status read again after a mode change: the page rebuilt, measuring restarted.
    void RereadStatusDuringWait() {
        duringWait = [this] {
            settings->TakeStatus();
            monitor->StartMeasuring();
        };
    }

    // The bytes written since the last look. A marker written behind them tells when the
    // device has them all, without waiting for silence.
    QString Written() {
        if (!CLumetraMonitor::WriteCommand(QStringLiteral("#")))
            return {}; // the port is closed: nothing more arrives
        ++markers_;
        std::string received;
        QDeadlineTimer deadline(3000);
        for (;;) {
            received = device.Received();
            if (std::count(received.begin(), received.end(), '#') >= markers_)
                break;
            if (deadline.hasExpired()) {
                ADD_FAILURE() << "the device did not receive the marker";
                break;
            }
            QThread::msleep(1);
        }
        std::string fresh = received.substr(consumed_);
        consumed_ = received.size();
        std::erase(fresh, '#');
        return QString::fromStdString(fresh);
    }

    void Flush() {
        const QString bytes = Written();
        if (!bytes.isEmpty())
            timeline << bytes;
    }

    QStringList TakeTimeline() {
        Flush();
        QStringList taken;
        taken.swap(timeline);
        return taken;
    }

    template <class Widget> Widget* Find(const char* id) const {
        auto* widget = page->findChild<Widget*>(QString::fromLatin1(id));
        if (widget == nullptr)
            ADD_FAILURE() << "no control " << id;
        return widget;
    }
    QLineEdit* Edit(const char* id) const { return Find<QLineEdit>(id); }
    QComboBox* List(const char* id) const { return Find<QComboBox>(id); }
    QCheckBox* Box(const char* id) const { return Find<QCheckBox>(id); }

    // The user types `text` into an edit and presses Enter.
    void Enter(const char* id, const QString& text) const {
        QLineEdit* edit = Edit(id);
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The user picks an entry of a drop-down list.
    void Choose(const char* id, int position) const {
        QComboBox* list = List(id);
        list->setCurrentIndex(position);
        emit list->activated(position);
    }

    // A click as the user makes it: nothing happens on a disabled control.
    void Click(const char* id) const { Find<QAbstractButton>(id)->click(); }

private:
    long markers_ = 0;
    std::size_t consumed_ = 0;
};

inline QStringList Texts(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}
