// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_commands.h"

#include <optional>

#include "measurement_settings.h"
#include "scpi_errors.h"
#include "scpi_values.h"

namespace {

// A refusal of a value (a wavelength, a correction) is out of range; a refusal of a switch
// or a mode is a setting that the head or the mode does not offer now. A script reads the
// reason in English, whatever language the window shows.
CommandResult FromOutcome(const SettingOutcome& outcome, int refusedCode) {
    switch (outcome.kind) {
    case SettingOutcome::Kind::Accepted:
        // An accepted setting carries neither a code nor a text.
        return {};
    case SettingOutcome::Kind::Refused:
        // The caller picks the code because the outcome only says that the setting was refused,
        // not whether a value or a switch was at fault.
        return {refusedCode, outcome.englishReason};
    case SettingOutcome::Kind::Failed:
        break;
    }
    // Placed after the switch, so a kind that matches no case would also end as a hardware error
    // instead of running off the end of the function.
    return {ScpiError::HardwareError, QStringLiteral("The monitor did not take the command.")};
}

CommandResult IllegalValue(const ScpiParameter& parameter) {
    // The message is the offending parameter itself, as typed but without the quotes of a string.
    return {ScpiError::IllegalParameterValue, parameter.text};
}

struct ModeName {
    int mode;
    const char* longForm;
};
// The capitals matter twice: ScpiKeywordMatches takes them as the accepted short form and
// ModeAnswer builds the query's answer from them. Changing the case of one letter changes both
// what a script may send and what it reads back.
constexpr ModeName kModeNames[] = {
    {MeasureMode::Power, "POWer"},
    {MeasureMode::Energy, "ENERgy"},
    {MeasureMode::MovingAverage, "MAVerage"},
    {MeasureMode::SingleShotEnergy, "SSENergy"},
    {MeasureMode::AveragePower, "APOWer"},
    {MeasureMode::PowerDbm, "DBM"},
};

// Takes a mode by name or by number. Names are tried first; a word that is not in the table then
// fails in ReadScpiInteger, which accepts numbers only, and so ends as an empty optional.
std::optional<int> ReadMode(const ScpiParameter& parameter) {
    for (const ModeName& name : kModeNames)
        if (IsScpiWord(parameter, QString::fromLatin1(name.longForm)))
            return name.mode;
    const std::optional<int> number = ReadScpiInteger(parameter);
    // Only the two end constants are compared, so this relies on the modes being numbered without
    // gaps from Power to PowerDbm. A gap would let through a number that has no entry in
    // kModeNames.
    if (number && *number >= MeasureMode::Power && *number <= MeasureMode::PowerDbm)
        return number;
    return std::nullopt;
}

// A query answers a mode's short form, as SCPI answers a choice.
QString ModeAnswer(int mode) {
    for (const ModeName& name : kModeNames)
        if (name.mode == mode) {
            // Keeps the capitals of the long form: "MAVerage" gives "MAV" and "SSENergy" gives
            // "SSEN". Digits would be dropped here although ScpiKeywordMatches counts them in the
            // short form; no name in the table has one.
            QString answer;
            for (QChar c : QString::fromLatin1(name.longForm))
                if (c.isUpper())
                    answer += c;
            return answer;
        }
    // A mode without a table entry answers with an empty text.
    return {};
}

// A command that sets a number through `apply`; a refusal is out of range.
template <typename Read, typename Apply>
CommandResult SetValue(const ScpiParameter& parameter, Read read, Apply apply) {
    // The type follows the reader passed in, an optional int or an optional float. When it is
    // empty, `apply` is not called and the settings stay untouched.
    const auto value = read(parameter);
    if (!value)
        return IllegalValue(parameter);
    return FromOutcome(apply(*value), ScpiError::DataOutOfRange);
}

// A command that switches something on or off through `apply`; a refusal is a conflict.
template <typename Apply> CommandResult SetSwitch(const ScpiParameter& parameter, Apply apply) {
    // Besides ON and OFF only the numbers 0 and 1 pass; a 2 is an illegal value and does not reach
    // `apply`.
    const std::optional<bool> on = ReadScpiBool(parameter);
    if (!on)
        return IllegalValue(parameter);
    return FromOutcome(apply(*on), ScpiError::SettingsConflict);
}

CommandResult SetRange(MeasurementSettings& settings, const ScpiParameter& parameter) {
    // The word has to be caught before SetValue, because ReadScpiInteger refuses every word.
    if (IsScpiWord(parameter, u"AUTO")) {
        // In dBm position 0 is a dBm scale, not auto range.
        if (settings.State().IsDbm())
            return {ScpiError::SettingsConflict,
                    QStringLiteral("The dBm measure mode has no auto range.")};
        return FromOutcome(settings.SelectRange(kAutoRangePosition), ScpiError::DataOutOfRange);
    }
    // A position is passed on as it is, with no check of the mode here; SelectRange decides
    // whether it exists. A fraction such as 2.5 is already refused by the reader.
    return SetValue(parameter, ReadScpiInteger,
                    [&](int position) { return settings.SelectRange(position); });
}

// A correction: a number switches it on with that value, OFF switches it off, ON switches it
// on with the value it had.
template <typename Apply>
CommandResult SetCorrection(const ScpiParameter& parameter, float kept, Apply apply) {
    // ReadScpiBool also accepts the numbers 0 and 1, but here they are values. The test for a word
    // sends them on, so "1" sets a correction of 1.0 while "ON" brings back `kept`.
    if (const std::optional<bool> on = ReadScpiBool(parameter);
        on && parameter.kind == ScpiParameter::Kind::Word)
        return FromOutcome(apply(*on, kept), ScpiError::DataOutOfRange);
    // Words other than ON and OFF arrive here too and are refused by ReadScpiFloat as illegal
    // values.
    return SetValue(parameter, ReadScpiFloat, [&](float value) { return apply(true, value); });
}

CommandResult SetDbm(MeasurementSettings& settings, const ScpiParameter& parameter) {
    const std::optional<bool> on = ReadScpiBool(parameter);
    if (!on)
        return IllegalValue(parameter);
    // Off only leaves dBm: another mode (energy, say) is not switched to power.
    if (!*on && !settings.State().IsDbm())
        return {};
    // Off gets this far only in dBm mode, and then goes to power. On asks for the change even when
    // dBm is already the mode.
    return FromOutcome(settings.ChangeMode(*on ? MeasureMode::PowerDbm : MeasureMode::Power),
                       ScpiError::SettingsConflict);
}

// A correction that is off answers the word, not 0, because 0 would read as a value. Either answer
// can be sent back as a parameter: "2.5" switches on with 2.5, "OFF" switches off.
QString CorrectionAnswer(bool on, float value) {
    return on ? ScpiNumber(value) : QStringLiteral("OFF");
}

} // namespace

