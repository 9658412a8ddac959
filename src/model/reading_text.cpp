// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_text.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include <QByteArray>

namespace {

// QApplication adopts the user's locale at start-up, so plain strtod could stop at the '.'
// of "1.5E-03" under a locale with a decimal comma: the C locale is asked for explicitly.
#if defined(_WIN32)
double StrtodC(const char* text) {
    static const _locale_t cLocale = _create_locale(LC_NUMERIC, "C");
    return _strtod_l(text, nullptr, cLocale);
}
#else
double StrtodC(const char* text) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(text, nullptr, cLocale);
}
#endif

} // namespace

double ReadingToDouble(const QString& reading) {
    // Readings are ASCII; anything outside Latin-1 becomes '?' and ends the number.
    const QByteArray text = reading.toLatin1();
    return StrtodC(text.constData());
}
