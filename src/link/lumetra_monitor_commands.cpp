// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumetra_monitor.h"

#include <cmath>

#include <QCoreApplication>

#include "measure_mode.h"
#include "monitor_link_state.h"
#include "monitor_listener.h"
#include "user_prompt.h"

// The commands CLumetraMonitor sends. Each writes one command without waiting for an
// answer and reports a failed write with its own message; none of them retries.

namespace {

constexpr int kLowestScaleWord = 10;
constexpr int kDbmScaleBase = 24; // the unit scale; dBm scales are 24 + position
constexpr int kDefaultWavelength = 1064;
constexpr int kUvWavelength = 300;

const char* const kModeSwitchFailed =
    QT_TRANSLATE_NOOP("CLumetraMonitor", "Restart communication after switching mode failed. "
                                         "Please disconnect, connect and try again.");

// The main window takes multiplier and offset as whole numbers, cut toward zero.
long Truncated(float x) {
    return static_cast<long>(std::trunc(x));
}

QString Command(const char* letters, const QString& argument = {}) {
    return QString::fromLatin1(letters) + argument;
}

} // namespace

void CLumetraMonitor::SetMeasureMode(int mode) {
    PauseStream();
    if (mode == MeasureMode::Power || mode == MeasureMode::SingleShotEnergy) {
        WriteOrTell(mode == MeasureMode::Power ? Command("*SSE0") : Command("*SSE1"),
                    kModeSwitchFailed);
    } else if (mode == MeasureMode::PowerDbm) {
        dbmSelected_ = true;
    } else if (mode == MeasureMode::NotConnected) {
        return; // the stream stays paused and nothing changes
    }
    Notify([&](MonitorListener& listener) {
        listener.OnDbmChanged(mode == MeasureMode::PowerDbm);
    }); // 1031
    measureMode_ = mode;
    Notify([&](MonitorListener& listener) { listener.OnMeasureModeChanged(mode); }); // 1028
    ResumeStream();
}

void CLumetraMonitor::Disconnect() {
    WriteOrTell(
        Command("*CSU"),
        QT_TRANSLATE_NOOP("CLumetraMonitor",
                          "Stop communication command failed. Please connect and try again."));
    // Stopped (or told why not): the rest is what ends a link that is gone.
    DropLink();
}

bool CLumetraMonitor::SetWavelength(int nm) {
    QString digits;
    if (nm < 1000)
        digits = QString::asprintf("00%d", nm);
    else if (nm < 10000)
        digits = QString::asprintf("0%d", nm);
    else if (nm < 100000)
        digits = QString::asprintf("%d", nm);
    return Write(Command("*PWC", digits)); // not reported, not remembered
}

bool CLumetraMonitor::StartMeasuring() {
    SetBinaryMode(false);
    connected_ = true;
    return true;
}

bool CLumetraMonitor::SetAutoScale() {
    if (!Write(Command("*SAS1")))
        return false;
    Notify([&](MonitorListener& listener) { listener.OnAutoScaleSelected(); }); // 1027
    return true;
}

bool CLumetraMonitor::SetScale(int position) {
    // The lowest index comes from the status dump: a damaged dump must not overflow the sum
    // or select a scale that does not exist.
    const long long wide = static_cast<long long>(Word32(kLowestScaleWord)) + position - 1;
    if (wide < 0 || wide > kLastScale)
        return false;
    const int index = static_cast<int>(wide);
    // The index always goes out with at least two digits.
    const QString command =
        index < 10 ? QString::asprintf("*SCS0%d", index) : QString::asprintf("*SCS%d", index);
    if (!Write(command))
        return false;
    Notify([&](MonitorListener& listener) { listener.OnScaleChanged(index); }); // 1026
    return true;
}

void CLumetraMonitor::SetDbmScale(int position) {
    const int index = position + kDbmScaleBase;
    WriteOrTell(QString::asprintf("*SCS%d", index),
                QT_TRANSLATE_NOOP(
                    "CLumetraMonitor",
                    "Failed to set power db scale. Please disconnect, connect and try again."));
    Notify([&](MonitorListener& listener) {
        listener.OnScaleChanged(index);
    }); // 1026, even when the write failed
}

