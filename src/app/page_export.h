// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class CDisplayPageBase;
class CMainFrame;
class UserPrompt;

// Getting data out of the page on view: its picture to a PNG or SVG file or the clipboard
// (File > Export Picture..., Ctrl+Shift+C), its data as CSV (File > Export Data...), and
// Copy (Ctrl+C): the Statistics page's table as tab-separated cells, any other page's
// picture. Every file is written beside its target and put in place only when complete,
// so a failed write leaves an existing file as it was; the user is told where and why.
class CPageExport {
public:
    CPageExport(CMainFrame& frame, UserPrompt& prompt);

    void ExportPicture();
    void CopyPicture();
    void ExportData();
    void Copy();

    // The page on view in the navigation bar; nullptr while there is none.
    CDisplayPageBase* ShownPage() const;
    // The page's name as the navigation bar shows it ("Scope").
    QString PageName(const CDisplayPageBase& page) const;
    // The page's data as CSV; empty for a page that has no data table (Real Time, Needle).
    QByteArray DataCsv(const CDisplayPageBase& page, bool spreadsheet) const;

    static inline const QString kNoDataTable = QStringLiteral(QT_TRANSLATE_NOOP(
        "CPageExport",
        "The %1 page shows the latest reading only and has no data table to export. The "
        "Scope, Averaging, Histogram and Statistics pages have one."));
    static inline const QString kWriteFailed = QStringLiteral(QT_TRANSLATE_NOOP(
        "CPageExport", "Could not write \"%1\": %2. Nothing was written; any file of that name "
                       "is as it was."));

private:
    bool WriteFile(const QString& path, const QByteArray& bytes) const;

    CMainFrame& frame_;
    UserPrompt& prompt_;
};
