// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_commands.h"

#include <cmath>
#include <string>

#include "remote_client.h"
#include "scpi_errors.h"
#include "scpi_parse.h"
#include "scpi_values.h"

namespace {

// Answers a script's requests for readings: the latest, the next to come, a backlog, and how long
// to wait for the next. Execute matches the header, checks the form and the parameter limit, then
// hands over to one private method. Waiting is split in two: Read only marks the client and notes
// a sequence number, and FinishRead gives the answer once the feed has passed that number.
const QString kNotConnected = QStringLiteral("No monitor is connected.");
const QString kNoReadingYet = QStringLiteral("no reading has come from the monitor yet");

} // namespace

QString ReadingAnswer(const ReadingFeed::Entry& entry) {
    std::string text;
    AppendReadingValue(entry, text);
    // The feed stores a unit with an over-range entry too, but the answer leaves it out.
    if (!entry.overRange && entry.unit != ReadingUnit::None) {
        text += ' ';
        text += ReadingUnitSymbol(entry.unit);
    }
    return QString::fromStdString(text);
}

bool ReadingCommands::Execute(const ScpiRequest& request, bool connected, RemoteClient& client,
                              QString& answer) const {
    const bool fetch = request.Matches(u"FETCh");
    const bool read = request.Matches(u"READ");
    const bool data = request.Matches(u"DATA");
    const bool timeout = request.Matches(u"SYSTem:TIMeout");
    if (!fetch && !read && !data && !timeout)
        return false;
    // FETCh, READ and DATA are queries only.
    if (!request.query && !timeout) {
        client.errors.Push(ScpiError::UndefinedHeader, request.nodes.join(u':'));
        return true;
    }
    // DATA? may carry a maximum and the setting form of SYSTem:TIMeout its value; the others take
    // nothing. A missing time-out value is left to SetTimeout.
    const qsizetype allowed = (data || (timeout && !request.query)) ? 1 : 0;
    if (request.parameters.size() > allowed) {
        client.errors.Push(ScpiError::ParameterNotAllowed);
        return true;
    }
    if (fetch)
        answer = Fetch(connected, client);
    else if (read)
        Read(connected, client);
    else if (data)
        answer = Data(request, client);
    else if (request.query)
        answer = ScpiNumber(static_cast<double>(client.readTimeout.count()) / 1000.0);
    else
        SetTimeout(request, client);
    return true;
}

QString ReadingCommands::Fetch(bool connected, RemoteClient& client) const {
    const std::optional<ReadingFeed::Entry> latest = feed_.Latest();
    if (!latest) {
        // `connected` only picks the error; a latest reading is answered whatever it says.
        if (connected)
            client.errors.Push(ScpiError::DataStale, kNoReadingYet);
        else
            client.errors.Push(ScpiError::SettingsConflict, kNotConnected);
        return {};
    }
    return ReadingAnswer(*latest);
}

void ReadingCommands::Read(bool connected, RemoteClient& client) const {
    if (!connected) {
        client.errors.Push(ScpiError::SettingsConflict, kNotConnected);
        return;
    }
    client.read.waiting = true;
    // If reading 41 was the last, `after` is 42, so nothing already in the feed can satisfy this
    // READ?.
    client.read.after = feed_.NextSequence();
    client.read.deadline = QDeadlineTimer(client.readTimeout.count());
}

QString ReadingCommands::FinishRead(RemoteClient& client) const {
    // With `after` at 42, the next number stays 42 until reading 42 arrives and makes it 43.
    if (!client.read.waiting || feed_.NextSequence() <= client.read.after)
        return {};
    // This is the newest reading, possibly later than `after`. If the link has ended there is
    // none, and the wait stays on.
    const std::optional<ReadingFeed::Entry> latest = feed_.Latest();
    if (!latest)
        return {};
    client.read.waiting = false;
    return ReadingAnswer(*latest);
}

QString ReadingCommands::Data(const ScpiRequest& request, RemoteClient& client) const {
    std::size_t max = kMaxDataValues;
    if (!request.parameters.isEmpty()) {
        const std::optional<int> wanted = ReadScpiInteger(request.parameters.front());
        if (!wanted) {
            client.errors.Push(ScpiError::IllegalParameterValue,
                               QStringLiteral("DATA? takes the most readings to answer"));
            return {};
        }
        // Must precede the cast below, which would turn a negative count into a huge one.
        if (*wanted < 1) {
            client.errors.Push(ScpiError::DataOutOfRange,
                               QStringLiteral("DATA? answers at least 1 reading"));
            return {};
        }
        max = std::min(max, static_cast<std::size_t>(*wanted));
    }
    const ReadingFeed::Batch batch = client.readings.Take(max);
    // Both numbers are sent even without readings: a client up to date at 57 gets "57,0". If its
    // place was 10 and the oldest held is 15, the line starts "15,5".
    std::string text = std::to_string(batch.first) + ',' + std::to_string(batch.lost);
    // About eleven characters a value: one allocation for the whole line.
    text.reserve(text.size() + batch.entries.size() * 12);
    for (const ReadingFeed::Entry& entry : batch.entries) {
        text += ',';
        AppendReadingValue(entry, text);
    }
    return QString::fromStdString(text);
}

void ReadingCommands::SetTimeout(const ScpiRequest& request, RemoteClient& client) const {
    if (request.parameters.isEmpty()) {
        client.errors.Push(ScpiError::MissingParameter);
        return;
    }
    const std::optional<float> seconds = ReadScpiFloat(request.parameters.front());
    if (!seconds) {
        client.errors.Push(ScpiError::IllegalParameterValue,
                           QStringLiteral("SYSTem:TIMeout takes a number of seconds"));
        return;
    }
    // The lower bound keeps the rounding below from giving 0 ms, as 0.0004 s would.
    if (!(*seconds >= 0.001f && *seconds <= kMaxReadTimeoutSeconds)) {
        client.errors.Push(ScpiError::DataOutOfRange,
                           QStringLiteral("Please enter a time between 0.001 and %1 seconds")
                               .arg(kMaxReadTimeoutSeconds));
        return;
    }
    // A READ? already waiting keeps the deadline it started with.
    client.readTimeout = std::chrono::milliseconds(std::lround(*seconds * 1000.0f));
}
