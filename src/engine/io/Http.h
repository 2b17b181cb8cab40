// HTTP GET over libcurl, polled from the frame loop: a request returns at once with a Pending
// result that a routine can await; no frame ever blocks on the network.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Async.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

struct HttpResponse {
    bool ok = false;                             // the transfer completed (any status)
    int status = 0;                              // HTTP status, 0 when no answer came
    std::string body;                            // bytes as received
    std::map<std::string, std::string> headers;  // names in lower case
    std::string error;                           // transport error text when !ok
    std::string bodyFile;  // where the body went when the request asked for a file
    size_t bodySize = 0;   // bytes received, in memory or in the file
    std::string Header(const std::string& name) const;  // case-insensitive, "" if absent
};

struct HttpOptions {
    double timeoutSeconds = 0;  // bounds the whole transfer; <= 0: no limit
    // A longer body fails the request (ok == false) as soon as it is known: from the stated
    // length, or when the bytes received pass it. 0: no limit.
    size_t maxBytes = 0;
    // When set, the body is written to this file as it arrives instead of held in memory; a
    // failed transfer removes it.
    std::string bodyFile = {};
};

class Http : public WorldSystem {
  public:
    explicit Http(World& world);
    ~Http() override;
    int phase() const override { return 50; }  // before input: answers are seen this frame
    void Step(World& world) override;

    // Follows redirects; the time-out bounds the whole transfer (<= 0: no limit). Transport
    // failures are logged and answered with ok == false.
    Pending<HttpResponse> Get(const std::string& url, double timeoutSeconds);
    Pending<HttpResponse> Get(const std::string& url, const HttpOptions& options);
    size_t inFlight() const;
    // For a loop with nothing else to do (a headless run or a test waiting on the network):
    // sleeps until a request has news or maxSeconds pass. Returns at once when none is in
    // flight. Never called from inside a frame.
    void WaitForActivity(double maxSeconds);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
