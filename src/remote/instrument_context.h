// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the instrument commands need of the program besides the measurement settings: who
// answers *IDN?. The application implements it from its session; tests hand in their own.
class InstrumentContext {
public:
    virtual ~InstrumentContext() = default;
    // The monitor's model as it identified itself; empty while none is connected.
    virtual QString MonitorModel() const = 0;
    // The head's serial number from the status dump; empty while none is known.
    virtual QString HeadSerial() const = 0;
};
