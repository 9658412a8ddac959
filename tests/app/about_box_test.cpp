// SPDX-License-Identifier: GPL-3.0-or-later
// The About box with the monitor's values and the update check, against a server on this
// machine.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include "about_dialog.h"
#include "app_rig.h"
#include "hyperlink_static.h"
#include "update_dialog.h"
#include "update_server.h"

namespace {

// Answers every request with `answer` (nothing when empty: a server that never answers).
class TinyHttpServer {
public:
    TinyHttpServer() {
        // Port 0 lets the system pick a free port, which Url() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // answer_ is looked at when the request arrives, so a test can change it between
                // requests without a new server.
                if (!socket->readAll().contains("\r\n\r\n") || answer_.isEmpty())
                    return;
                socket->write(answer_);
            });
        });
    }
    void Answer(int status, const QByteArray& body) {
        // The server does not close the socket itself; Content-Length tells the client where the
        // body ends, also for an empty body with length 0.
        answer_ = "HTTP/1.1 " + QByteArray::number(status) +
                  " X\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body;
    }
    void Silent() { answer_.clear(); }
    QByteArray Url() const {
        // Plain http passes IsAllowedUpdateUrl here because the host is a loopback address.
        return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()) + "/update.csv";
    }

private:
    QTcpServer server_;
    QByteArray answer_;
};

QString Value(AppRig& rig, int id) {
    return rig.app->AboutBox()->ValueText(id);
}

TEST(AboutBox, ValuesBeforeDuringAndAfterAConnection) {
    AppRig rig;
    rig.app->OnCommand(ID_APP_ABOUT);
    ASSERT_NE(rig.app->AboutBox(), nullptr);
    for (int id = CAboutDlg::kFirstValueId; id < CAboutDlg::kFirstValueId + CAboutDlg::kValueCount;
         ++id)
        EXPECT_EQ(Value(rig, id), CAboutDlg::kNotConnected) << id;
    EXPECT_EQ(rig.app->AboutBox()->UpdateButton()->text(), QStringLiteral("Update"));

    ASSERT_TRUE(rig.Connect());
    rig.app->OnCommand(ID_APP_ABOUT);
    EXPECT_EQ(Value(rig, 1163), rig.app->Session().FirmwareText());
    EXPECT_EQ(Value(rig, 1164), rig.app->Session().ModelName());
    EXPECT_EQ(Value(rig, 1165), rig.app->Monitor().GetHeadName());
    // Without this check the comparison above would also pass if the monitor's head name were
    // itself the "not connected" text.
    EXPECT_NE(Value(rig, 1165), CAboutDlg::kNotConnected);
    EXPECT_EQ(Value(rig, 1171), rig.app->Monitor().GetWavelengthText());

    rig.host->Unplug(); // while the box is open
    // The loss of the link is noticed in the event loop, so the values are read only once the
    // session reports it closed.
    ASSERT_TRUE(PumpUntil([&] { return !rig.app->Session().IsLinkOpen(); }));
    // The command is not sent again before these lines: the open box has to change its values by
    // itself.
    EXPECT_EQ(Value(rig, 1164), CAboutDlg::kNotConnected);
    EXPECT_EQ(Value(rig, 1165), CAboutDlg::kNotConnected);
}

