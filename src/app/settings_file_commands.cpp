// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "acquisition_control.h"
#include "cmonitor.h"
#include "main_frame.h"
#include "measurement_settings.h"
#include "monitor_session.h"
#include "pc_lumetra_view.h"
#include "settings_file_codec.h"
#include "settings_file_reader.h"
#include "settings_record.h"
#include "settings_routing.h"
#include "shown_text.h"
#include "statistics_control.h"
#include "tab_set_acq_energy.h"
#include "tab_set_acq_power.h"
#include "tab_set_display_stats.h"
#include "tab_set_display_stats_e.h"
#include "tab_set_measure.h"
#include "user_prompt.h"

namespace {

SaveFileRequest SettingsFileRequest(bool forOpening) {
    SaveFileRequest request;
    request.defaultSuffix = QStringLiteral("lumetra");
    request.initialName = QStringLiteral("*.lumetra");
    // The patterns stay as they are in every language.
    request.filter =
        forOpening ? QCoreApplication::translate(
                         "CSettingsFileCommands",
                         "Settings Files (*.LUMETRA);;Text Files (*.txt);;All Files (*.*)")
                   : QCoreApplication::translate("CSettingsFileCommands",
                                                 "Settings Files (*.LUMETRA);;All Files (*.*)");
    return request;
}

// Why a settings file was not saved.
const QString kLinkNotReplaced =
    QStringLiteral(QT_TRANSLATE_NOOP("CSettingsFileCommands", "the link cannot be replaced"));
const QString kShortWrite = QStringLiteral(QT_TRANSLATE_NOOP(
    "CSettingsFileCommands", "only %1 of its %2 bytes could be written; the disk may be full"));

} // namespace

CSettingsFileCommands::CSettingsFileCommands(CMainFrame& frame, UserPrompt& prompt,
                                             MonitorSession& session,
                                             MeasurementSettings& measurement,
                                             CSettingsRouting& routing)
    : frame_(frame), prompt_(prompt), session_(session), measurement_(measurement),
      routing_(routing) {}

std::vector<CSetDisplayPage*> CSettingsFileCommands::SettingsFilePages() const {
    // The order in which the pages are captured and applied.
    CPC_LUMETRA_View* view = frame_.View();
    return {view->DisplaySettingsPage(kDisplayAveraging),
            view->DisplaySettingsPage(kDisplayHistogram),
            view->DisplaySettingsPage(kDisplayNeedle),
            view->DisplaySettingsPage(kDisplayRealTime),
            view->DisplaySettingsPage(kDisplayScope),
            view->StatisticsPage(),
            view->EnergyStatisticsPage()};
}

QString CSettingsFileCommands::Said(const QString& text) const {
    return PromptText(prompt_, "CSettingsFileCommands", text);
}

bool CSettingsFileCommands::RefusedWhileRecording() {
    if (!frame_.Acquisition().IsRunning() && !frame_.Statistics().IsRunning())
        return false;
    prompt_.ShowMessage(Said(kSettingsBusy));
    return true;
}

void CSettingsFileCommands::OnSaveSettings() {
    const QString path = prompt_.AskSaveFileName(SettingsFileRequest(false));
    if (path.isEmpty())
        return;
    // The save dialog asks before replacing a file that exists, but takes a link whose target
    // is gone for no file at all; the save would then make that target, wherever the link
    // points. Such a link is a file that exists: asked about here, and replaced itself.
    const QFileInfo chosen(path);
    const bool danglingLink = chosen.isSymLink() && !chosen.exists();
    const QString linkTarget = danglingLink ? chosen.symLinkTarget() : QString();
    if (danglingLink && !prompt_.AskYesNo(Said(kReplaceDanglingLink).arg(path, linkTarget)))
        return;
    CMonitor& monitor = session_.Monitor();
    CSettingsRecord record;
    record.monitorType = monitor.GetMonitorType();
    record.measureMode = monitor.GetMeasureMode();
    record.headCategory = monitor.GetHeadCategory();
    CPC_LUMETRA_View* view = frame_.View();
    view->SetMeasurePage()->CaptureSettings(record);
    for (const CSetDisplayPage* page : SettingsFilePages())
        page->CaptureSettings(record);
    view->AcquisitionPowerPage()->CaptureSettings(record);
    view->AcquisitionEnergyPage()->CaptureSettings(record);

    // Written beside the old file and put in its place only when complete: a failure leaves
    // the old file as it was. Unbuffered, so that a short write (a full disk, the file-size
    // limit) is seen here: a buffered one can reach the commit unnoticed.
    // The save file would follow the link: it goes first, and comes back should the save fail.
    if (danglingLink && !QFile::remove(path)) {
        prompt_.ShowWarning(Said(kSettingsNotSaved).arg(path, Said(kLinkNotReplaced)));
        return;
    }
    QSaveFile file(path);
    const QByteArray bytes = EncodeSettingsFile(record);
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
    } else if (const qint64 written = file.write(bytes); written != bytes.size()) {
        reason =
            written < 0 ? file.errorString() : Said(kShortWrite).arg(written).arg(bytes.size());
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.errorString();
    }
    if (reason.isEmpty())
        return;
    if (danglingLink)
        QFile::link(linkTarget, path);
    prompt_.ShowWarning(Said(kSettingsNotSaved).arg(path, reason));
}

