// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QNetworkProxyFactory>
#include <QSslSocket>

#include "local_http_server.h"
#include "qt_printers.h"
#include "update_check.h"

namespace {

using namespace std::chrono_literals;
using namespace update_test;
using Kind = UpdateOutcome::Kind;

// Runs CUpdateCheck against a LocalHttpServer in the same thread, so both sides make progress only
// while a test turns the event loop with SpinUntil or SpinFor. A typical test sets the answer for
// a path, starts a check, waits for an outcome and a little longer, then compares the outcome with
// the requests and connections the server counted. RunCheck holds that sequence; tests that abort,
// overlap or destroy a check do the steps themselves. The remaining tests cover the address rule,
// TLS support and the proxy choice.
const QByteArray kPath = "/Content/downloads/software/update.csv";
// Keeps the cases with a silent server down to half a second each.
constexpr auto kShortTimeout = 500ms;
// The upper limit for waiting on something that should happen. It must stay well above the short
// time-out, or a test would give up before the check reports.
constexpr auto kDeadline = 10s;

// Collects what a check emits.
struct Outcomes {
    // The connected lambda writes through this, so the object has to stay in place for as long as
    // the check can emit.
    explicit Outcomes(CUpdateCheck& check) {
        QObject::connect(&check, &CUpdateCheck::finished, &check,
                         [this](const UpdateOutcome& outcome) { list.push_back(outcome); });
    }
    std::vector<UpdateOutcome> list;
};

// Starts a check of `url` and returns everything it emitted up to a while after the first
// outcome (a second one would show there).
std::vector<UpdateOutcome> RunCheck(CUpdateCheck& check, const QUrl& url) {
    // Connected before Start, so that an outcome emitted too early is seen by the check for an
    // empty list below.
    Outcomes outcomes(check);
    // Start returns true for a refused address as well: that outcome also arrives later, through
    // the event loop.
    EXPECT_TRUE(check.Start(url));
    EXPECT_TRUE(check.IsRunning());
    EXPECT_TRUE(outcomes.list.empty()) << "an outcome inside Start";
    // The result is not looked at. If the deadline passes, the list returned is empty and the
    // caller's size check fails.
    SpinUntil([&] { return !outcomes.list.empty(); }, kDeadline);
    SpinFor(200ms);
    EXPECT_FALSE(check.IsRunning());
    return outcomes.list;
}

QByteArray Repeat(char c, qsizetype size) {
    return QByteArray(size, c);
}

// One answer of the server and the outcome it should lead to. An answer written as {{}, true} has
// no bytes and is silent. An empty textPiece is contained in every text and so checks nothing.
struct NetworkCase {
    const char* name;
    LocalHttpServer::Answer answer;
    Kind kind;
    const char* version = "";
    UpdateProblem problem = UpdateProblem::None;
    const char* textPiece = ""; // a piece of the user's message
    const char* current = "2.00.00";
};

// The server's answers and what the user is told, for the program 111111.
TEST(UpdateCheck, AnswersOfTheServer) {
    const QByteArray fiveMegabytes = Repeat('1', 5 * 1024 * 1024);
    // The two lines take 7 + 8 = 15 bytes, and the line ends fill up the rest to exactly the cap.
    // Empty lines at the end are passed over, so the answer still reads as 2.00.01.
    const QByteArray justAtTheCap =
        "111111\n2.00.01\n" + Repeat('\n', CUpdateCheck::kMaxAnswerBytes - 15);
    // Several rows set one rule against another. The 500 carries a valid newer version, so the
    // status has to decide before the body does; the 404 with 5 MB must report its status and not
    // its size. The chunked rows announce no length, so the cap can only be noticed while the data
    // arrives: one line end more than the cap turns the answer from Newer into TooLarge.
    const NetworkCase cases[] = {
        {"a newer version", {Ok("111111\r\n2.00.01\r\n")}, Kind::Newer, "2.00.01"},
        {"the same version",
         {Ok("111111\n2.00.00\n")},
         Kind::UpToDate,
         "",
         UpdateProblem::None,
         "Your version is up to date"},
        {"an older version", {Ok("111111\n1.99.99\n")}, Kind::UpToDate},
        {"another product first, then ours",
         {Ok("222222\n9.99.99\n111111\n2.01.00\n")},
         Kind::Newer,
         "2.01.00"},
        {"10.00.00 against 9.99.99",
         {Ok("111111\n10.00.00\n")},
         Kind::Newer,
         "10.00.00",
         UpdateProblem::None,
         "",
         "9.99.99"},
        {"a byte-order mark and CR LF",
         {Ok("\xEF\xBB\xBF"
             "111111\r\n2.00.01\r\n")},
         Kind::Newer,
         "2.00.01"},
        {"an answer of exactly 64 KiB", {Ok(justAtTheCap)}, Kind::Newer, "2.00.01"},
        {"an unpaired last line of another product",
         {Ok("111111\n2.00.01\n222222\n")},
         Kind::Newer,
         "2.00.01"},
        {"our code unpaired at the end",
         {Ok("111111\n2.00.01\n111111\n")},
         Kind::Unusable,
         "",
         UpdateProblem::NotUnderstood,
         "not understood"},
        {"an empty 200", {Ok("")}, Kind::Unusable, "", UpdateProblem::NotUnderstood, "empty"},
        {"a web page",
         {Ok("<html><head><title>Welcome</title></head></html>\n")},
         Kind::Unusable,
         "",
         UpdateProblem::NotUnderstood,
         "web page"},
        {"404",
         {HttpAnswer(404, "Not Found", "<html>missing</html>")},
         Kind::Unusable,
         "",
         UpdateProblem::HttpStatus,
         "HTTP 404 (Not Found)"},
        {"404 with a 5 MB page",
         {HttpAnswer(404, "Not Found", fiveMegabytes)},
         Kind::Unusable,
         "",
         UpdateProblem::HttpStatus,
         "HTTP 404"},
        {"500",
         {HttpAnswer(500, "Internal Server Error", "111111\n2.00.01\n")},
         Kind::Unusable,
         "",
         UpdateProblem::HttpStatus,
         "HTTP 500"},
        {"a 200 of another reason phrase is still 200",
         {HttpAnswer(200, "Fine", "111111\n2.00.01\n")},
         Kind::Newer,
         "2.00.01"},
        {"a redirect",
         {HttpAnswer(302, "Found", "", "Location: /elsewhere/update.csv\r\n")},
         Kind::Unusable,
         "",
         UpdateProblem::Redirect,
         "HTTP 302"},
        {"a server that never answers",
         {{}, true},
         Kind::Unusable,
         "",
         UpdateProblem::TimedOut,
         "Unable to download the version file. Please verify your internet connection."},
        {"5 MB with its length",
         {Ok(fiveMegabytes)},
         Kind::Unusable,
         "",
         UpdateProblem::TooLarge,
         "too large"},
        {"5 MB in chunks",
         {HttpAnswer(200, "OK", fiveMegabytes, {}, false)},
         Kind::Unusable,
         "",
         UpdateProblem::TooLarge,
         "too large"},
        {"one byte past 64 KiB in chunks",
         {HttpAnswer(200, "OK", justAtTheCap + '\n', {}, false)},
         Kind::Unusable,
         "",
         UpdateProblem::TooLarge,
         "64 KiB"},
    };
    for (const NetworkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and a new check for each row, so that the counts below belong to this row
        // alone.
        LocalHttpServer server;
        ASSERT_TRUE(server.Listening());
        server.Set(kPath, c.answer);
        // Where the redirect points: a newer version that must not be offered.
        server.Set("/elsewhere/update.csv", {Ok("111111\n9.00.00\n")});

        CUpdateCheck check;
        check.SetTransferTimeout(kShortTimeout);
        // Set before Start, so that the rows do not depend on the program's own code and version.
        check.SetProduct(QStringLiteral("111111"), QString::fromLatin1(c.current));
        const std::vector<UpdateOutcome> outcomes =
            RunCheck(check, server.Url(QString::fromLatin1(kPath)));

        // Ends the test here if there is no outcome, since front() of an empty vector is
        // undefined.
        ASSERT_EQ(outcomes.size(), 1u);
        const UpdateOutcome& outcome = outcomes.front();
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.version, QString::fromLatin1(c.version));
        EXPECT_EQ(outcome.problem, c.problem);
        EXPECT_TRUE(outcome.text.contains(QString::fromLatin1(c.textPiece)))
            << outcome.text.toStdString();
        if (c.kind == Kind::Unusable) {
            EXPECT_FALSE(outcome.text.contains(QStringLiteral("up to date")));
            EXPECT_FALSE(outcome.reason.isEmpty());
        }
        // One request, to the update file: a redirect is not followed.
        EXPECT_EQ(server.Requests().size(), 1) << server.Requests().join("\n\n").toStdString();
        // And its connection ends: an answer past the cap is not read to its end.
        EXPECT_TRUE(SpinUntil([&] { return server.Closed() == server.Connections(); }, kDeadline));
    }
}

