// SPDX-License-Identifier: GPL-3.0-or-later
#include "update_check.h"

#include <optional>

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Fetches the update file with one asynchronous GET and turns whatever happens into a single
// UpdateOutcome. Start sends the request and connects the reply's signals; the handlers gather the
// body up to the cap and pass either a failure or the parsed answer to Finish. running_, reply_,
// body_ and generation_ are shared by these steps. Finish and Abort both reset them, so a handler
// that runs late finds reply_ null and returns. The helpers ahead of the class turn statuses and
// network errors into translated reasons.
bool IsLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The system's proxy settings, except for this machine: a proxy in the environment must not
// carry a request to 127.0.0.1 elsewhere.
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (IsLoopbackHost(query.peerHostName())) {
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        }
        return systemProxyForQuery(query);
    }
};

QString StatusText(int status, const QByteArray& phrase) {
    const QString text = QString::fromLatin1(phrase).trimmed();
    // The phrase may be missing, as in HTTP/2: 404 then reads "HTTP 404", and with a phrase "HTTP
    // 404 (Not Found)".
    return text.isEmpty() ? QStringLiteral("HTTP %1").arg(status)
                          : QStringLiteral("HTTP %1 (%2)").arg(status).arg(text);
}

// The check's own abort does not arrive here as a cancelled operation, because DropReply
// disconnects the reply before it aborts it.
UpdateOutcome NetworkOutcome(QNetworkReply::NetworkError error, const QString& errorString) {
    switch (error) {
    case QNetworkReply::OperationCanceledError: // what the transfer time-out reports
    case QNetworkReply::TimeoutError:
        return UpdateOutcome::Unusable(
            UpdateProblem::TimedOut,
            QCoreApplication::translate("CUpdateCheck", "The server did not answer in time."));
    case QNetworkReply::ConnectionRefusedError:
        return UpdateOutcome::Unusable(
            UpdateProblem::ConnectionRefused,
            QCoreApplication::translate("CUpdateCheck", "The server refused the connection."));
    case QNetworkReply::HostNotFoundError:
        return UpdateOutcome::Unusable(
            UpdateProblem::HostNotFound,
            QCoreApplication::translate("CUpdateCheck", "The server's address was not found."));
    case QNetworkReply::SslHandshakeFailedError:
        return UpdateOutcome::Unusable(
            UpdateProblem::SecureConnection,
            QCoreApplication::translate("CUpdateCheck",
                                        "The secure connection to the server failed: %1.")
                .arg(errorString));
    default:
        return UpdateOutcome::Unusable(
            UpdateProblem::Network,
            QCoreApplication::translate("CUpdateCheck", "Network error: %1.").arg(errorString));
    }
}

// The outcome of a status other than 200, once the status is known.
std::optional<UpdateOutcome> StatusOutcome(const QNetworkReply* reply) {
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP answer came, as with a refused connection; the caller then goes
    // by the reply's network error.
    if (!statusValue.isValid() || statusValue.toInt() == 200) {
        return std::nullopt;
    }
    const int status = statusValue.toInt();
    const QString statusText = StatusText(
        status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    if (status >= 300 && status < 400) {
        return UpdateOutcome::Unusable(
            UpdateProblem::Redirect,
            QCoreApplication::translate("CUpdateCheck",
                                        "The server sent the request to another address (%1).")
                .arg(statusText));
    }
    return UpdateOutcome::Unusable(
        UpdateProblem::HttpStatus,
        QCoreApplication::translate("CUpdateCheck", "The server answered %1.").arg(statusText));
}

UpdateOutcome TooLargeOutcome() {
    return UpdateOutcome::Unusable(
        UpdateProblem::TooLarge,
        QCoreApplication::translate("CUpdateCheck", "The answer is too large (more than %1 KiB).")
            .arg(CUpdateCheck::kMaxAnswerBytes / 1024));
}

} // namespace

bool IsAllowedUpdateUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    return scheme == QLatin1String("http") && IsLoopbackHost(url.host());
}

CUpdateCheck::CUpdateCheck(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)),
      productCode_(QString::fromLatin1(kUpdateProductCode)),
      currentVersion_(QString::fromLatin1(kUpdateProgramVersion)) {
    // The manager takes ownership of the factory and deletes it.
    manager_->setProxyFactory(new SystemProxyFactory);
}

CUpdateCheck::~CUpdateCheck() {
    Abort();
}

// The version goes into the User-Agent at Start, but both values are read again when the reply is
// parsed, so a call during a check changes what that check compares.
void CUpdateCheck::SetProduct(const QString& productCode, const QString& currentVersion) {
    productCode_ = productCode;
    currentVersion_ = currentVersion;
}