bool CLumetraMonitor::SetAnticipation(int on) {
    if (on != 0 && on != 1) {
        Tell(QT_TRANSLATE_NOOP("CLumetraMonitor",
                               "Program Error - Please restart the application (V1 001)"));
        return false;
    }
    return WriteOrTell(
        Command(on ? "*ANT1" : "*ANT0"),
        QT_TRANSLATE_NOOP(
            "CLumetraMonitor",
            "Set anticipation command failed. Please disconnect the monitor, connect it and "
            "try this command again."));
}

bool CLumetraMonitor::SetAttenuator(int on) {
    // Sent whether or not measuring has started: a switch made while the stream is stopped
    // (a mode change, the connection) must reach the monitor like any other.
    if (on != 0 && on != 1) {
        Tell(QT_TRANSLATE_NOOP("CLumetraMonitor",
                               "Program Error - Please restart the application (V1 002)"));
        return false;
    }
    return WriteOrTell(
        Command(on ? "*ATT1" : "*ATT0"),
        QT_TRANSLATE_NOOP(
            "CLumetraMonitor",
            "Set attenuator command failed. Please disconnect the monitor, connect it and try "
            "this command again."));
}

bool CLumetraMonitor::SetExternalTrigger(int on) {
    if (on != 0 && on != 1) {
        Tell(QT_TRANSLATE_NOOP("CLumetraMonitor",
                               "Program Error - Please restart the application (V1 002)"));
        return false;
    }
    return WriteOrTell(
        Command(on ? "*ET1" : "*ET0"),
        QT_TRANSLATE_NOOP(
            "CLumetraMonitor",
            "Set external trigger command failed. Please disconnect the monitor, connect it "
            "and try this command again."));
}

bool CLumetraMonitor::RequestStatus() {
    return Write(Command("*STS"));
}

bool CLumetraMonitor::StopStreaming() {
    if (!Write(Command("*CSU")))
        return false;
    Notify([&](MonitorListener& listener) { listener.ClearMeasuringFlag(); });
    connected_ = false;
    return true;
}

bool CLumetraMonitor::SetMultiplier(float x) {
    const auto v = static_cast<double>(x);
    QString number;
    if (x < 10.0f)
        number = QString::asprintf("%.6f", v);
    else if (x < 100.0f)
        number = QString::asprintf("%.5f", v);
    else if (x < 1000.0f)
        number = QString::asprintf("%.4f", v);
    else if (x <= 5000.0f)
        number = QString::asprintf("%.3f", v);
    else
        return false; // above 5000 (or not a number): dropped
    if (!WriteOrTell(
            Command("*MUL", number),
            QT_TRANSLATE_NOOP("CLumetraMonitor",
                              "Set multiplier failed. Please disconnect, connect and try again.")))
        return false;
    Notify([&](MonitorListener& listener) { listener.OnMultiplierChanged(Truncated(x)); }); // 1029
    multiplier_ = x;
    return true;
}

bool CLumetraMonitor::SetOffset(float x) {
    // The decimals shrink as the magnitude grows, so the text keeps about the same length.
    int decimals = -1;
    if (x == -10000.0f)
        decimals = 1;
    else if (x > -10000.0f && x <= -1000.0f)
        decimals = 2;
    else if (x > -1000.0f && x <= -100.0f)
        decimals = 3;
    else if (x > -100.0f && x <= -10.0f)
        decimals = 4;
    else if (x > -10.0f && x < 0.0f)
        decimals = 5;
    else if (x >= 0.0f && x < 10.0f)
        decimals = 6;
    else if (x >= 10.0f && x < 100.0f)
        decimals = 5;
    else if (x >= 100.0f && x < 1000.0f)
        decimals = 4;
    else if (x >= 1000.0f && x < 10000.0f)
        decimals = 3;
    else if (x == 10000.0f)
        decimals = 2;
    if (decimals < 0)
        return false; // outside -10000..10000 (or not a number): dropped
    if (!WriteOrTell(
            Command("*OFF", QString::asprintf("%.*f", decimals, static_cast<double>(x))),
            QT_TRANSLATE_NOOP("CLumetraMonitor",
                              "Set offset failed. Please disconnect, connect and try again.")))
        return false;
    Notify([&](MonitorListener& listener) { listener.OnOffsetChanged(Truncated(x)); }); // 1030
    offset_ = x;
    return true;
}