TEST(UpdateCheck, ConnectionRefused) {
    CUpdateCheck check;
    check.SetTransferTimeout(kShortTimeout);
    // Nothing listens on this port, so the connection is turned down at once instead of running
    // into the time-out.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/update.csv").arg(ClosedPort()));
    const std::vector<UpdateOutcome> outcomes = RunCheck(check, url);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.front().kind, Kind::Unusable);
    EXPECT_EQ(outcomes.front().problem, UpdateProblem::ConnectionRefused);
    EXPECT_EQ(outcomes.front().text,
              QStringLiteral("Unable to download the version file. Please verify your internet "
                             "connection.\nThe server refused the connection."));
}

// A GET of the file, asked past any cache.
TEST(UpdateCheck, TheRequestIsAFreshGet) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Set(kPath, {Ok("111111\n2.00.00\n")});
    CUpdateCheck check;
    // Only the number of outcomes matters here; the test is about the request that reached the
    // server.
    ASSERT_EQ(RunCheck(check, server.Url(QString::fromLatin1(kPath))).size(), 1u);
    ASSERT_EQ(server.Requests().size(), 1);
    const QByteArray head = server.Requests().front();
    EXPECT_TRUE(head.startsWith("GET " + kPath + " HTTP/1.1\r\n")) << head.toStdString();
    // The line break in front ties the match to the start of a header line. None is expected after
    // the value, because the server cuts the head off before the empty line and this header may be
    // the last one.
    EXPECT_TRUE(head.contains("\r\nCache-Control: no-cache")) << head.toStdString();
}

