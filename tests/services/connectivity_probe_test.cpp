// One connectivity check on the recording fake and against a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/curl_web_requests.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/services/local_http_server.h"
#include "services/connectivity_probe.h"

namespace sb {
namespace {

// The recorder is a working web service, so its empty URL list shows that the probe itself held
// back. The poll before the last check gives a queued outcome the chance to land, and the state
// must still be Offline.
TEST(ConnectivityProbe, WithoutAnAddressOrWebServiceItIsOfflineAtOnceAndAsksNothing) {
    RecordingWebRequests web;
    ConnectivityProbe noAddress(&web, "");
    EXPECT_EQ(noAddress.state(), ProbeState::Offline);
    EXPECT_EQ(noAddress.Check(), ProbeState::Offline);
    // This covers the other half of the condition: there is an address but no service to ask, and
    // the probe must settle without using the null pointer.
    ConnectivityProbe noService(nullptr, "http://127.0.0.1:9/");
    EXPECT_EQ(noService.Check(), ProbeState::Offline);
    web.Poll();
    EXPECT_EQ(noAddress.Check(), ProbeState::Offline);
    EXPECT_TRUE(web.urls().empty());
}

TEST(ConnectivityProbe, TheRequestsOutcomeDecidesOnlineOrOffline) {
    struct Case {
        const char* name;
        std::optional<std::string> error;  // none: the request never ends
        ProbeState expected;
    };
    // An optional that holds a string means the request is finished with that string as its error,
    // while nullopt skips Finish, so the request stays open and the probe keeps waiting even after
    // a poll.
    const Case cases[] = {
        {"answered", std::string(), ProbeState::Online},
        {"failed", std::string("Could not connect"), ProbeState::Offline},
        {"still running", std::nullopt, ProbeState::Waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWebRequests web;
        ConnectivityProbe probe(&web, "http://127.0.0.1:9/probe");
        // The request goes out from the constructor, before any Check. This is an assertion
        // because Finish(1) below needs that first request to exist.
        ASSERT_EQ(web.urls(), std::vector<std::string>{"http://127.0.0.1:9/probe"});
        EXPECT_EQ(probe.Check(), ProbeState::Waiting);
        if (c.error) web.Finish(1, *c.error);
        // Finish only records the outcome and Poll delivers it, so a Check between the two must
        // still say Waiting.
        EXPECT_EQ(probe.Check(), ProbeState::Waiting) << "outcomes land on the next poll";
        web.Poll();
        EXPECT_EQ(probe.Check(), c.expected);
        EXPECT_EQ(web.urls().size(), 1u) << "asked once";
    }
}

// The three blocks share one recorder, whose request numbers go on counting: the probes own
// requests 1, 2 and 3. The error "unknown request" is the sign that the service no longer holds a
// number.
TEST(ConnectivityProbe, LetsGoOfItsRequestWhenDoneGivenUpOrGone) {
    RecordingWebRequests web;
    {
        ConnectivityProbe probe(&web, "http://127.0.0.1:9/a");
        web.Finish(1);
        web.Poll();
        EXPECT_EQ(probe.Check(), ProbeState::Online);
        EXPECT_EQ(web.Result(1).error, "unknown request") << "forgotten once read";
    }
    {
        ConnectivityProbe probe(&web, "http://127.0.0.1:9/b");
        probe.GiveUp();
        EXPECT_EQ(probe.state(), ProbeState::Offline);
        EXPECT_EQ(web.Result(2).error, "unknown request");
        // The request is finished after the probe gave it up, to show that Offline is final and a
        // successful answer can't turn it into Online.
        web.Finish(2);
        web.Poll();
        EXPECT_EQ(probe.Check(), ProbeState::Offline) << "a late answer changes nothing";
    }
    {
        ConnectivityProbe probe(&web, "http://127.0.0.1:9/c");
        // While the probe lives its request is merely unfinished. The closing brace destroys the
        // probe, and only then is the number unknown.
        EXPECT_FALSE(web.Result(3).done);
    }
    EXPECT_EQ(web.Result(3).error, "unknown request") << "abandoned with the probe";
}

// Polls by hand until the probe settles, since real transfers advance only when the service is
// polled. The 8 s limit is longer than the 400 ms and 3000 ms timeouts the callers set, so a
// timeout normally ends the wait first. If the limit is reached, Waiting is returned, which no
// caller expects, so the test fails instead of hanging.
ProbeState RunAgainstLocalNetwork(WebRequests& web, const std::string& url) {
    ConnectivityProbe probe(&web, url);
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (probe.Check() == ProbeState::Waiting && std::chrono::steady_clock::now() < giveUp) {
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return probe.state();
}

TEST(ConnectivityProbe, OnlineAndOfflineAgainstALocalServer) {
    struct Case {
        const char* status;
        ProbeState expected;
    };
    // Getting an answer is not enough: the 404 and 503 rows reach the server and still count as
    // offline. A body isn't needed either, as 204 counts as online.
    const Case cases[] = {{"200 OK", ProbeState::Online},
                          {"204 No Content", ProbeState::Online},
                          {"404 Not Found", ProbeState::Offline},
                          {"503 Service Unavailable", ProbeState::Offline}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        test::LocalHttpServer server(test::CannedResponse(c.status));
        CurlWebRequests web(std::chrono::milliseconds(3000));
        EXPECT_EQ(RunAgainstLocalNetwork(web, server.Url("/probe")), c.expected);
        // A single connection shows that a failing status isn't tried again.
        EXPECT_EQ(server.connections(), 1);
    }
}

TEST(ConnectivityProbe, ARefusedConnectionOrASilentServerIsOffline) {
    // The timeout is short because the silent server below can only end through it.
    CurlWebRequests web(std::chrono::milliseconds(400));
    test::RefusingPort refusing;
    EXPECT_EQ(RunAgainstLocalNetwork(web, "http://127.0.0.1:" + std::to_string(refusing.port()) + "/"),
              ProbeState::Offline);
    test::LocalHttpServer silent("");  // holds the connection open, never answers
    EXPECT_EQ(RunAgainstLocalNetwork(web, silent.Url("/probe")), ProbeState::Offline);
}

}  // namespace
}  // namespace sb
