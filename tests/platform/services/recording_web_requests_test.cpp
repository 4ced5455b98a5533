#include <gtest/gtest.h>

#include "platform/recording_services.h"
#include "platform/services.h"

namespace sb {
namespace {

TEST(RecordingWebRequests, RecordsAddressesInOrderWithDistinctIds) {
    RecordingWebRequests web;
    WebRequestId a = web.Start("https://example.invalid/a");
    // Recorded as given: this double does not turn the scheme away.
    WebRequestId b = web.Start("ftp://example.invalid/b");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(web.urls(), (std::vector<std::string>{"https://example.invalid/a", "ftp://example.invalid/b"}));
}

TEST(RecordingWebRequests, OutcomeChosenByTestLandsOnNextPoll) {
    for (const char* error : {"", "timed out"}) {
        SCOPED_TRACE(error);
        RecordingWebRequests web;
        WebRequestId id = web.Start("https://example.invalid/");
        web.Poll();
        EXPECT_FALSE(web.Result(id).done) << "stays pending until the test decides";

        web.Finish(id, error);
        EXPECT_FALSE(web.Result(id).done) << "nothing completes outside Poll";
        web.Poll();
        WebRequestResult result = web.Result(id);
        EXPECT_TRUE(result.done);
        EXPECT_EQ(result.error, error);
        // One poll while pending and one that completed it.
        EXPECT_EQ(web.polls(), 2);
    }
}

TEST(RecordingWebRequests, OnlyTheFinishedRequestCompletes) {
    RecordingWebRequests web;
    WebRequestId a = web.Start("https://example.invalid/a");
    WebRequestId b = web.Start("https://example.invalid/b");
    // Finishes the second and leaves the first, so completing in order of starting would fail.
    web.Finish(b, "refused");
    web.Poll();
    EXPECT_FALSE(web.Result(a).done);
    EXPECT_EQ(web.Result(b).error, "refused");
}

TEST(RecordingWebRequests, ForgottenAndUnknownIdsReportAnError) {
    RecordingWebRequests web;
    WebRequestId id = web.Start("https://example.invalid/");
    // The outcome is set before Forget, so the Poll after it must not bring the result back.
    web.Finish(id);
    web.Forget(id);
    web.Poll();
    for (WebRequestId asked : {id, WebRequestId(0), WebRequestId(99)}) {
        WebRequestResult result = web.Result(asked);
        EXPECT_TRUE(result.done);
        EXPECT_EQ(result.error, "unknown request");
    }
}

}  // namespace
}  // namespace sb