const QList<SettingsCommand>& SettingsCommands() {
    using S = MeasurementSettings;
    using P = ScpiParameter;
    using State = MeasurementState;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The outer lambdas capture nothing and get the settings or the state on each
    // call; the inner ones capture `s` by reference and are used only within that call.
    static const QList<SettingsCommand> commands = {
        {"CONFigure:MODE",
         [](S& s, const P& p) {
             const std::optional<int> mode = ReadMode(p);
             if (!mode)
                 return IllegalValue(p);
             // SetValue is not used here because it would report a refused mode as out of range
             // instead of as a conflict.
             return FromOutcome(s.ChangeMode(*mode), ScpiError::SettingsConflict);
         },
         [](const State& state) { return ModeAnswer(state.mode); }},
        {"SENSe:WAVelength",
         [](S& s, const P& p) {
             // 532 is passed on; 532.5 is not a whole number and is refused before the settings
             // see it.
             return SetValue(p, ReadScpiInteger, [&](int nm) { return s.SetWavelength(nm); });
         },
         [](const State& state) { return QString::number(state.wavelength); }},
        {"SENSe:RANGe", SetRange,
         [](const State& state) {
             // The mode is tested first because the same position number means a scale in dBm,
             // where it is answered as a plain number.
             return !state.IsDbm() && state.rangePosition == kAutoRangePosition
                        ? QStringLiteral("AUTO")
                        : QString::number(state.rangePosition);
         }},
        {"SENSe:CORRection:MULTiplier",
         [](S& s, const P& p) {
             // The current multiplier is copied into `kept` before anything changes, so ON can
             // apply it again.
             return SetCorrection(p, s.State().multiplier,
                                  [&](bool on, float value) { return s.SetMultiplier(on, value); });
         },
         [](const State& state) { return CorrectionAnswer(state.multiplierOn, state.multiplier); }},
        {"SENSe:CORRection:OFFSet",
         [](S& s, const P& p) {
             return SetCorrection(p, s.State().offset,
                                  [&](bool on, float value) { return s.SetOffset(on, value); });
         },
         [](const State& state) { return CorrectionAnswer(state.offsetOn, state.offset); }},
        {"SENSe:CORRection:ANTicipation",
         [](S& s, const P& p) {
             return SetSwitch(p, [&](bool on) { return s.SetAnticipation(on); });
         },
         [](const State& state) { return ScpiBool(state.anticipation); }},
        {"SENSe:CORRection:ATTenuator",
         [](S& s, const P& p) {
             return SetSwitch(p, [&](bool on) { return s.SetAttenuator(on); });
         },
         [](const State& state) { return ScpiBool(state.attenuator); }},
        {"TRIGger:LEVel",
         [](S& s, const P& p) {
             return SetValue(p, ReadScpiFloat,
                             [&](float percent) { return s.SetTriggerLevel(percent); });
         },
         [](const State& state) { return ScpiNumber(state.triggerLevel); }},
        {"TRIGger:EXTernal",
         [](S& s, const P& p) {
             return SetSwitch(p, [&](bool on) { return s.SetExternalTrigger(on); });
         },
         [](const State& state) { return ScpiBool(state.externalTrigger); }},
        {"SENSe:ZERO",
         [](S& s, const P& p) { return SetSwitch(p, [&](bool on) { return s.SetZero(on); }); },
         [](const State& state) { return ScpiBool(state.zero); }},
        {"TURBo",
         [](S& s, const P& p) { return SetSwitch(p, [&](bool on) { return s.SetTurbo(on); }); },
         [](const State& state) { return ScpiBool(state.turbo); }},
        {"UNIT:DBM", SetDbm, [](const State& state) { return ScpiBool(state.IsDbm()); }},
    };
    return commands;
}
