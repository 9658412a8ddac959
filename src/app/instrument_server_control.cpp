// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_server_control.h"

#include <QApplication>
#include <QSettings>

#include "instrument_commands.h"
#include "instrument_server.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "shown_text.h"
#include "user_prompt.h"

namespace {

const QString kOnKey = QStringLiteral("InstrumentServer/On");
const QString kPortKey = QStringLiteral("InstrumentServer/Port");

} // namespace

CInstrumentServerControl::CInstrumentServerControl(MonitorSession& session,
                                                   MeasurementSettings& settings,
                                                   UserPrompt& prompt, InstrumentRuns* runs,
                                                   QObject* parent)
    : QObject(parent), session_(session), settings_(settings), prompt_(prompt),
      commands_(std::make_unique<InstrumentCommands>(settings, *this, feed_, runs)),
      server_(std::make_unique<InstrumentServer>(*commands_, feed_)) {
    // The reading is in the feed before the server is told, so a waiting request can find it
    // there.
    connect(&session_, &MonitorSession::typedReadingReceived, this, [this](const Reading& reading) {
        feed_.Append(reading);
        server_->OnReadingsArrived();
    });
    // The end of a link, whichever way it ended (lost, let go, timed out): the latest
    // reading is no longer the monitor's, and a READ? waiting for the next will not get it.
    connect(&settings_, &MeasurementSettings::changed, this, [this] {
        // The changed signal does not say what changed, so the previous state is kept: only the
        // step from connected to not connected ends the feed, and further changes while
        // disconnected do nothing.
        const bool connected = settings_.IsConnected();
        if (monitorConnected_ && !connected) {
            feed_.LinkEnded();
            server_->OnMonitorLost();
        }
        monitorConnected_ = connected;
    });
    connect(server_.get(), &InstrumentServer::clientCountChanged, this,
            &CInstrumentServerControl::stateChanged);
    // A message box or a wait of the window runs its own event loop: a script's request that
    // arrives then waits until it is closed.
    server_->SetBusyCheck([] { return QApplication::activeModalWidget() != nullptr; });
}

// Defined here, where the types held by the unique_ptr members are complete. Members go in reverse
// order: the server first, while the commands and the feed it refers to still exist.
CInstrumentServerControl::~CInstrumentServerControl() = default;

bool CInstrumentServerControl::Start(quint16 port) {
    QString error;
    const bool listening = server_->Listen(port, &error);
    if (!listening)
        prompt_.ShowWarning(
            PromptText(prompt_, "CInstrumentServerControl", kCannotListen).arg(port).arg(error));
    emit stateChanged();
    return listening;
}

void CInstrumentServerControl::SetTranscript(Transcript* transcript) {
    server_->SetTranscript(transcript);
}

void CInstrumentServerControl::Stop() {
    server_->Close();
    emit stateChanged();
}

void CInstrumentServerControl::Toggle() {
    QSettings settings;
    if (IsOn()) {
        Stop();
    } else if (Start(RememberedPort())) {
        // The port is stored only once listening has succeeded; a failed start keeps the earlier
        // one.
        settings.setValue(kPortKey, Port());
    }
    // Records the outcome, not the wish: a start that failed is remembered as off.
    settings.setValue(kOnKey, IsOn());
}

bool CInstrumentServerControl::IsOn() const {
    return server_->IsListening();
}

quint16 CInstrumentServerControl::Port() const {
    return server_->Port();
}

QString CInstrumentServerControl::StatusText() const {
    if (!IsOn())
        return {};
    const int clients = server_->ClientCount();
    // Two texts rather than a plural form: the English of a plural form would be its source.
    return clients == 1
               ? tr("Instrument server: 127.0.0.1:%1, 1 client").arg(Port())
               : tr("Instrument server: 127.0.0.1:%1, %2 clients").arg(Port()).arg(clients);
}

bool CInstrumentServerControl::RememberedOn() {
    return QSettings().value(kOnKey, false).toBool();
}

quint16 CInstrumentServerControl::RememberedPort() {
    bool ok = false;
    const uint port = QSettings().value(kPortKey, InstrumentServer::kDefaultPort).toUInt(&ok);
    // Text that is no number, 0, or a value such as 70000, which parses but exceeds 65535, falls
    // back to the default port.
    return ok && port > 0 && port <= 0xFFFF ? static_cast<quint16>(port)
                                            : InstrumentServer::kDefaultPort;
}

QString CInstrumentServerControl::MonitorModel() const {
    return session_.IsIdentified() ? session_.ModelName() : QString();
}

// Needs only an open link, whereas the model name waits for identification.
QString CInstrumentServerControl::HeadSerial() const {
    return session_.IsLinkOpen() ? session_.Monitor().GetHeadSerialNumber() : QString();
}
