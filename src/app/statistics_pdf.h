// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CDisplayPageBase;

// The statistics report as a PDF document (A4, portrait): the facts of the run as labelled
// rows in sections, the statistics table, the text report's lines, and page pictures drawn
// by the pages' own PaintPage on the PDF's painter, so they stay vectors and text.
struct ReportRow {
    QString label;
    QString value;
};

struct ReportSection {
    QString heading;
    QList<ReportRow> rows;
};

struct ReportPicture {
    QString heading;
    const CDisplayPageBase* page = nullptr;
};

struct StatisticsPdfContent {
    QString title;
    QString subtitle; // the program and its version
    QList<ReportSection> sections;
    QStringList reportLines; // the text report, line by line, in a fixed-pitch font
    QList<ReportPicture> pictures;
};

// Writes the document to `path` through a file that takes the place of any old one only
// when complete. Returns an empty string on success, else why it failed, for the user.
QString WriteStatisticsPdf(const QString& path, const StatisticsPdfContent& content);