bool CLumetraMonitor::SetTriggerLevel(float percent) {
    // Compared in single precision, so 99.9 as typed is still in range.
    const char* format = nullptr;
    if (percent >= 0.1f && percent < 10.0f)
        format = "%.2f";
    else if (percent >= 10.0f && percent <= 99.9f)
        format = "%.1f";
    if (!format)
        return false; // outside 0.1..99.9: dropped
    const bool written = WriteOrTell(
        Command("*STL", QString::asprintf(format, static_cast<double>(percent))),
        QT_TRANSLATE_NOOP("CLumetraMonitor",
                          "Set trigger level failed. Please disconnect, connect and try again."));
    triggerLevel_ = percent; // kept even when the write failed
    return written;
}

void CLumetraMonitor::ApplyHeadDefaults() {
    wavelengthOverride_ = true;
    int mode = 0;
    int wavelength = 0;
    switch (headCategory_) {
    case 0:
        mode = MeasureMode::Power;
        wavelength = kDefaultWavelength;
        break;
    case 1:
        mode = MeasureMode::Energy;
        wavelength = kDefaultWavelength;
        break;
    case 2:
    case 3:
        mode = MeasureMode::Power;
        wavelength = kUvWavelength;
        break;
    default:
        return;
    }
    measureMode_ = mode;
    SetMeasureMode(mode);
    SetWavelength(wavelength);
    lastWavelength_ = wavelength;
}

void CLumetraMonitor::PauseStream() {
    WriteOrTell(Command("*CSU"),
                QT_TRANSLATE_NOOP("CLumetraMonitor",
                                  "Stop communication before switching mode failed. Please "
                                  "disconnect, connect and try again."));
}

void CLumetraMonitor::ResumeStream() {
    WriteOrTell(Command("*CAU"), kModeSwitchFailed);
}

bool CLumetraMonitor::SetZero(int on) {
    const bool allScales = on == 1 && (headCategory_ == 2 || headCategory_ == 3);
    const char* command = on == 0 ? "*COU" : allScales ? "*SDZ" : "*SOU";
    const bool written = WriteOrTell(
        Command(command),
        QT_TRANSLATE_NOOP("CLumetraMonitor",
                          "Set zero offset failed. Please disconnect, connect and try again."));
    if (!allScales || !env_.prompt || retired_)
        return written;
    // Zeroing every scale takes the monitor a while; the wait runs even after a failed
    // write, and the user may cut it short.
    ProgressWait wait;
    wait.caption = QCoreApplication::translate("CLumetraMonitor", "Please wait...");
    wait.text = QCoreApplication::translate("CLumetraMonitor", "Set zero offset to all scales.");
    wait.passes = 1300;
    wait.passMs = 25;
    wait.cancellable = true;
    CallOut guard(*this);
    env_.prompt->RunProgressWait(wait);
    return written;
}

void CLumetraMonitor::SetBinaryMode(bool on) {
    MonitorLinkState& link = MonitorLinkState::Instance();
    if (on) {
        if (!WriteOrTell(
                Command("*SS11"),
                QT_TRANSLATE_NOOP(
                    "CLumetraMonitor",
                    "Activated binary mode failed. Please disconnect, connect and try again.")))
            return;
    } else {
        if (!WriteOrTell(Command("*SS10"),
                         QT_TRANSLATE_NOOP("CLumetraMonitor",
                                           "Desactivated binary mode failed. Please disconnect, "
                                           "connect and try again.")))
            return;
    }
    // The reader switches at its next pass. Only a stream that leaves binary mode needs the
    // reader to get back in step with the lines; a text stream (as when measuring starts)
    // is in step already, and getting in step again would drop its first reading.
    link.resyncPending = !on && link.binaryMode.load();
    link.binaryMode = on;
    ResumeStream();
}
