/*
 * Drives the engine's HTTP client against a server on the same machine and checks what reaches the
 * caller. A request returns a Pending at once, and the tests step the world until it is done, so
 * the time limits are real seconds rather than frames. Two outcomes are kept apart throughout: ok
 * says whether the transfer completed, while status is what the server answered. Most tests share
 * a fixture with one world and one server; the last two build their own world, one of them to end
 * it while a request is still running.
 */
#include "engine/io/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "support/LoopbackServer.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::test::Reply;

using eng::test::StepUntilDone;
using eng::test::StepUntilReal;

class HttpTest : public ::testing::Test {
  protected:
    eng::World world{{.echoLog = false}};
    // Belongs to world, so it has to be declared after it and must not be used once the world is
    // gone.
    eng::Http& http = world.System<eng::Http>();
    eng::test::LoopbackServer server;

    // Sends a request and steps the world until the answer is there. If it does not come in time
    // the test is marked failed and a default response is returned, because Get is called only on
    // a finished Pending.
    eng::HttpResponse Fetch(const std::string& path, double timeout = 5) {
        auto p = http.Get(server.Url(path), timeout);
        EXPECT_TRUE(StepUntilDone(world, p)) << path;
        return p.IsDone() ? p.Get() : eng::HttpResponse{};
    }
};

TEST_F(HttpTest, GetGivesStatusBodyBytesAndLowerCaseHeaders) {
    // The explicit length is needed for the two zero bytes; a plain C string would end at the
    // first of them. Together with the 20000 bytes added below it shows that bodies are treated as
    // bytes, not as text.
    std::string body("{\"a\":1}\0\0\xff\x01 end", 14);
    for (int i = 0; i < 20000; ++i) body.push_back(static_cast<char>(i % 251));  // several reads
    server.Route("/game.json", Reply{.body = body,
                                     .headers = {{"Content-Type", "application/json"},
                                                 {"X-Content-Version", "17"}}});
    server.SetDate("Wed, 04 Mar 2026 05:06:07 GMT");
    // The query is not part of the route: the request still finds "/game.json" and is counted
    // under that path.
    eng::HttpResponse r = Fetch("/game.json?t=1");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, body);
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.headers.at("x-content-version"), "17");
    EXPECT_EQ(r.headers.at("content-type"), "application/json");
    EXPECT_EQ(r.Header("Date"), "Wed, 04 Mar 2026 05:06:07 GMT");
    // Header finds a name in whatever case it is asked for, while the headers map itself has
    // lower-case keys only, so direct lookups like those above must use lower case.
    EXPECT_EQ(r.Header("DATE"), r.Header("date"));
    // A missing header reads as an empty string, where headers.at would throw.
    EXPECT_EQ(r.Header("X-Missing"), "");
    for (const auto& [name, value] : r.headers)
        for (char c : name) EXPECT_FALSE(c >= 'A' && c <= 'Z') << name;
    EXPECT_EQ(server.Hits("/game.json"), 1);
    EXPECT_EQ(http.inFlight(), 0u);
}

// A 404 or a 500 is still ok with an empty or filled body as the server sent it, so a caller that
// needs a good answer must check status as well as ok.
TEST_F(HttpTest, AnErrorStatusIsACompletedTransfer) {
    eng::HttpResponse r = Fetch("/nowhere");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "not found");
    EXPECT_FALSE(r.Header("date").empty());  // the server's own clock when none is set
    server.Route("/broken", Reply{.status = 500, .body = "oops"});
    EXPECT_EQ(Fetch("/broken").status, 500);
}

TEST_F(HttpTest, RedirectsAreFollowedAndOnlyTheLastAnswersHeadersKept) {
    server.Route("/old", Reply{.status = 302,
                               .headers = {{"Location", server.Url("/new")}, {"X-Old", "1"}}});
    server.Route("/new", Reply{.body = "moved here", .headers = {{"X-New", "1"}}});
    eng::HttpResponse r = Fetch("/old");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "moved here");
    EXPECT_EQ(r.Header("x-new"), "1");
    // Headers of the 302 answer must not leak into the final response.
    EXPECT_EQ(r.Header("x-old"), "");
}

TEST_F(HttpTest, ASlowServerRunsIntoTheTimeOut) {
    server.Route("/slow", Reply{.body = "late", .delaySeconds = 8});
    auto start = Clock::now();
    // The limit is 0.3 seconds against a server that waits 8, so the answer cannot arrive first.
    eng::HttpResponse r = Fetch("/slow", 0.3);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    EXPECT_LT(Clock::now() - start,
              std::chrono::seconds(5));  // the limit, not the server, ended it
    // The failure is also written to the world's log, not only handed to the caller.
    EXPECT_TRUE(world.Logs().Contains("failed"));
}

