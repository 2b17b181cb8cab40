// eng::Http for the browser: the page's fetch (through emscripten_fetch) in place of libcurl,
// with the same interface and the same answers. The browser follows redirects itself and only
// ever speaks http(s); a request the page's origin may not read fails as a transport error.
// Answers arrive between frames; Step hands them out, so routines see them in the same phase
// of a frame as on the desktop.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Http.h"
#include "engine/io/HttpHeaders.h"

namespace eng {

namespace {

struct FetchRequest;

struct Requests {
    std::unordered_set<FetchRequest*> inFlight;
    std::deque<FetchRequest*> done;  // answered, handed out at the next Step
};

struct FetchRequest {
    Requests* owner = nullptr;  // null once the Http is gone: the answer is dropped
    std::string url;
    HttpOptions options;
    Pending<HttpResponse> pending;
    HttpResponse response;
};

void ReadHeaders(emscripten_fetch_t* f, HttpResponse& r) {
    size_t n = emscripten_fetch_get_response_headers_length(f);
    if (n == 0) return;
    std::string text(n + 1, '\0');
    emscripten_fetch_get_response_headers(f, text.data(), text.size());
    text.resize(std::strlen(text.c_str()));
    AddHeaderBlock(r.headers, text);
}

void OnDone(emscripten_fetch_t* f) {
    auto* r = static_cast<FetchRequest*>(f->userData);
    if (r->owner) {
        // The page's fetch reports any status outside 2xx as an error; like the desktop, an
        // answer with a status is a completed transfer. Status 0 is no answer at all.
        r->response.status = f->status;
        r->response.ok = f->status != 0;
        const size_t n = static_cast<size_t>(f->numBytes);
        const size_t max = r->options.maxBytes;
        // The page holds the whole body before it is handed over, so a limit is checked then.
        if (r->response.ok && max && n > max) {
            r->response.ok = false;
            r->response.error = "body larger than " + std::to_string(max) + " bytes";
            Log::Error("HTTP GET " + r->url + " failed: " + r->response.error);
        } else if (r->response.ok && !r->options.bodyFile.empty()) {
            r->response.bodyFile = r->options.bodyFile;
            r->response.bodySize = n;
            ReadHeaders(f, r->response);
            if (!File::WriteAtomic(r->options.bodyFile, std::string(f->data, n))) {
                r->response.ok = false;
                r->response.error = "cannot write " + r->options.bodyFile;
                Log::Error("HTTP GET " + r->url + " failed: " + r->response.error);
            }
        } else if (r->response.ok) {
            r->response.body.assign(f->data, n);
            r->response.bodySize = n;
            ReadHeaders(f, r->response);
        } else {
            r->response.error = f->statusText[0] ? f->statusText : "no answer (network error)";
            Log::Error("HTTP GET " + r->url + " failed: " + r->response.error);
        }
        r->owner->inFlight.erase(r);
        r->owner->done.push_back(r);
    } else {
        delete r;
    }
    emscripten_fetch_close(f);
}

}  // namespace

struct Http::Impl : Requests {};

Http::Http(World& /*world*/) : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
    // Whoever still holds a request hears that it ended, instead of waiting for ever; the
    // page's answer, when it comes, finds no owner and is dropped.
    for (FetchRequest* r : impl_->inFlight) {
        r->owner = nullptr;
        HttpResponse cancelled;
        cancelled.error = "cancelled";
        r->pending.Resolve(std::move(cancelled));
    }
    for (FetchRequest* r : impl_->done) {
        r->pending.Resolve(std::move(r->response));
        delete r;
    }
}

Pending<HttpResponse> Http::Get(const std::string& url, double timeoutSeconds) {
    return Get(url, HttpOptions{.timeoutSeconds = timeoutSeconds});
}

Pending<HttpResponse> Http::Get(const std::string& url, const HttpOptions& options) {
    const double timeoutSeconds = options.timeoutSeconds;
    auto* r = new FetchRequest;
    r->owner = impl_.get();
    r->url = url;
    r->options = options;
    Pending<HttpResponse> result = r->pending;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &OnDone;
    attr.onerror = &OnDone;
    attr.userData = r;
    if (timeoutSeconds > 0)
        attr.timeoutMSecs = static_cast<unsigned long>(std::max(1.0, timeoutSeconds * 1000.0));
    impl_->inFlight.insert(r);
    if (!emscripten_fetch(&attr, url.c_str())) {
        impl_->inFlight.erase(r);
        r->response.error = "cannot start a request";
        Log::Error("HTTP GET " + url + " failed: " + r->response.error);
        result.Resolve(std::move(r->response));
        delete r;
    }
    return result;
}

size_t Http::inFlight() const {
    return impl_->inFlight.size() + impl_->done.size();
}

// A page cannot sleep: answers come only once the frame returns to the browser.
void Http::WaitForActivity(double /*maxSeconds*/) {}

void Http::Step(World& /*world*/) {
    while (!impl_->done.empty()) {
        FetchRequest* r = impl_->done.front();
        impl_->done.pop_front();
        r->pending.Resolve(std::move(r->response));
        delete r;
    }
}

}  // namespace eng
