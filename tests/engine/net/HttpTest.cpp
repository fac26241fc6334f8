/*
 * Runs real HTTP requests against a small server on the loopback address and checks replies,
 * failures and shutdown. Each test tells the server what to answer, starts a request as a Task,
 * and lets Finish wait until the worker side has delivered. Failures come back as a Response with
 * an error text, not as an exception, which is what ExpectFailure relies on.
 */
#include "engine/net/Http.h"

#include <cstdio>
#include <memory>

#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Engine;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct HttpTest : EngineTest {
    Http::Response Finish(const Task<Http::Response>& request) {
        EXPECT_TRUE(AwaitThreads([&] { return request.Ended(); }));
        return request.Result();
    }
    void ExpectFailure(const Task<Http::Response>& request, const std::string& reason) {
        const Http::Response response = Finish(request);
        EXPECT_FALSE(response.Succeeded());
        // A failed request must not hand out the part of the body that had already arrived.
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error, HasSubstr(reason));
    }

    LoopbackServer server;
};

TEST_F(HttpTest, GetAndPostBringBackStatusAndBody) {
    server.Reply(200, "hello");
    const Http::Response got = Finish(Http::Get(server.Url() + "page?a=1"));
    EXPECT_TRUE(got.Succeeded());
    EXPECT_EQ(got.body, "hello");

    server.Reply(404, "no");
    // The reserved characters are escaped, so "a b" becomes a%20b and "1&2" becomes 1%262, and an
    // empty value keeps its equals sign. The empty form further down sends no body: the request
    // ends with the blank line.
    const Http::Response posted = Finish(Http::Post(server.Url(), {{"a b", "1&2"}, {"c", ""}}));
    EXPECT_FALSE(posted.Succeeded());
    EXPECT_EQ(posted.status, 404);
    Finish(Http::Post(server.Url(), {}));
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(StartsWith("GET /page?a=1 "), EndsWith("\r\na%20b=1%262&c="),
                                     AllOf(StartsWith("POST / "), EndsWith("\r\n\r\n"))));
}

TEST_F(HttpTest, WhateverIsNotAWholeTimelyReplyFails) {
    // No reply has been set yet, so the server stays silent and the 30 ms run out. This case has
    // to come before the first Reply.
    ExpectFailure(Http::Get(server.Url(), {.time = 30ms}), "Timeout");
    server.Reply(200, "eleven long");
    ExpectFailure(Http::Get(server.Url(), {.bodyBytes = 10}), "too large");
    // Promises 9 bytes and delivers 4.
    server.ReplyRaw("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    ExpectFailure(Http::Get(server.Url()), "partial");
    server.Close();
    ExpectFailure(Http::Get(server.Url()), "connect");
}

TEST_F(HttpTest, NoOtherProtocolIsSpokenNotEvenAfterARedirect) {
    // The file exists, so the refusal must come from the protocol and not from a missing file.
    WriteAsset("secret", "secret");
    const std::string file = "file://" + (assetFolder.Path() / "secret").string();
    ExpectFailure(Http::Get(file), "protocol");
    server.Reply(302, "", "Location: ftp://127.0.0.1:1/\r\n");
    ExpectFailure(Http::Get(server.Url()), "protocol");
}

TEST_F(HttpTest, ACertificateThatNobodyVouchesForIsRefused) {
    // It is for the right address, and the server would answer its one request with a page.
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout key "
        "-out cert 2>&1 && timeout 60 openssl s_server -key key -cert cert -www "
        "-accept 127.0.0.1:0 -naccept 1 2>&1",
        dataFolder.Path().string());
    // pclose waits for the shell to end. The server leaves after one connection, and the timeout
    // of 60 s bounds the wait if none comes.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(output);
    int port = 0;
    // Port 0 in the command lets the system choose, and the ACCEPT line tells which port it was.
    // Lines that don't match leave port at 0, and if openssl dies, fgets returns null and ends the
    // loop.
    for (char line[200]; port == 0 && std::fgets(line, sizeof line, output.get());) {
        std::sscanf(line, "ACCEPT 127.0.0.1:%5d", &port);
    }
    ASSERT_NE(port, 0) << "openssl did not start a server";
    ExpectFailure(Http::Get(fmt::format("https://127.0.0.1:{}/", port)), "certificate");
}

TEST_F(HttpTest, TheApplicationEndsWithoutWaitingForAStalledRequest) {
    const Task<Http::Response> request = Http::Get(server.Url(), {.time = 24h});
    // Waits until the server has the request, so that Restart meets one truly under way. The Task
    // outlives the application and reports failure.
    ASSERT_TRUE(AwaitThreads([&] { return !server.Requests().empty(); }));
    Restart();
    EXPECT_TRUE(request.Failed());
}

}  // namespace
