#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "local_http_server.h"
#include "log_capture.h"
#include "platform/curl_web_requests.h"
#include "platform/services.h"

namespace sb {
namespace {

using namespace std::chrono_literals;
using test::CannedResponse;
using test::LocalHttpServer;
using test::LogCapture;
using test::RefusingPort;

// Polls the way the engine does, a frame at a time, until every id is done (or a
// generous limit passes, so a hung transfer fails the test instead of stalling it).
int PollUntilDone(WebRequests& web, const std::vector<WebRequestId>& ids) {
    // An id the requests do not know also counts as done, so a wrong id ends the loop instead of
    // running out the limit.
    auto allDone = [&] {
        for (WebRequestId id : ids)
            if (!web.Result(id).done) return false;
        return true;
    };
    int polls = 0;
    auto giveUp = std::chrono::steady_clock::now() + 8s;
    while (!allDone() && std::chrono::steady_clock::now() < giveUp) {
        web.Poll();
        ++polls;
        // Asked again so that no sleep follows the poll that finished the last request. The pause
        // leaves the server thread time to work between polls.
        if (!allDone()) std::this_thread::sleep_for(2ms);
    }
    return polls;
}

TEST(CurlWebRequests, SucceedsAgainstLocalServerOnlyThroughPoll) {
    LocalHttpServer server(CannedResponse("200 OK"));
    CurlWebRequests web;
    WebRequestId id = web.Start(server.Url("/ping"));
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(web.Result(id).done) << "nothing completes before the first Poll";

    int polls = PollUntilDone(web, {id});
    WebRequestResult result = web.Result(id);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.succeeded());
    EXPECT_GE(polls, 1);
    EXPECT_EQ(server.connections(), 1);
}

TEST(CurlWebRequests, HttpStatusDecidesSuccess) {
    struct Case {
        const char* status;
        bool succeeds;
    };
    const Case cases[] = {
        {"200 OK", true},
        {"201 Created", true},
        {"404 Not Found", false},
        {"500 Internal Server Error", false},
        {"503 Service Unavailable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server(CannedResponse(c.status));
        CurlWebRequests web;
        WebRequestId id = web.Start(server.Url());
        PollUntilDone(web, {id});
        WebRequestResult result = web.Result(id);
        EXPECT_TRUE(result.done);
        EXPECT_EQ(result.succeeded(), c.succeeds) << "error: " << result.error;
        if (!c.succeeds) {
            // The first three characters are the code, so "404 Not Found" needs "404" somewhere in
            // the error.
            EXPECT_NE(result.error.find(std::string(c.status).substr(0, 3)), std::string::npos) << result.error;
        }
    }
}

TEST(CurlWebRequests, SchemeIsMatchedWithoutRegardToCase) {
    LocalHttpServer server(CannedResponse("200 OK"));
    CurlWebRequests web;
    // Spelled out because Url gives a lower-case scheme.
    WebRequestId id = web.Start("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/");
    PollUntilDone(web, {id});
    EXPECT_TRUE(web.Result(id).succeeded()) << web.Result(id).error;
}

TEST(CurlWebRequests, ConnectionRefusedReportsError) {
    // Holds the port for the whole test, so that another process does not start listening on it.
    RefusingPort nobody;
    CurlWebRequests web;
    WebRequestId id = web.Start("http://127.0.0.1:" + std::to_string(nobody.port()) + "/");
    PollUntilDone(web, {id});
    WebRequestResult result = web.Result(id);
    EXPECT_TRUE(result.done);
    EXPECT_FALSE(result.error.empty());
}

TEST(CurlWebRequests, OtherSchemesAreRefusedWithoutAnyFetch) {
    // Listens so that a fetch sent to its port by mistake would be counted.
    LocalHttpServer server(CannedResponse("200 OK"));
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
    const std::string urls[] = {
        "ftp://" + hostPort + "/",
        "gopher://" + hostPort + "/",
        "telnet://" + hostPort,
        "file:///nothing-here",
        hostPort + "/",  // curl would guess http for this; an address must say so
        "httpx://" + hostPort + "/",
        "",
    };
    CurlWebRequests web;
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        WebRequestId id = web.Start(url);
        EXPECT_NE(id, 0u);
        EXPECT_FALSE(web.Result(id).done) << "refusals also arrive through Poll";
        // One Poll must be enough, as there is no transfer to wait for.
        web.Poll();
        WebRequestResult result = web.Result(id);
        EXPECT_TRUE(result.done);
        EXPECT_FALSE(result.error.empty());
    }
    // Gives a transfer started by mistake the chance to connect before the count is read.
    for (int i = 0; i < 10; ++i) web.Poll();
    EXPECT_EQ(server.connections(), 0);
}

TEST(CurlWebRequests, RequestRunningPastTimeoutFails) {
    LocalHttpServer silent("");  // accepts, reads, never answers
    // Far below the 8 s limit of PollUntilDone, so the request's own timeout has to end the wait.
    CurlWebRequests web(200ms);
    WebRequestId id = web.Start(silent.Url());
    PollUntilDone(web, {id});
    WebRequestResult result = web.Result(id);
    EXPECT_TRUE(result.done);
    EXPECT_FALSE(result.error.empty());
    // Shows that the request reached the server and then ran out of time, rather than failing to
    // connect.
    EXPECT_EQ(silent.connections(), 1);
}

TEST(CurlWebRequests, RequestsInFlightTogetherKeepTheirOwnResults) {
    LocalHttpServer ok(CannedResponse("200 OK"));
    LocalHttpServer missing(CannedResponse("404 Not Found"));
    RefusingPort nobody;
    CurlWebRequests web;
    // Four different outcomes at once, a success, a refused connection, an error status and a
    // refused scheme, so results handed to the wrong id would show.
    WebRequestId a = web.Start(ok.Url());
    WebRequestId b = web.Start("http://127.0.0.1:" + std::to_string(nobody.port()) + "/");
    WebRequestId c = web.Start(missing.Url());
    WebRequestId d = web.Start("ftp://127.0.0.1/");
    EXPECT_TRUE(a != b && a != c && a != d && b != c && b != d && c != d);

    PollUntilDone(web, {a, b, c, d});
    EXPECT_TRUE(web.Result(a).succeeded()) << web.Result(a).error;
    EXPECT_FALSE(web.Result(b).succeeded());
    EXPECT_FALSE(web.Result(c).succeeded());
    EXPECT_FALSE(web.Result(d).succeeded());
    // Not having succeeded could also mean still running, so `done` is checked as well.
    EXPECT_TRUE(web.Result(b).done && web.Result(c).done && web.Result(d).done);
}

TEST(CurlWebRequests, PollingWithNothingPendingIsHarmless) {
    CurlWebRequests web;
    // Idle polls come first to show they do not spoil a later request, then again after the
    // finish, where they must not send it twice.
    for (int i = 0; i < 5; ++i) web.Poll();

    LocalHttpServer server(CannedResponse("200 OK"));
    WebRequestId id = web.Start(server.Url());
    PollUntilDone(web, {id});
    ASSERT_TRUE(web.Result(id).succeeded()) << web.Result(id).error;
    for (int i = 0; i < 5; ++i) web.Poll();
    EXPECT_TRUE(web.Result(id).succeeded()) << "a finished result stays put";
    EXPECT_EQ(server.connections(), 1);
}

TEST(CurlWebRequests, UnknownIdsReportAnError) {
    CurlWebRequests web;
    // Neither was given out by Start here. Unknown ids are done with an error, so a caller waiting
    // on one does not wait for ever.
    for (WebRequestId id : {WebRequestId(0), WebRequestId(7)}) {
        WebRequestResult result = web.Result(id);
        EXPECT_TRUE(result.done);
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(CurlWebRequests, ForgetAbandonsARunningRequest) {
    LocalHttpServer silent("");
    CurlWebRequests web;
    WebRequestId id = web.Start(silent.Url());
    // One Poll gives the transfer a chance to begin, so that Forget has to drop it midway.
    web.Poll();
    web.Forget(id);
    for (int i = 0; i < 5; ++i) web.Poll();
    EXPECT_EQ(web.Result(id).error, "unknown request");
    web.Forget(id);  // twice is harmless
}

TEST(CurlWebRequests, LibraryThatCannotBeUsedFailsEveryRequestSayingWhy) {
    struct Case {
        const char* library;
        const char* says;
    };
    const Case cases[] = {
        {"libcurl-not-installed.so.4", "could not be loaded"},
        {"libz.so.1", "is not a usable libcurl"},  // loads, but has none of curl's calls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        LocalHttpServer server(CannedResponse("200 OK"));
        LogCapture log;
        // The timeout is the default one and is passed only to reach the library name after it.
        CurlWebRequests web(CurlWebRequests::kDefaultTimeout, c.library);
        WebRequestId first = web.Start(server.Url("/one"));
        WebRequestId second = web.Start(server.Url("/two"));
        EXPECT_FALSE(web.Result(first).done) << "a failure arrives through Poll like any outcome";
        web.Poll();
        for (WebRequestId id : {first, second}) {
            WebRequestResult result = web.Result(id);
            EXPECT_TRUE(result.done);
            EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
            EXPECT_NE(result.error.find(c.library), std::string::npos) << result.error;
        }
        ASSERT_EQ(log.lines.size(), 1u) << "the player's log hears it once, not per request";
        EXPECT_NE(log.lines[0].find(c.says), std::string::npos) << log.lines[0];
        // Polling on after the failure must not make either request go out.
        for (int i = 0; i < 5; ++i) web.Poll();
        EXPECT_EQ(server.connections(), 0);
    }
}

}  // namespace
}  // namespace sb
