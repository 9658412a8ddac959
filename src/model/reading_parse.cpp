#include "reading_parse.h"

#include <cmath>

#include "reading_text.h"

ParsedReading ParseReading(const QString& text) {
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
