// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class CStatistics;

// The statistics report: the results of a run as text lines, written after whatever the
// file already holds. The layout is fixed, since labs read these files with their own
// tools: a CR CR LF and a line of 27 underscores, then one line per value each after
// CR LF ("Average Value: 0.001233999967 W", twelve decimals of the value as shown, which
// is single precision), the stabilities with six decimals and " %", the energy run's
// repetition rate and average power, and a closing line of underscores with no line end
// after it. Numbers are written with a '.' in every locale. A value that is not a
// reading (no sample, over range, not finite) is written "OUT".
QByteArray StatisticsReportText(const CStatistics& statistics);

// Appends the report to the file at `path`, creating it if needed. An existing file is
// never deleted or cut: a report written into an acquisition file goes after the
// acquisition's lines. Returns an empty string on success, else what went wrong, for the
// user (in the language in use).
QString AppendStatisticsReport(const QString& path, const CStatistics& statistics);