void CUpdateCheck::SetTransferTimeout(std::chrono::milliseconds timeout) {
    timeout_ = timeout;
}

bool CUpdateCheck::Start(const QUrl& url) {
    if (running_) {
        return false;
    }
    running_ = true;
    ++generation_;
    body_.clear();

    if (!IsAllowedUpdateUrl(url)) {
        const UpdateOutcome refused = UpdateOutcome::Unusable(
            UpdateProblem::AddressRefused,
            QCoreApplication::translate("CUpdateCheck",
                                        "The update address is not a secure (https) address: %1")
                .arg(url.toDisplayString()));
        // running_ alone cannot tell two checks apart. On a new object a refused Start makes the
        // generation 1, Abort 2 and another Start 3; the first timer still holds 1 and does
        // nothing, although running_ is true again.
        const unsigned generation = generation_;
        // The zero timer keeps finished() out of Start, and with this object as its context it
        // does not fire once the object is gone.
        QTimer::singleShot(0, this, [this, generation, refused] {
            if (running_ && generation == generation_) {
                Finish(refused);
            }
        });
        return true;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Qt 6 follows redirects by default; with the manual policy the 3xx status itself reaches
    // StatusOutcome.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // No copy kept by a proxy on the way either.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("PC-LUMETRA/%1").arg(currentVersion_));
    // Counts in milliseconds and restarts when data moves; zero would switch the time-out off.
    request.setTransferTimeout(static_cast<int>(timeout_.count()));

    reply_ = manager_->get(request);
    // Qt stops reading the socket while this much waits unread, so an endless answer does
    // not fill the memory before the cap is seen.
    reply_->setReadBufferSize(kMaxAnswerBytes + 1);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &CUpdateCheck::OnMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &CUpdateCheck::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &CUpdateCheck::OnReplyFinished);
    return true;
}

void CUpdateCheck::Abort() {
    ++generation_;
    running_ = false;
    DropReply();
    body_.clear();
}

void CUpdateCheck::OnMetaData() {
    if (reply_ == nullptr) {
        return;
    }
    // Another status ends the check when the reply does: Qt queues an error for it, and an
    // abort before that error arrives makes Qt report an internal problem.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A declared length of 65536 passes and 65537 ends the check before the body is read. An
    // answer that declares no length is caught by TakeBody instead.
    if (status == 200 && length.isValid() && length.toLongLong() > kMaxAnswerBytes) {
        Finish(TooLargeOutcome());
    }
}

void CUpdateCheck::OnReadyRead() {
    if (reply_ == nullptr || TakeBody()) {
        return;
    }
    // Past the cap: the status says more than the size where it is not 200.
    std::optional<UpdateOutcome> refused = StatusOutcome(reply_);
    Finish(refused ? *refused : TooLargeOutcome());
}

bool CUpdateCheck::TakeBody() {
    // The one byte past the cap tells a full body from one that is too large. With 65000 bytes
    // held, room is 537, so the body can reach 65537 and the result is false; a body of exactly
    // 65536 still passes.
    const qint64 room = kMaxAnswerBytes + 1 - body_.size();
    if (room > 0) {
        body_ += reply_->read(room);
    }
    return body_.size() <= kMaxAnswerBytes;
}

void CUpdateCheck::OnReplyFinished() {
    if (reply_ == nullptr) {
        return;
    }
    // The status comes before the error because Qt also sets an error for statuses such as 404,
    // which NetworkOutcome would report as a network failure.
    if (std::optional<UpdateOutcome> refused = StatusOutcome(reply_)) {
        Finish(*refused);
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        Finish(NetworkOutcome(reply_->error(), reply_->errorString()));
        return;
    }
    // Bytes may still wait unread when the reply finishes, so they are taken before parsing.
    if (!TakeBody()) {
        Finish(TooLargeOutcome());
        return;
    }
    Finish(ParseUpdateAnswer(body_, productCode_, currentVersion_));
}

// All state is reset before the signal goes out, so a slot may call Start again at once, and no
// member is touched after the emit.
void CUpdateCheck::Finish(const UpdateOutcome& outcome) {
    running_ = false;
    ++generation_;
    DropReply();
    body_.clear();
    emit finished(outcome);
}

void CUpdateCheck::DropReply() {
    if (reply_ == nullptr) {
        return;
    }
    QNetworkReply* reply = reply_;
    // abort() emits finished() before it returns. Clearing reply_ and disconnecting first keeps
    // that signal from running OnReplyFinished and ending the check a second time.
    reply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning()) {
        reply->abort();
    }
    // This can run inside a signal of the reply itself, so deleting it must wait for the event
    // loop.
    reply->deleteLater();
}
