// SPDX-License-Identifier: GPL-3.0-or-later
// The Transcript window over a real connection to the simulator: one window, opened from the
// ribbon and the File menu, showing the exchange; Copy and Save as text. And the ribbon's
// Instrument Server button, in step with the File menu's entry.
#include <gtest/gtest.h>

#include <QSettings>
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTemporaryDir>

#include "app_rig.h"
#include "instrument_server_control.h"
#include "ribbon_bar.h"
#include "transcript_dialog.h"

namespace {

// Rows of the window's list, as shown.
QStringList ShownLines(const CTranscriptDlg& window) {
    QStringList lines;
    const QAbstractItemModel* model = window.LineView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines << model->index(row, 0).data().toString();
    return lines;
}

QStringList TextLines(const Transcript& transcript) {
    QStringList lines;
    for (const TranscriptLine& line : transcript.Lines())
        lines << TranscriptLineText(line);
    return lines;
}

TEST(TranscriptWindow, OneWindowFromTheRibbonAndTheMenuShowingTheExchange) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    const Transcript& transcript = rig.app->MonitorTranscript();
    ASSERT_TRUE(PumpUntil([&] { return rig.app->Session().IsMeasuring(); }));
    EXPECT_EQ(rig.Frame().Ribbon()->ButtonText(ID_TRANSCRIPT), QStringLiteral("Transcript"));

    EXPECT_EQ(rig.app->TranscriptWindow(), nullptr);
    rig.Frame().Ribbon()->Button(ID_TRANSCRIPT)->click();
    CTranscriptDlg* window = rig.app->TranscriptWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Transcript"));
    // What the session noted before the window was opened is there.
    EXPECT_EQ(ShownLines(*window), TextLines(transcript));
    EXPECT_TRUE(ShownLines(*window).join('\n').contains(QStringLiteral("to monitor      *VER")));

    // Closed and opened again from the menu: the same window, with what came meanwhile.
    window->close();
    const std::uint64_t beforeClosed = transcript.TotalAdded();
    ASSERT_TRUE(rig.app->Session().Monitor().SetWavelength(800)); // one command written
    EXPECT_EQ(transcript.TotalAdded(), beforeClosed + 1);
    PumpFor(300); // the notice came and went while the window was closed
    rig.Frame().TranscriptAction()->trigger();
    EXPECT_EQ(rig.app->TranscriptWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ShownLines(*window), TextLines(transcript));

    // Lines that come while it is open show without any action, the newest in sight.
    const std::uint64_t beforeOpen = transcript.TotalAdded();
    ASSERT_TRUE(rig.app->Session().Monitor().SetWavelength(900));
    ASSERT_EQ(transcript.TotalAdded(), beforeOpen + 1);
    ASSERT_TRUE(PumpUntil([&] { return ShownLines(*window) == TextLines(transcript); }));
    const QListView* view = window->LineView();
    const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, 0);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(last)));

    // Scrolled up to read: the view stays there as lines come.
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    ASSERT_TRUE(rig.app->Session().Monitor().SetWavelength(1000));
    ASSERT_TRUE(PumpUntil([&] { return ShownLines(*window) == TextLines(transcript); }));
    EXPECT_EQ(bar->value(), 0);
}

TEST(TranscriptWindow, CopiesTheSelectedLinesOrAllAndSavesAsText) {
    AppRig rig;
    ASSERT_TRUE(rig.Connect());
    rig.app->OnCommand(ID_TRANSCRIPT);
    CTranscriptDlg* window = rig.app->TranscriptWindow();
    ASSERT_NE(window, nullptr);
    const Transcript& transcript = rig.app->MonitorTranscript();
    ASSERT_TRUE(PumpUntil([&] { return ShownLines(*window) == TextLines(transcript); }));
    const QString all = TextLines(transcript).join('\n') + '\n';

    // None selected: all of it.
    window->CopyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), all);

    // Rows picked out of order come in the transcript's order.
    QListView* view = window->LineView();
    view->selectionModel()->select(view->model()->index(4, 0), QItemSelectionModel::Select);
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
    window->CopyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              TextLines(transcript).value(1) + '\n' + TextLines(transcript).value(4) + '\n');

    // Save as text: every line, whatever is selected.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("exchange.txt"));
    rig.prompt.saveFileAnswer = path;
    window->SaveButton()->click();
    ASSERT_EQ(rig.prompt.saveRequests.size(), 1u);
    EXPECT_EQ(rig.prompt.saveRequests[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(rig.prompt.warnings.isEmpty()) << rig.prompt.warnings.join('\n').toStdString();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), all);
    saved.close();

    // A place that cannot be written: the message names it, the transcript and the window
    // keep every line, and the file saved before is untouched.
    const std::size_t kept = transcript.Size();
    const QString nowhere = folder.filePath(QStringLiteral("no such folder/exchange.txt"));
    rig.prompt.saveFileAnswer = nowhere;
    window->SaveAsText();
    ASSERT_EQ(rig.prompt.warnings.size(), 1);
    const QString message = rig.prompt.warnings[0];
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The transcript could not be saved to %1 (").arg(nowhere)))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(
        QStringLiteral("It is still in the Transcript window: choose another place.")))
        << message.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(transcript.Size(), kept);
    EXPECT_EQ(ShownLines(*window).size(), static_cast<qsizetype>(kept));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), all);

    // Cancelled: nothing asked of the disk, nothing said.
    rig.prompt.saveFileAnswer.clear();
    window->SaveAsText();
    EXPECT_EQ(rig.prompt.warnings.size(), 1);
}

TEST(InstrumentServerButton, TogglesTheServerInStepWithTheMenuEntry) {
    AppRig rig;
    // A port nobody listens on: the tests must not meet another program.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QSettings().setValue(QStringLiteral("InstrumentServer/Port"), port);
    CRibbonBar* ribbon = rig.Frame().Ribbon();
    QAbstractButton* button = ribbon->Button(ID_INSTRUMENT_SERVER);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isCheckable());
    EXPECT_EQ(button->text(), QStringLiteral("Instrument Server"));
    QAction* entry = rig.Frame().InstrumentServerAction();
    CInstrumentServerControl& server = rig.app->InstrumentServer();
    ASSERT_FALSE(server.IsOn());
    EXPECT_FALSE(button->isChecked());

    button->click();
    EXPECT_TRUE(server.IsOn());
    EXPECT_EQ(server.Port(), port);
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(entry->isChecked());
    EXPECT_EQ(rig.Frame().InstrumentServerText(),
              QStringLiteral("Instrument server: 127.0.0.1:%1, 0 clients").arg(port));

    entry->trigger(); // the menu turns it off: the button follows
    EXPECT_FALSE(server.IsOn());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(entry->isChecked());

    // A port that cannot be had: the server stays off, and neither shows it on.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, port));
    button->click();
    EXPECT_FALSE(server.IsOn());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(entry->isChecked());
    EXPECT_EQ(rig.prompt.warnings.size(), 1);

    // Started some other way (--remote at the start): both show it.
    holder.close();
    ASSERT_TRUE(server.Start(port));
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(entry->isChecked());
    server.Stop();
}

} // namespace
