// A small web server for tests, on 127.0.0.1 at a port the system picks. It answers GET with
// registered replies or files of a folder, and can misbehave on purpose (answer late, cut a
// body short, hang up). Starts when constructed, stops when destroyed or on Stop().
//
//   eng::test::LoopbackServer server;
//   server.Route("/game.json", {.body = "{}", .headers = {{"Content-Type", "application/json"}}});
//   server.SetDate(eng::test::LoopbackServer::HttpDate(eng::DateTime::FromParts(2026, 5, 1)));
//   auto pending = world.System<eng::Http>().Get(server.Url("/game.json"), 5);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace eng::test {

struct Reply {
    enum class Fault {
        None,
        TruncateBody,      // sends the headers and half the body, then hangs up
        CloseConnection,   // hangs up without answering at all
        NoLength,          // sends the whole body without a Content-Length, ended by hanging up
        TruncateNoLength,  // the same, but only half the body: the client cannot tell
        Drip,              // one byte a second, for as long as the client listens
    };
    int status = 200;
    std::string body = {};
    // Sent as given; Content-Type defaults to application/octet-stream, and a Date given here
    // wins over SetDate.
    std::map<std::string, std::string> headers = {};
    double delaySeconds = 0;  // waits this long before answering (Stop() cuts the wait short)
    // When set, the body is this many bytes of junk made as they are sent (a huge answer costs
    // the test no memory); `body` is then ignored.
    size_t junkBytes = 0;
    Fault fault = Fault::None;
};

class LoopbackServer {
  public:
    LoopbackServer();  // throws when no port can be had: a test cannot go on without one
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Stops answering and closes the port; requests under way are cut off.
    void Stop();

    int port() const { return port_; }
    std::string Url(std::string_view path = "/") const;  // "http://127.0.0.1:<port><path>"

    // Answers GET <path> (the query is ignored). Replaces an earlier reply for the same path;
    // can be called while requests come in. Unknown paths get 404.
    void Route(const std::string& path, Reply reply);
    void Route(const std::string& path, std::string body) {
        Route(path, Reply{.body = std::move(body)});
    }
    void RemoveRoute(const std::string& path);
    // Serves the files under dir as <urlPrefix>/<relative path> (routes win over files).
    void ServeFolder(const std::string& urlPrefix, const std::string& dir);
    // The Date header of every answer: "" (the default) sends the current time.
    void SetDate(std::string httpDate);
    // "Wed, 04 Mar 2026 05:06:07 GMT", taking the DateTime as GMT.
    static std::string HttpDate(const DateTime& at);

    // How many requests came in for path (files of a folder included).
    int Hits(const std::string& path) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace eng::test
