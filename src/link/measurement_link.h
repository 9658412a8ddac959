// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CMonitor;
class UserPrompt;

// What the measurement settings need of the program around them: the monitor of the moment
// (the placeholder while none is connected; fetched afresh after anything that can show a
// box, whose event loop may end the link), the prompt for waits, and the status re-read of a
// measure-mode change. The application implements it; tests hand in their own.
class MeasurementLink {
public:
    virtual ~MeasurementLink() = default;
    virtual CMonitor& Monitor() = 0;
    virtual UserPrompt& Prompt() = 0;
    // A measure-mode change asks for the status again; set before "*STS" is written, so that
    // the status dump that answers rebuilds the settings.
    virtual void SetStatusRereadPending() = 0;
    // Turbo: the link's binary stream on or off (the link decides when it can switch).
    virtual void SwitchTurbo(bool /*on*/) {}
};
