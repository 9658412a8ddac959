// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program against the simulated monitor on a pseudo-terminal: the real
// application object, main window, connection core and reader, with a prompt that records
// what the user would have been shown.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include "device/head_profile.h"
#include "host/pty_host.h"
#include "command_ids.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "reconnect_control.h"
#include "qt_printers.h"
#include "recording_prompt.h"

// Pumps events until `done` or the deadline; false on time-out.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

inline void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

inline sim::PtyHostOptions SimOptions(const char* head = "thermal") {
    sim::PtyHostOptions options;
    options.monitor.head = *sim::FindHeadProfile(head);
    options.monitor.level = 0.25;
    options.monitor.noiseRelative = 0.001;
    options.monitor.driftAmplitude = 0;
    return options;
}

struct AppRig {
    RecordingPrompt prompt;
    std::unique_ptr<sim::PtyHost> host;
    std::unique_ptr<CPC_LUMETRAApp> app;

    explicit AppRig(const sim::PtyHostOptions& options = SimOptions()) {
        // Never touch the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Corvanta-test"));
        QCoreApplication::setApplicationName(QStringLiteral("PC-LUMETRA-test"));
        host = std::make_unique<sim::PtyHost>(options);
        host->Start();
        app = std::make_unique<CPC_LUMETRAApp>(&prompt);
        const QString port = QString::fromStdString(host->PortPath());
        app->SetPortCandidates([port] { return QStringList{port}; });
        app->InitInstance(false);
        // A lost monitor ends the connection, as it does with the setting off: the tests of
        // waiting for it switch it on themselves (for this window only: tests run side by
        // side share the settings file).
        app->Reconnect().SetEnabled(false);
    }

    ~AppRig() {
        app.reset(); // closes the link before the monitor goes away
        host.reset();
    }

    CMainFrame& Frame() { return *app->MainFrame(); }

    // Auto-connect and wait until readings stream.
    bool Connect() {
        app->OnCommand(ID_RIBBON_AUTO_CONNECT);
        return PumpUntil([this] { return app->Session().IsMeasuring(); });
    }

    // The commands the monitor received since the last call, once `count` have arrived.
    std::vector<std::string> TakeCommands(std::size_t count) {
        host->WaitForCommandCount(count, std::chrono::seconds(5));
        PumpFor(50);
        auto commands = host->ReceivedCommands();
        host->ClearReceivedCommands();
        return commands;
    }
};