// The server is asked over https: Qt's TLS backend and OpenSSL must be installed.
TEST(UpdateCheck, SecureConnectionsAreAvailable) {
    // This test makes no server and turns no event loop, so it asks for the application object
    // itself.
    App();
    EXPECT_TRUE(QSslSocket::supportsSsl()) << QSslSocket::activeBackend().toStdString();
}

// Only https, or plain http to this machine.
TEST(UpdateCheck, AllowedAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // QUrl lower-cases scheme and host, so HTTPS and LocalHost match. Plain http is allowed for
    // localhost, ::1 and addresses beginning with 127, and the whole host has to match:
    // 127.0.0.1.example.net only starts like one of them and is refused. ftp is refused even to
    // this machine, and https without a host is refused too.
    const Case cases[] = {
        {"https://updates.example.net/update.csv", true},
        {"HTTPS://updates.example.net/update.csv", true},
        {"https://203.0.113.5:8443/update.csv", true},
        {"http://127.0.0.1:8080/update.csv", true},
        {"http://127.1.2.3/update.csv", true},
        {"http://[::1]:8080/update.csv", true},
        {"http://localhost:8080/update.csv", true},
        {"http://LocalHost/update.csv", true},
        {"http://updates.example.net/update.csv", false},
        {"http://203.0.113.5/update.csv", false},
        {"http://0.0.0.0:8080/update.csv", false},
        {"http://localhost.example.net/update.csv", false},
        {"http://127.0.0.1.example.net/update.csv", false},
        {"ftp://127.0.0.1/update.csv", false},
        {"ftp://updates.example.net/update.csv", false},
        {"file:///update.csv", false},
        {"https:///update.csv", false},
        {"update.csv", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsAllowedUpdateUrl(QUrl(QString::fromLatin1(c.url))), c.allowed);
    }
}