void CSettingsFileCommands::OnLoadSettings() {
    if (RefusedWhileRecording())
        return;
    const QString path = prompt_.AskOpenFileName(SettingsFileRequest(true));
    if (path.isEmpty())
        return;
    // Read-only, and only a regular file: a pipe or a device picked here would hold the
    // window or fill the memory.
    const SettingsFileContent content = ReadSettingsFile(path);
    if (content.status != SettingsFileContent::Status::Read) {
        const QString& text = content.status == SettingsFileContent::Status::TooLarge
                                  ? kSettingsDamaged
                                  : kSettingsUnreadable;
        prompt_.ShowWarning(Said(text).arg(path, content.problem));
        return;
    }
    const SettingsFileDecoding decoded = DecodeSettingsFile(content.bytes);
    if (!decoded.record) {
        prompt_.ShowWarning(Said(kSettingsDamaged).arg(path, decoded.problem));
        return;
    }
    CSettingsRecord record = *decoded.record;
    if (record.monitorType != session_.Monitor().GetMonitorType()) {
        prompt_.ShowMessage(Said(kOtherMonitor));
        return;
    }
    if (record.headCategory != session_.Monitor().GetHeadCategory()) {
        prompt_.ShowMessage(Said(kOtherHead));
        return;
    }
    // A name that does not belong here (another machine's, a folder gone) is not kept.
    ClearForeignPaths(record);

    session_.Monitor().PauseStream();
    // The mode step may run the whole measure-mode change, with its wait; the link may be
    // lost under it, and then nothing more is applied or resumed.
    frame_.View()->SetMeasurePage()->ApplySettings(record);
    if (!session_.IsLinkOpen())
        return;
    ApplyDisplayAndRunPages(record);
    if (session_.IsLinkOpen())
        session_.Monitor().ResumeStream();
}

void CSettingsFileCommands::ApplyDisplayAndRunPages(const CSettingsRecord& record) {
    CPC_LUMETRA_View* view = frame_.View();
    for (CSetDisplayPage* page : SettingsFilePages()) {
        if (page == view->DisplaySettingsPage(kDisplayRealTime))
            page->SetDigits(record.digits); // the Real Time page holds nothing else
        else
            page->ApplySettings(record);
    }
    view->AcquisitionPowerPage()->ApplySettings(record);
    view->AcquisitionEnergyPage()->ApplySettings(record);
    // One digit choice for every page, and every display page given what its settings
    // page now shows.
    routing_.OnDigitsChosen(record.digits);
    frame_.SyncDisplaySettings();
}

void CSettingsFileCommands::OnDefaultSettings() {
    if (RefusedWhileRecording() || !prompt_.AskYesNo(Said(kConfirmDefaults)))
        return;
    session_.Monitor().PauseStream();
    session_.Monitor().ApplyHeadDefaults();
    if (!session_.IsLinkOpen())
        return;
    // Rebuilt as after a status dump: both corrections off (the status bar's note with
    // them), and a new mode brings its acquisition tab.
    measurement_.TakeStatus();
    CPC_LUMETRA_View* view = frame_.View();
    for (CSetDisplayPage* page : SettingsFilePages())
        page->ResetDefaults();
    view->AcquisitionPowerPage()->ResetDefaults();
    view->AcquisitionEnergyPage()->ResetDefaults();
    routing_.OnDigitsChosen(0);
    frame_.SyncDisplaySettings();
    if (session_.IsLinkOpen())
        session_.Monitor().ResumeStream();
}
