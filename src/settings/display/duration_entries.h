// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QString>
#include <QtGlobal>

#include "message_toggle.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;
class CSettingsHost;

// A duration as its four entries show it: days, hours, minutes and seconds.
struct CDurationTexts {
    QString days;
    QString hours;
    QString minutes;
    QString seconds;
    bool operator==(const CDurationTexts&) const = default;
};

// The four duration entries shared by the power statistics page and the power acquisition
// page: days (at most 365), hours (23), minutes (59) and seconds (59), each followed by its
// unit label in one row. There is no lower bound, and the texts are the only copy of the
// duration. A duration of no time at all is not kept: the seconds become "1".
//
// The application keeps the duration of the two pages in step: a checked duration goes to
// `CSettingsHost::SetDurationText`, and the application writes it back into both pages with
// the page's hand-over suppressed.
class CDurationEntries {
public:
    static constexpr std::size_t kCount = 4;
    static constexpr std::array<int, kCount> kMaxima = {365, 23, 59, 59};

    // Builds the entries, named "edit<id>" after `ids` (days to seconds), and their labels
    // into `row`.
    CDurationEntries(CSettingsHost& host, const std::array<int, kCount>& ids, QHBoxLayout* row,
                     QWidget* parent);

    QLineEdit* Edit(int index) const { return m_edits[static_cast<std::size_t>(index)]; }
    CDurationTexts Texts() const;
    // Written as they are: no check, no hand-over.
    void SetTexts(const CDurationTexts& texts);
    // An entry's text read as an integer (0 days to 3 seconds).
    int Value(int index) const;
    // ((days x 24 + hours) x 60 + minutes) x 60 + seconds, the texts read as integers; a
    // negative total counts as 0, a bound reached at once.
    qint64 Seconds() const;

    // The check of one entry (0 days to 3 seconds) when the user leaves it: a value above
    // its maximum gives "Maximum value for <unit> is <maximum>" (through the one message
    // toggle of the four entries) and becomes the maximum; then the rule against no time at
    // all; then, when `handOver`, the four texts go to the host's SetDurationText.
    void Check(int index, bool handOver);
    // Values taken from a settings file: each entry is brought into 0 to its maximum without
    // a message, then the rule against no time at all. Nothing is handed over.
    void Clamp();

    // Sets the unit labels in the language in use; the page that holds the entries calls it
    // when it is built and on a language change.
    void RetranslateUi();

private:
    void KeepSomeTime();

    CSettingsHost& m_host;
    std::array<QLineEdit*, kCount> m_edits{};
    std::array<QLabel*, kCount> m_units{};
    MessageToggle m_toggle;
};