// A refused address ends the check without a connection. The test server listens on
// 127.0.0.1, where a wrongly sent request would arrive (0.0.0.0 reaches this machine too).
TEST(UpdateCheck, RefusedAddressesAreNotAsked) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Set(kPath, {Ok("111111\n2.00.01\n")});
    const QString port = QString::number(server.Port());
    // Each address carries the real port and path of the server, so a request sent by mistake
    // would be counted there.
    for (const QString& url :
         {QStringLiteral("http://0.0.0.0:%1%2").arg(port, QString::fromLatin1(kPath)),
          QStringLiteral("ftp://127.0.0.1:%1%2").arg(port, QString::fromLatin1(kPath))}) {
        SCOPED_TRACE(url.toStdString());
        CUpdateCheck check;
        const std::vector<UpdateOutcome> outcomes = RunCheck(check, QUrl(url));
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes.front().kind, Kind::Unusable);
        EXPECT_EQ(outcomes.front().problem, UpdateProblem::AddressRefused);
        EXPECT_TRUE(outcomes.front().text.startsWith(
            QStringLiteral("Unable to check for a new version.\n")));
        // The reason repeats the address, so that the user can see which one was refused.
        EXPECT_TRUE(outcomes.front().reason.contains(url)) << outcomes.front().reason.toStdString();
    }
    // A late connection would be counted only while the loop turns, so it gets time to show up
    // before the count is read.
    SpinFor(100ms);
    EXPECT_EQ(server.Connections(), 0);
}

TEST(UpdateCheck, AbortEmitsNothingAndAllowsANewStart) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Set("/silent.csv", {{}, true});
    server.Set(kPath, {Ok("111111\n2.00.01\n")});

    CUpdateCheck check; // the default time-out, far longer than this test waits
    Outcomes outcomes(check);

    // In flight: the server holds the request unanswered. Abort closes the connection.
    ASSERT_TRUE(check.Start(server.Url(QStringLiteral("/silent.csv"))));
    // Waits until the request has arrived. Aborted earlier, the check might not have a connection
    // yet, and the count of closed ones would stay at 0.
    ASSERT_TRUE(SpinUntil([&] { return server.Requests().size() == 1; }, kDeadline));
    check.Abort();
    // Abort takes effect at once, without a turn of the event loop.
    EXPECT_FALSE(check.IsRunning());
    EXPECT_TRUE(SpinUntil([&] { return server.Closed() == 1; }, 5s));
    // Closing a request can bring late signals; the loop runs on so that an outcome caused by them
    // would be caught.
    SpinFor(200ms);
    EXPECT_TRUE(outcomes.list.empty());

    // Refused, with its outcome still queued.
    ASSERT_TRUE(check.Start(QUrl(QStringLiteral("ftp://127.0.0.1/update.csv"))));
    // Called before the event loop turns again, so the waiting outcome has to be dropped and not
    // merely delayed.
    check.Abort();
    SpinFor(200ms);
    EXPECT_TRUE(outcomes.list.empty());

    // A second Abort is harmless; then a check runs as usual.
    check.Abort();
    // The same object is used again, and the list still holds nothing from the two aborted runs,
    // so the single outcome below can only come from this one.
    ASSERT_TRUE(check.Start(server.Url(QString::fromLatin1(kPath))));
    SpinUntil([&] { return !outcomes.list.empty(); }, kDeadline);
    SpinFor(200ms);
    ASSERT_EQ(outcomes.list.size(), 1u);
    EXPECT_EQ(outcomes.list.front().kind, Kind::Newer);
    EXPECT_EQ(outcomes.list.front().version, QStringLiteral("2.00.01"));
}