// A capped request ends as soon as the body is known to pass the cap, whether the server states
// the length or not, so junk costs neither the memory nor the disk of its full size.
TEST_F(HttpTest, ABodyPastTheCapFailsTheRequestEarly) {
    eng::test::TempDir dir;
    // 200u << 20 is 209715200 bytes, two hundred times the cap of 1u << 20 = 1048576 used below.
    server.Route("/stated", Reply{.junkBytes = 200u << 20});
    server.Route("/unstated", Reply{.junkBytes = 200u << 20, .fault = Reply::Fault::NoLength});
    server.Route("/fits", Reply{.body = std::string(4096, 'x'), .fault = Reply::Fault::NoLength});
    for (const char* path : {"/stated", "/unstated"}) {
        SCOPED_TRACE(path);
        // path + 1 skips the leading slash, giving "stated.part" and "unstated.part".
        const std::string file = dir.File(std::string(path + 1) + ".part");
        auto start = Clock::now();
        auto p = http.Get(
            server.Url(path),
            eng::HttpOptions{.timeoutSeconds = 20, .maxBytes = 1u << 20, .bodyFile = file});
        ASSERT_TRUE(StepUntilDone(world, p, 20));
        EXPECT_FALSE(p.Get().ok);
        EXPECT_EQ(p.Get().error, "body larger than 1048576 bytes");
        // Even with no stated length, the size reported for the failed body does not pass the cap.
        EXPECT_LE(p.Get().bodySize, 1u << 20);
        EXPECT_TRUE(p.Get().body.empty());
        EXPECT_FALSE(eng::File::Exists(file));  // a failed transfer leaves no file behind
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    }
    const std::string file = dir.File("fits.part");
    // The body is exactly as long as the cap, 4096 bytes, and must pass: the cap is the largest
    // size allowed, not the first one refused.
    auto p = http.Get(server.Url("/fits"),
                      eng::HttpOptions{.timeoutSeconds = 5, .maxBytes = 4096, .bodyFile = file});
    ASSERT_TRUE(StepUntilDone(world, p));
    EXPECT_TRUE(p.Get().ok) << p.Get().error;
    EXPECT_EQ(p.Get().bodyFile, file);
    EXPECT_EQ(p.Get().bodySize, 4096u);
    // With bodyFile set the bytes go to the file, and body stays empty on success too.
    EXPECT_TRUE(p.Get().body.empty());
    EXPECT_EQ(eng::File::ReadAll(file), std::string(4096, 'x'));
}

