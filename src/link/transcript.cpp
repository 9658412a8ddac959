// SPDX-License-Identifier: GPL-3.0-or-later
#include "transcript.h"

#include <algorithm>

#include <QDateTime>

#include "clock.h"

namespace {

// The longest source name: the texts after it line up.
constexpr int kSourceWidth = 14;

// Doubling the backslash keeps a real line feed, written \x0a, distinct from those four characters
// received as text, which become \\x0a.
QString Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QLatin1String("\\\\");
        else if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QString TranscriptSourceName(TranscriptSource source) {
    switch (source) {
    case TranscriptSource::ToMonitor:
        return QStringLiteral("to monitor");
    case TranscriptSource::FromMonitor:
        return QStringLiteral("from monitor");
    case TranscriptSource::ScriptRequest:
        return QStringLiteral("script request");
    case TranscriptSource::ServerAnswer:
        return QStringLiteral("server answer");
    }
    return {};
}

QString TranscriptLineText(const TranscriptLine& line) {
    const QString time = QDateTime::fromMSecsSinceEpoch(line.epochMs)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return time + QLatin1String("  ") +
           TranscriptSourceName(line.source).leftJustified(kSourceWidth) + QLatin1String("  ") +
           Escaped(line.text);
}

QString TranscriptText(const std::vector<TranscriptLine>& lines) {
    QString text;
    for (const TranscriptLine& line : lines)
        text += TranscriptLineText(line) + QLatin1Char('\n');
    return text;
}

// A clock passed in is held by reference, not copied, so it must outlive the transcript.
Transcript::Transcript(const Clock* clock, QObject* parent)
    : QObject(parent), clock_(clock ? *clock : SystemClock()) {
    notify_.setSingleShot(true);
    connect(&notify_, &QTimer::timeout, this, &Transcript::Notify);
}

void Transcript::Add(TranscriptSource source, const QString& text) {
    // The oldest line makes room first. totalAdded_ does not go down with it, which is what lets
    // LinesAfter work out how many lines were dropped.
    if (lines_.size() == kCapacity)
        lines_.pop_front();
    lines_.push_back(TranscriptLine{clock_.EpochMs(), source, text});
    ++totalAdded_;
    if (echo_)
        echo_(lines_.back());
    if (notify_.isActive())
        return; // this line goes with the pending notice
    // At once after a quiet spell, else once the interval since the last notice is over.
    const std::int64_t since = clock_.SteadyMs() - lastNotifySteadyMs_;
    // With the last notice 100 ms ago the timer runs 150 ms; with 400 ms ago the clamp gives 0.
    // Even then linesAdded comes from the event loop, not from within Add.
    notify_.start(static_cast<int>(
        std::clamp<std::int64_t>(kNotifyIntervalMs - since, 0, kNotifyIntervalMs)));
}

std::vector<TranscriptLine> Transcript::Lines() const {
    return LinesAfter(totalAdded_ - lines_.size());
}

std::vector<TranscriptLine> Transcript::LinesAfter(std::uint64_t total) const {
    // The kept lines are the last Size() of the TotalAdded() ever added.
    const std::uint64_t firstKept = totalAdded_ - lines_.size();
    // With 10250 lines added and 10000 kept, firstKept is 250: a total of 10240 skips 9990 and
    // returns the last 10, while a total of 100 returns all 10000. The min() caps a total beyond
    // totalAdded_, so the result is then empty and the unsigned subtraction in reserve cannot
    // wrap.
    const std::size_t skip =
        total <= firstKept ? 0 : static_cast<std::size_t>(std::min(total, totalAdded_) - firstKept);
    std::vector<TranscriptLine> out;
    out.reserve(lines_.size() - skip);
    for (std::size_t i = skip; i < lines_.size(); ++i)
        out.push_back(lines_[i]);
    return out;
}

void Transcript::Clear() {
    // totalAdded_ stays as it is, so a total remembered before the clear still fits: LinesAfter
    // then returns just the lines added since the clear.
    lines_.clear();
    if (!notify_.isActive())
        notify_.start(0);
}

void Transcript::Notify() {
    // Stamped before the signal, so a line added by a directly connected slot already waits out
    // the new interval.
    lastNotifySteadyMs_ = clock_.SteadyMs();
    emit linesAdded();
}