TEST(UpdateCheck, OneCheckAtATime) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Set("/slow.csv", {{}, true});
    server.Set(kPath, {Ok("111111\n2.00.01\n")});

    CUpdateCheck check;
    check.SetTransferTimeout(kShortTimeout);
    Outcomes outcomes(check);
    ASSERT_TRUE(check.Start(server.Url(QStringLiteral("/slow.csv"))));
    // The second address would answer with a newer version. A wrongly accepted Start would show as
    // a second request or as an outcome other than the time-out.
    EXPECT_FALSE(check.Start(server.Url(QString::fromLatin1(kPath))));
    SpinUntil([&] { return !outcomes.list.empty(); }, kDeadline);
    SpinFor(200ms);
    // The first check's time-out, once; the refused Start asked nothing.
    ASSERT_EQ(outcomes.list.size(), 1u);
    EXPECT_EQ(outcomes.list.front().problem, UpdateProblem::TimedOut);
    EXPECT_EQ(server.Requests().size(), 1);
}

// The About box may close while the server still holds the request.
TEST(UpdateCheck, DestroyedWhileRunning) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Set(kPath, {{}, true});
    // Declared before the check, so that the counter outlives the object whose signal writes to
    // it.
    int emitted = 0;
    auto check = std::make_unique<CUpdateCheck>();
    QObject::connect(check.get(), &CUpdateCheck::finished, [&emitted] { ++emitted; });
    ASSERT_TRUE(check->Start(server.Url(QString::fromLatin1(kPath))));
    // The request must be in the server's hands, so that the check is destroyed in the middle of a
    // transfer.
    ASSERT_TRUE(SpinUntil([&] { return server.Requests().size() == 1; }, kDeadline));
    // Destroying the check has to drop the request: the server sees the connection close, and no
    // outcome is emitted.
    check.reset();
    EXPECT_TRUE(SpinUntil([&] { return server.Closed() == 1; }, 5s));
    SpinFor(200ms);
    EXPECT_EQ(emitted, 0);
}

// Sets or clears an environment variable for its lifetime.
class EnvironmentVariable {
public:
    // The old state is read in the initialisers, before the body changes it. had_ is needed beside
    // saved_ because qgetenv returns an empty array both for an unset variable and for an empty
    // one. Only the pointer to the name is kept, so the name must outlive the object; a literal
    // does.
    EnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }
    ~EnvironmentVariable() {
        if (had_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else has set it.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray saved_;
};

// A proxy in the environment does not take requests to this machine.
TEST(UpdateCheck, NoProxyForThisMachine) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Set(kPath, {Ok("111111\n2.00.01\n")});
    const QUrl url = server.Url(QString::fromLatin1(kPath));
    // The proxy points at a port where nothing listens. A check that used it would be refused, so
    // only a direct request can bring the newer version.
    const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(ClosedPort());
    bool systemUsesIt = false;
    // Declared outside the block, so that the results are judged after the environment has been
    // restored.
    std::vector<UpdateOutcome> outcomes;
    {
        const EnvironmentVariable httpProxy("http_proxy", proxy);
        // An entry for this machine in no_proxy would bypass the proxy by itself and hide what the
        // test looks for.
        const EnvironmentVariable noProxy("no_proxy", std::nullopt);
        // Asks Qt what the system's lookup would choose for this url while the variables are set.
        const QList<QNetworkProxy> system =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        systemUsesIt = !system.isEmpty() && system.front().type() != QNetworkProxy::NoProxy;

        // Made and run inside the block, while the proxy variable is in force.
        CUpdateCheck check;
        check.SetTransferTimeout(kShortTimeout);
        outcomes = RunCheck(check, url);
    }
    // If the lookup does not return the proxy, a direct request proves nothing about the check, so
    // the test is skipped instead of passed.
    if (!systemUsesIt) {
        GTEST_SKIP() << "the system's proxy lookup ignores http_proxy here";
    }
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.front().kind, Kind::Newer) << outcomes.front().text.toStdString();
}

} // namespace