TEST_F(HttpTest, TransportFailuresGiveErrorText) {
    server.Route("/cut",
                 Reply{.body = std::string(10000, 'x'), .fault = Reply::Fault::TruncateBody});
    server.Route("/hangup", Reply{.body = "never", .fault = Reply::Fault::CloseConnection});
    for (const char* path : {"/cut", "/hangup"}) {
        SCOPED_TRACE(path);
        eng::HttpResponse r = Fetch(path);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
    // What arrived before the cut may be kept in body, so a body being present does not mean it is
    // whole; ok tells that.
    EXPECT_LT(Fetch("/cut").body.size(), 10000u);
    EXPECT_EQ(Fetch("/hangup").status, 0);
}

TEST_F(HttpTest, AClosedPortRefusesTheConnection) {
    // Taken while the server still runs, so that the request goes to a port that was listening a
    // moment ago.
    std::string url = server.Url("/game.json");
    server.Stop();
    auto p = http.Get(url, 5);
    ASSERT_TRUE(StepUntilDone(world, p));
    EXPECT_FALSE(p.Get().ok);
    EXPECT_EQ(p.Get().status, 0);
    EXPECT_FALSE(p.Get().error.empty());
    EXPECT_TRUE(world.Logs().Contains(url));
}

TEST_F(HttpTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    for (int i = 0; i < 20; ++i)
        server.Route("/pkg/" + std::to_string(i), Reply{.body = std::string(1000 + i, 'a' + i % 26),
                                                        .delaySeconds = i % 3 * 0.05});
    std::vector<eng::Pending<eng::HttpResponse>> all;
    for (int i = 0; i < 120; ++i)
        all.push_back(http.Get(server.Url("/pkg/" + std::to_string(i % 20)), 20));
    // Every request counts as in flight as soon as Get returns, before the world has taken a step.
    EXPECT_EQ(http.inFlight(), 120u);
    auto allDone = [&] {
        for (auto& p : all)
            if (!p.IsDone()) return false;
        return true;
    };
    ASSERT_TRUE(StepUntilReal(world, allDone, 30));
    for (int i = 0; i < 120; ++i) {
        const auto& r = all[i].Get();
        ASSERT_TRUE(r.ok) << i << " " << r.error;
        // Request 47, for example, went to route 7 and must bring 1007 times the letter h.
        EXPECT_EQ(r.body, std::string(1000 + i % 20, 'a' + i % 20 % 26)) << i;
    }
    EXPECT_EQ(http.inFlight(), 0u);
    // 120 requests over 20 routes make 6 for each; equal requests are neither merged nor answered
    // from a cache.
    EXPECT_EQ(server.Hits("/pkg/7"), 6);
}

// Waits for its request in Update while the frames go on, as a loading screen does.
struct Loader : eng::Behaviour {
    // Has to be set before Start runs, since Start sends the request.
    std::string url;
    eng::Pending<eng::HttpResponse> pending;
    int framesWaited = 0;
    std::string got;
    void Start() override { pending = world().System<eng::Http>().Get(url, 5); }
    void Update() override {
        // An empty got means still waiting, so this works only for a route whose body is not
        // empty.
        if (!got.empty()) return;
        if (pending.IsDone())
            got = pending.Get().body;
        else
            ++framesWaited;
    }
};

TEST_F(HttpTest, ARequestIsAwaitedAcrossFramesWhileTheLoopRuns) {
    server.Route("/game.json", Reply{.body = "config", .delaySeconds = 0.2});
    // Adding the component between the two defer calls leaves time to set url before the component
    // comes to life.
    world.BeginDeferAwake();
    auto* loader = world.CreateNode("loader")->AddComponent<Loader>();
    loader->url = server.Url("/game.json");
    world.EndDeferAwake(&loader->node());
    int64_t firstFrame = world.clock().frameCount();
    StepUntilReal(world, [&] { return !loader->got.empty(); });
    EXPECT_EQ(loader->got, "config");
    EXPECT_GT(loader->framesWaited, 5);  // the frames did not stop for the network
    // The frame in which the body is picked up is not counted as waited, so the clock must be
    // ahead of framesWaited by at least one.
    EXPECT_GT(world.clock().frameCount() - firstFrame, loader->framesWaited);
}

TEST_F(HttpTest, FilesOfAServedFolderCanBeFetched) {
    eng::test::TempDir dir;
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("v3/pkg.bytes"), std::string("\x5d\0\0\x80", 4)));
    // Lands on the server as "/cdn/v3/pkg.bytes": the folder's own path is replaced by the prefix.
    // The length of 4 keeps the zero bytes in.
    server.ServeFolder("/cdn", dir.path());
    eng::HttpResponse r = Fetch("/cdn/v3/pkg.bytes");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, std::string("\x5d\0\0\x80", 4));
    EXPECT_EQ(Fetch("/cdn/v3/none.bytes").status, 404);
    EXPECT_EQ(Fetch("/cdn/../etc/passwd").status, 404);
}

TEST(Http, EndingTheWorldCancelsRequestsUnderWay) {
    eng::test::LoopbackServer server;
    server.Route("/slow", Reply{.body = "late", .delaySeconds = 8});
    // Lives outside the block so that it can be asked after the world is gone. The server outlives
    // the world too, so the request ends because of the world and not through a lost connection.
    eng::Pending<eng::HttpResponse> p;
    {
        eng::World world({.echoLog = false});
        p = world.System<eng::Http>().Get(server.Url("/slow"), 30);
        for (int i = 0; i < 5; ++i) world.Step();
        EXPECT_FALSE(p.IsDone());
    }
    // No world is left to step, so the Pending must have been completed by the time the world's
    // destructor returned.
    ASSERT_TRUE(p.IsDone());
    EXPECT_FALSE(p.Get().ok);
    EXPECT_EQ(p.Get().error, "cancelled");
}

// Even a URL that cannot be used is reported through the Pending, like any other failed request,
// and not by an exception from Get.
TEST(Http, AMalformedUrlFailsWithoutANetwork) {
    eng::World world({.echoLog = false});
    auto p = world.System<eng::Http>().Get("notascheme://x", 1);
    ASSERT_TRUE(StepUntilDone(world, p, 5));
    EXPECT_FALSE(p.Get().ok);
    EXPECT_FALSE(p.Get().error.empty());
}

}  // namespace
