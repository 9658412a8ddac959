// SPDX-License-Identifier: GPL-3.0-or-later
#include "scpi_errors.h"

// Keeps a client's errors and words them for SYSTem:ERRor?. Push stores a code with an optional
// reason, and PopAnswer removes the oldest entry and looks its standard text up here only then. A
// code outside the list, which a refused run step may bring, still gets a general text.
QString ScpiErrorText(int code) {
    switch (code) {
    case ScpiError::None:
        return QStringLiteral("No error");
    case ScpiError::CommandError:
        return QStringLiteral("Command error");
    case ScpiError::ExecutionError:
        return QStringLiteral("Execution error");
    case ScpiError::ParameterNotAllowed:
        return QStringLiteral("Parameter not allowed");
    case ScpiError::MissingParameter:
        return QStringLiteral("Missing parameter");
    case ScpiError::UndefinedHeader:
        return QStringLiteral("Undefined header");
    case ScpiError::SettingsConflict:
        return QStringLiteral("Settings conflict");
    case ScpiError::DataOutOfRange:
        return QStringLiteral("Data out of range");
    case ScpiError::IllegalParameterValue:
        return QStringLiteral("Illegal parameter value");
    case ScpiError::DataStale:
        return QStringLiteral("Data corrupt or stale");
    case ScpiError::HardwareError:
        return QStringLiteral("Hardware error");
    case ScpiError::QueueOverflow:
        return QStringLiteral("Queue overflow");
    default:
        return QStringLiteral("Error");
    }
}

void ScpiErrorQueue::Push(int code, const QString& reason) {
    // With 20 entries held, the next push overwrites the twentieth; the nineteen older ones stay.
    if (entries_.size() < kCapacity) {
        entries_.push_back({code, reason});
        return;
    }
    // Full: the client learns that errors were lost, not which.
    entries_.back() = {ScpiError::QueueOverflow, {}};
}

QString ScpiErrorQueue::PopAnswer() {
    // Remains as it is when the queue is empty, which gives the code 0 answer.
    Entry entry{ScpiError::None, {}};
    if (!entries_.isEmpty())
        entry = entries_.takeFirst();
    QString text = ScpiErrorText(entry.code);
    if (!entry.reason.isEmpty())
        text += QStringLiteral("; ") + entry.reason;
    // A quote inside an SCPI string is written twice.
    text.replace(u'"', QStringLiteral("\"\""));
    // The text is filled in last, so a %1 inside a reason is not taken for a place marker.
    return QStringLiteral("%1,\"%2\"").arg(entry.code).arg(text);
}
