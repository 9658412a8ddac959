// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A CLumetraMonitor on a pseudo-terminal. What it writes to the port and what it tells the
// listener and the prompt land on one timeline, in order, so a test sees exactly how bytes
// and notifications interleave.
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QStringList>

#include "lumetra_monitor.h"
#include "monitor_link_state.h"
#include "pty_pair.h"
#include "qt_printers.h"
#include "recording_listener.h"
#include "recording_prompt.h"

struct MonitorRig {
    PtyPair pty;
    RecordingListener listener;
    RecordingPrompt prompt;
    std::unique_ptr<CLumetraMonitor> monitor;
    QStringList timeline;

    explicit MonitorRig(ReaderSink* sink = nullptr, QObject* context = nullptr) {
        monitor = std::make_unique<CLumetraMonitor>(
            MonitorEnvironment{&listener, &prompt, sink, context});
        const auto note = [this](const QString& event) {
            Flush();
            timeline << event;
        };
        listener.onEvent = note;
        prompt.onEvent = note;
    }
    ~MonitorRig() {
        listener.onEvent = nullptr;
        prompt.onEvent = nullptr;
        monitor.reset();
    }

    // Opens the link and checks the opening commands.
    testing::AssertionResult Open() {
        if (!pty.IsOpen())
            return testing::AssertionFailure() << "no pseudo-terminal";
        if (!monitor->Open(pty.SlavePath()))
            return testing::AssertionFailure() << "Open failed";
        const QStringList opening = TakeTimeline();
        if (opening != QStringList{"*CSU*COU*VER"})
            return testing::AssertionFailure()
                   << "opened with " << opening.join(" | ").toStdString();
        return testing::AssertionSuccess();
    }

    // The bytes written since the last look. While the port is open a marker is written
    // behind them, so the read knows where they end without waiting for silence.
    QByteArray Written() {
        bool ok = false;
        QByteArray bytes;
        if (MonitorLinkState::Instance().port.IsOpen()) {
            if (!CLumetraMonitor::WriteCommand(QStringLiteral("#")))
                ADD_FAILURE() << "marker not written";
            bytes = pty.ReadUntil("#", ok);
        } else {
            bytes = pty.ReadUntilHangUp(ok);
        }
        if (!ok)
            ADD_FAILURE() << "the line did not deliver what was written";
        return bytes;
    }

    void Flush() {
        const QByteArray bytes = Written();
        if (!bytes.isEmpty())
            timeline << QString::fromLatin1(bytes);
    }

    QStringList TakeTimeline() {
        Flush();
        return std::exchange(timeline, {});
    }

    // The device goes away: every later write fails. The timeline stops (nothing to read).
    void Unplug() {
        listener.onEvent = nullptr;
        prompt.onEvent = nullptr;
        pty.CloseMaster();
    }
};
