// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "statistics_pdf.h"

class CMainFrame;
class MeasurementSettings;
class MonitorSession;
class UserPrompt;

// The statistics report as a PDF (File > Export Report...): the program, the monitor and
// its head, every measurement setting, the run's start and end, the Statistics page's
// values and the text report, the Histogram's and the Scope's pictures, and, for a run that
// recorded an acquisition file, that file's name and SHA-256. Also written by itself beside
// the acquisition file when a linked run ends and its statistics page asks for it.
class CReportExport {
public:
    CReportExport(CMainFrame& frame, UserPrompt& prompt, MonitorSession& session,
                  const MeasurementSettings& measurement);

    // Asks for a file name and writes the report there.
    void ExportReport();
    // The report of the run that recorded `acquisitionPath`, to the same name with ".pdf".
    // Returns false (and has said why) when it could not be written.
    bool WriteBeside(const QString& acquisitionPath);

    // What the report says now; `acquisitionPath` empty for a run without a file.
    StatisticsPdfContent Content(const QString& acquisitionPath) const;
    // The acquisition file the last statistics run recorded into, once that file is
    // complete; empty when it recorded none or still records.
    QString FinishedAcquisitionPath() const;

    static QString BesidePath(const QString& acquisitionPath);

    static inline const QString kWriteFailed = QStringLiteral(QT_TRANSLATE_NOOP(
        "CReportExport",
        "Could not write the report \"%1\": %2. Nothing was written; any file of that name is "
        "as it was."));

private:
    bool Write(const QString& path);

    CMainFrame& frame_;
    UserPrompt& prompt_;
    MonitorSession& session_;
    const MeasurementSettings& measurement_;
};