TEST(AboutBox, TheUpdateButtonAsksTheServerAndSaysWhatItFound) {
    TinyHttpServer server;
    // The variable holds for the whole process, so it is removed at the end; later tests would
    // otherwise ask a port that nobody serves.
    qputenv(kUpdateUrlVariable, server.Url());
    AppRig rig;

    struct Case {
        int status;
        QByteArray body;
        const char* expected; // a message, or empty for the update dialog
    };
    // The running version is 2.00.00, so 2.00.01 is newer and 2.00.00 is not. 9.99.99 belongs to
    // product 999 and does not count. An empty body and a 404 give no answer, which must not read
    // as up to date.
    const Case cases[] = {
        {200, "111111\r\n2.00.01\r\n", ""},
        {200, "111111\n2.00.00\n", "Your version is up to date"},
        {200, "999\n9.99.99\n", "Your version is up to date"},
        {200, "", "Unable to check for a new version."},
        {404, "gone", "Unable to check for a new version."},
    };
    for (const Case& c : cases) {
        server.Answer(c.status, c.body);
        // Emptied for each case, so that the size and the first entry checked below belong to this
        // answer alone.
        rig.prompt.messages.clear();
        rig.app->OnCommand(ID_APP_ABOUT);
        CAboutDlg* box = rig.app->AboutBox();
        box->UpdateButton()->click();
        // The outcome comes from the event loop and not inside the click, so the button must still
        // be disabled here; its return to enabled marks the end of the check.
        EXPECT_FALSE(box->UpdateButton()->isEnabled()) << c.body.toStdString();
        ASSERT_TRUE(PumpUntil([&] { return box->UpdateButton()->isEnabled(); }, 10000));
        if (*c.expected == '\0') {
            ASSERT_NE(box->LastUpdateDialog(), nullptr);
            // The link must be the program's own page; nothing in the answer supplies an address.
            EXPECT_EQ(box->LastUpdateDialog()->Link()->Link(), UpdateDownloadPageUrl().toString());
            EXPECT_TRUE(rig.prompt.messages.isEmpty());
        } else {
            ASSERT_EQ(rig.prompt.messages.size(), 1) << c.body.toStdString();
            // Only the start is compared, since a second line with the reason may follow.
            EXPECT_TRUE(rig.prompt.messages[0].startsWith(QLatin1String(c.expected)))
                << rig.prompt.messages[0].toStdString();
        }
    }

    // Closing the box ends the check: nothing is said afterwards.
    server.Silent();
    rig.prompt.messages.clear();
    rig.app->OnCommand(ID_APP_ABOUT);
    rig.app->AboutBox()->UpdateButton()->click();
    rig.app->AboutBox()->reject();
    // 300 ms is far below the default transfer time-out of 15000 ms, so this catches a message
    // caused by closing the box, not one from a stalled transfer.
    PumpFor(300);
    EXPECT_TRUE(rig.prompt.messages.isEmpty());
    qunsetenv(kUpdateUrlVariable);
}

TEST(AboutBox, NamesTheLicencesAndShowsTheIconsNoticeOnDemand) {
    AppRig rig;
    rig.app->OnCommand(ID_APP_ABOUT);
    CAboutDlg* box = rig.app->AboutBox();
    ASSERT_NE(box, nullptr);
    const QString licences = box->Licences()->text();
    for (const char* part : {"GPL-3.0-or-later", "Qt 6", "LGPL-3.0-only", "Lucide", "ISC", "MIT",
                             "Liberation", "font exception"})
        EXPECT_TRUE(licences.contains(QLatin1String(part))) << part;
    // The rows above keep their room: the box fits the screen with the link still shown.
    box->show();
    const auto* link = box->findChild<CHyperlinkStatic*>();
    ASSERT_NE(link, nullptr);
    // A height below the size hint would mean that the layout had squeezed the link to make room
    // for the licence rows.
    EXPECT_GE(link->height(), link->sizeHint().height());

    // The notices are folded away until asked for, then the icons' licence is there whole.
    EXPECT_FALSE(box->LicenceTexts()->isVisible());
    box->LicenceTextsButton()->click();
    EXPECT_TRUE(box->LicenceTexts()->isVisible());
    const QString texts = box->LicenceTexts()->toPlainText();
    EXPECT_TRUE(texts.contains(QLatin1String("GNU General Public License")));
    EXPECT_TRUE(texts.contains(QLatin1String("Red Hat, Inc.")));
    EXPECT_TRUE(texts.contains(QLatin1String("The Qt Company Ltd.")));
    EXPECT_TRUE(texts.contains(QLatin1String("Copyright (c) 2026 Lucide Icons and Contributors")));
    EXPECT_TRUE(
        texts.contains(QLatin1String("Permission to use, copy, modify, and/or distribute")));
    EXPECT_TRUE(texts.contains(QLatin1String("Copyright (c) 2013-present Cole Bemis")));
    // The same button folds the texts away again.
    box->LicenceTextsButton()->click();
    EXPECT_FALSE(box->LicenceTexts()->isVisible());
    // What the box showed before stays as it was.
    EXPECT_EQ(box->UpdateButton()->text(), QStringLiteral("Update"));
    // A new program version has to change this text, and also the answers in the update test,
    // which count on 2.00.00 as the running version.
    EXPECT_EQ(CAboutDlg::kVersionText, QStringLiteral("PC-LUMETRA, Version 2.00.00"));
}

} // namespace
