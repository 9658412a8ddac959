#include "reading_parse.h"

#include <cmath>

#include "reading_text.h"

namespace {

ParsedReading Parse(const QString& text) {
    if (text == QLatin1String("No Connector"))
        return {};
    if (text.contains(QLatin1String("INF")) || text.contains(QLatin1String("OUT")))
        return {ReadingKind::OverRange, 0.0f};
    const auto value = static_cast<float>(ReadingToDouble(text));
    if (!std::isfinite(value))
        return {ReadingKind::OverRange, 0.0f};
    if (value == 0.0f)
        return {};
    return {ReadingKind::Value, value};
}

} // namespace

ParsedReading ParseReading(const QString& text) {
    // The window hands one reading to six pages in a row: the five after the first get the
    // same text, and comparing it costs far less than converting it again.
    thread_local QString lastText;
    thread_local ParsedReading lastResult;
    if (text == lastText && !lastText.isNull())
        return lastResult;
    lastResult = Parse(text);
    lastText = text;
    return lastResult;
}
