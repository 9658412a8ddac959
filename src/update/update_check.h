// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include "update_answer.h"

class QNetworkAccessManager;
class QNetworkReply;

// True for the addresses a check may ask: https, or plain http to this machine (127.0.0.0/8,
// ::1, "localhost"), which only tests use.
bool IsAllowedUpdateUrl(const QUrl& url);

// One update check at a time: an asynchronous GET of the update file, then its reading.
//
// The request goes through the system's proxy (none for this machine's addresses), never to
// or from a cache, and does not follow redirects. A transfer that stalls for the time-out,
// an answer larger than 64 KiB, a status other than 200 or a redirect all end the check as
// Unusable with the reason. An address that IsAllowedUpdateUrl refuses is not asked at all.
//
// finished() comes exactly once for every Start that returned true, always later from the
// event loop (never inside Start), unless Abort comes first: after Abort nothing is emitted
// for that check.
class CUpdateCheck : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{15000};
    static constexpr qsizetype kMaxAnswerBytes = 64 * 1024;

    explicit CUpdateCheck(QObject* parent = nullptr);
    ~CUpdateCheck() override;

    // The product whose entry counts and the version it compares with; by default this
    // program's code and version.
    void SetProduct(const QString& productCode, const QString& currentVersion);
    // How long the transfer may go without data before it ends as timed out; for the next
    // Start.
    void SetTransferTimeout(std::chrono::milliseconds timeout);

    // Starts a check of `url`. False (and nothing happens) while a check runs.
    bool Start(const QUrl& url);
    // Cancels the running check, if any; its finished() never comes.
    void Abort();
    bool IsRunning() const { return running_; }

signals:
    void finished(const UpdateOutcome& outcome);

private:
    void OnMetaData();
    void OnReadyRead();
    void OnReplyFinished();
    // Reads what the reply holds into the body, up to one byte past the cap; false once the
    // body is past the cap.
    bool TakeBody();
    void Finish(const UpdateOutcome& outcome);
    void DropReply();

    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    QString productCode_;
    QString currentVersion_;
    std::chrono::milliseconds timeout_ = kDefaultTransferTimeout;
    bool running_ = false;
    unsigned generation_ = 0; // tells an outcome queued for an aborted check from the current
};
