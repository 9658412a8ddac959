// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loopback server over a program with no monitor connected: enough to exchange lines,
// and for who may connect.
#include <memory>

#include <QHostAddress>
#include <QTcpSocket>

#include "cmonitor.h"
#include "instrument_commands.h"
#include "instrument_context.h"
#include "instrument_server.h"
#include "measurement_link.h"
#include "measurement_settings.h"
#include "reading_feed.h"
#include "recording_prompt.h"
#include "remote_test_app.h"

namespace remote_test {

// The commands of a program with no monitor connected: enough to exchange lines.
struct NoMonitor : MeasurementLink, InstrumentContext {
    CMonitor placeholder;
    RecordingPrompt prompt;
    CMonitor& Monitor() override { return placeholder; }
    UserPrompt& Prompt() override { return prompt; }
    void SetStatusRereadPending() override {}
    QString MonitorModel() const override { return {}; }
    QString HeadSerial() const override { return {}; }
};

// The server as the window runs it: the default peer check (the client's user).
struct ServerRig {
    NoMonitor program;
    MeasurementSettings settings{program};
    ReadingFeed feed;
    InstrumentCommands commands{settings, program, feed};
    InstrumentServer server{commands, feed};

    ServerRig() {
        App();
        QString error;
        if (!server.Listen(0, &error))
            ADD_FAILURE() << "the server does not listen: " << error.toStdString();
    }

    std::unique_ptr<QTcpSocket> Client(const QHostAddress& address = QHostAddress::LocalHost) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(address, server.Port());
        if (!WaitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; }))
            ADD_FAILURE() << "no connection";
        return socket;
    }
};

} // namespace remote_test
