// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "instrument_context.h"
#include "reading_feed.h"

class InstrumentCommands;
class InstrumentRuns;
class InstrumentServer;
class MeasurementSettings;
class MonitorSession;
class Transcript;
class UserPrompt;

// The window's instrument server: switched on and off from the File menu (remembered for the
// next start) or by `pc-lumetra --remote[=PORT]`; scripts then reach the measurement settings
// the window shows, through the same checks. Says in the status bar where it listens and how
// many clients it has.
class CInstrumentServerControl : public QObject, public InstrumentContext {
    Q_OBJECT
public:
    static inline const QString kCannotListen = QStringLiteral(QT_TRANSLATE_NOOP(
        "CInstrumentServerControl",
        "The instrument server cannot listen on 127.0.0.1:%1 (%2). It stays off."));

    // `runs`: what scripts may do with the link, the statistics and acquisitions (may be null).
    CInstrumentServerControl(MonitorSession& session, MeasurementSettings& settings,
                             UserPrompt& prompt, InstrumentRuns* runs = nullptr,
                             QObject* parent = nullptr);
    ~CInstrumentServerControl() override;

    // On at `port`; a port that cannot be had is said, and the server stays off.
    bool Start(quint16 port);
    // Where the scripts' requests and the answers are noted.
    void SetTranscript(Transcript* transcript);
    void Stop();
    // The File menu's command: off when on, else on at the port last used; remembered.
    void Toggle();
    bool IsOn() const;
    quint16 Port() const;
    // "Instrument server: 127.0.0.1:5025, 2 clients", or empty while off.
    QString StatusText() const;

    // The remembered choice, for the next start (QSettings).
    static bool RememberedOn();
    static quint16 RememberedPort();

    // InstrumentContext
    QString MonitorModel() const override;
    QString HeadSerial() const override;

signals:
    void stateChanged();

private:
    MonitorSession& session_;
    MeasurementSettings& settings_;
    UserPrompt& prompt_;
    // Every reading the pages take, for the scripts; before the server, which holds cursors.
    ReadingFeed feed_;
    bool monitorConnected_ = false;
    std::unique_ptr<InstrumentCommands> commands_;
    std::unique_ptr<InstrumentServer> server_;
};
