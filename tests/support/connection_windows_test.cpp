// SPDX-License-Identifier: GPL-3.0-or-later
// The connection windows: the wait dialog and the connection dialog on the program's dialog
// background, and the connection dialog's scan over real pseudo-terminals and files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryFile>

#include "colored_dialog.h"
#include "connection_dialog.h"
#include "connection_messages.h"
#include "image_probe.h"
#include "pty_pair.h"
#include "recording_prompt.h"
#include "serial_port.h"
#include "wait_dialog.h"

namespace {

const Rgb kDialogBackground = ToRgb(CColoredDialog::kDefaultBackground);

// A point of the dialog clear of every child: its own background shows there.
QPoint BareSpot(const QWidget& dialog) {
    for (int y = 1; y < dialog.height(); y += 3)
        for (int x = 1; x < dialog.width(); x += 3)
            if (dialog.childAt(x, y) == nullptr)
                return {x, y};
    return {-1, -1};
}

TEST(ConnectionWindows, WaitAndConnectionDialogsShowTheDialogBackground) {
    RecordingPrompt prompt;
    CConnectionDlg connection(nullptr, &prompt);
    connection.show();
    CWaitDialog wait(nullptr);
    for (QWidget* dialog : {static_cast<QWidget*>(&connection), static_cast<QWidget*>(&wait)}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        const QImage image = dialog->grab().toImage();
        const QPoint bare = BareSpot(*dialog);
        ASSERT_GE(bare.x(), 0);
        EXPECT_EQ(PixelAt(image, bare.x(), bare.y()), kDialogBackground);
        // Most of what is not a control is the background, not the style's window colour.
        EXPECT_GT(CountPixels(image, image.rect(), Is(kDialogBackground)),
                  image.width() * image.height() / 3);
    }
}

TEST(ConnectionWindows, ConnectionDialogShowsItsPicture) {
    RecordingPrompt prompt;
    CConnectionDlg dialog(nullptr, &prompt);
    dialog.show();
    const auto* picture = dialog.findChild<QWidget*>(QStringLiteral("connectionPicture"));
    ASSERT_NE(picture, nullptr);
    const QImage image = dialog.grab().toImage();
    const QRect area = picture->geometry();
    EXPECT_GE(area.width(), 32);
    // The plug is drawn in green strokes on the dialog background.
    const int drawn = CountPixels(image, area, [](const Rgb& c) { return c.g > c.r + 40; });
    EXPECT_GT(drawn, area.width() * area.height() / 20);
}

struct ScanCase {
    QString path;
    const char* reason; // a phrase of the shown reason; null for a port that opens
};

class ConnectionScan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(freePort.Ok());
        ASSERT_TRUE(busyPort.Ok());
        // Another program holds this one: the program's own exclusive open is refused.
        ASSERT_TRUE(holder.Open(busyPort.SlavePath()));
        ASSERT_TRUE(plainFile.open());
    }

    int IndexOf(const ScanCase& c) const {
        const QComboBox* list = dialog.PortList();
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->itemText(i);
            if (c.reason ? text.startsWith(c.path + QStringLiteral(" (")) : text == c.path)
                return i;
        }
        return -1;
    }

    bool IsSelectable(int index) const {
        const QAbstractItemModel* model = dialog.PortList()->model();
        return model->flags(model->index(index, 0)) & Qt::ItemIsEnabled;
    }

    PtyPair freePort;
    PtyPair busyPort;
    SerialPort holder;
    QTemporaryFile plainFile;
    RecordingPrompt prompt;
    CConnectionDlg dialog{nullptr, &prompt};
};

TEST_F(ConnectionScan, PortsThatCannotBeOpenedAreListedWithTheirReasonAndNotConnected) {
    const ScanCase cases[] = {
        {freePort.SlavePath(), nullptr},
        {busyPort.SlavePath(), "in use by another program"},
        {QStringLiteral("/dev/null"), "is not a serial port"},
        {plainFile.fileName(), "is not a serial port"},
        {QStringLiteral("/dev/no-such-port-here"), "does not exist"},
    };
    QStringList candidates;
    for (const ScanCase& c : cases)
        candidates << c.path;
    dialog.SetPortCandidates([candidates] { return candidates; });
    dialog.OnScan();

    ASSERT_EQ(dialog.PortList()->count(), static_cast<int>(std::size(cases)));
    EXPECT_TRUE(dialog.PortList()->isEnabled());
    EXPECT_TRUE(dialog.ConnectButton()->isEnabled());
    EXPECT_EQ(dialog.PortList()->currentIndex(), -1) << "nothing preselected";
    const QString shownReasons = dialog.RefusedPortsText()->text();
    EXPECT_FALSE(dialog.RefusedPortsText()->isHidden());
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const int index = IndexOf(c);
        ASSERT_GE(index, 0) << "listed";
        EXPECT_EQ(IsSelectable(index), c.reason == nullptr);
        const QString refusal = dialog.RefusalOf(index);
        if (!c.reason) {
            EXPECT_TRUE(refusal.isEmpty());
            continue;
        }
        EXPECT_TRUE(refusal.contains(c.path)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.reason))) << refusal.toStdString();
        EXPECT_TRUE(shownReasons.contains(refusal)) << "the user reads why";

        // Chosen anyway (say, by keyboard): Connect shows the reason and the dialog stays.
        prompt.messages.clear();
        dialog.PortList()->setCurrentIndex(index);
        dialog.OnConnectButton();
        EXPECT_EQ(prompt.messages, QStringList{refusal});
        EXPECT_TRUE(dialog.GetPortPath().isEmpty());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    // The port that opened connects, by its plain path.
    dialog.PortList()->setCurrentIndex(IndexOf(cases[0]));
    dialog.OnConnectButton();
    EXPECT_EQ(dialog.GetPortPath(), freePort.SlavePath());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ConnectionScan, OnlyRefusedPortsLeaveConnectOffButShowWhy) {
    const QString busy = busyPort.SlavePath();
    dialog.SetPortCandidates([busy] { return QStringList{busy}; });
    dialog.OnScan();
    ASSERT_EQ(dialog.PortList()->count(), 1);
    EXPECT_TRUE(dialog.PortList()->isEnabled()) << "the list shows what was found";
    EXPECT_FALSE(dialog.ConnectButton()->isEnabled());
    EXPECT_TRUE(dialog.RefusedPortsText()->text().contains(busy));

    // Scanning again once the other program let go: the port is usable, the reason gone.
    holder.Close();
    dialog.OnScan();
    ASSERT_EQ(dialog.PortList()->count(), 1);
    EXPECT_EQ(dialog.PortList()->itemText(0), busy);
    EXPECT_TRUE(dialog.ConnectButton()->isEnabled());
    EXPECT_TRUE(dialog.RefusedPortsText()->isHidden());
}

} // namespace
