// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The SCPI error codes the instrument server reports, with their standard texts.
namespace ScpiError {
constexpr int None = 0;
constexpr int CommandError = -100;
constexpr int ExecutionError = -200;
constexpr int ParameterNotAllowed = -108;
constexpr int MissingParameter = -109;
constexpr int UndefinedHeader = -113;
constexpr int SettingsConflict = -221;
constexpr int DataOutOfRange = -222;
constexpr int IllegalParameterValue = -224;
constexpr int DataStale = -230;
constexpr int HardwareError = -240;
constexpr int QueueOverflow = -350;
} // namespace ScpiError

// "Command error", "Data out of range"...; "No error" for 0.
QString ScpiErrorText(int code);

// The errors of one client, oldest first, as SYSTem:ERRor? hands them out. Bounded, as an
// instrument's queue is: once full, the newest entry becomes "Queue overflow" and further
// errors are dropped until the client reads some.
class ScpiErrorQueue {
public:
    static constexpr int kCapacity = 20;

    // `reason` is the program's own explanation (a refusal's text), empty where it has none.
    void Push(int code, const QString& reason = {});
    // The oldest error as SYSTem:ERRor? answers it, taken off the queue:
    // -222,"Data out of range; Please enter a value between 400 and 1100", or 0,"No error".
    QString PopAnswer();
    void Clear() { entries_.clear(); }
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int code;
        QString reason;
    };
    QList<Entry> entries_;
};
