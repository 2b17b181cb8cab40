/*
 * Runs HTTP GETs through a libcurl that is loaded at run time, with one multi handle driving every
 * transfer from the frame loop. Get builds a Request, hands curl pointers into it and stores it in
 * a map keyed by its easy handle. Each Step lets curl move data, which calls OnHeader and OnBody
 * to fill the response, then passes finished transfers to Finish, which releases the handle and
 * resolves the Pending. A request that cannot start is resolved with an error before Get returns,
 * and those still running at destruction are resolved as cancelled.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/HttpHeaders.h"

namespace eng {

namespace {

// libcurl is opened at the first Http, not when the program starts: with the libraries it
// pulls in it is a good part of a start's cost, and most headless runs ask the web nothing.
struct CurlApi {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    // Variadic, so the compiler converts nothing: callers must pass exactly the type an option
    // expects, such as 1L for a long or a curl_off_t for a size.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_timeout)(CURLM*, long*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
    const char* (*multi_strerror)(CURLMcode);
};

// F is deduced from the field being filled, so the untyped address from dlsym takes that field's
// signature.
template <class F>
bool Bind(void* lib, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
}

// The library, opened and initialised once (curl_global_init is not thread-safe: it runs
// before any handle exists); null when it cannot be had, and every request then fails.
const CurlApi* Curl() {
    // A function-local static, so the load runs once even with several threads, and a failure is
    // remembered as null rather than tried again.
    static const CurlApi* api = []() -> const CurlApi* {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            Log::Error(std::string("HTTP: cannot open libcurl: ") + dlerror());
            return nullptr;
        }
        // Static because the returned pointer outlives this lambda. The library is never closed
        // after a successful load, since these pointers lead into it.
        static CurlApi c;
        // Stops at the first missing name; the half-filled table is then never handed out.
        bool ok = Bind(lib, "curl_global_init", c.global_init) &&
                  Bind(lib, "curl_easy_init", c.easy_init) &&
                  Bind(lib, "curl_easy_setopt", c.easy_setopt) &&
                  Bind(lib, "curl_easy_getinfo", c.easy_getinfo) &&
                  Bind(lib, "curl_easy_cleanup", c.easy_cleanup) &&
                  Bind(lib, "curl_easy_strerror", c.easy_strerror) &&
                  Bind(lib, "curl_multi_init", c.multi_init) &&
                  Bind(lib, "curl_multi_add_handle", c.multi_add_handle) &&
                  Bind(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
                  Bind(lib, "curl_multi_perform", c.multi_perform) &&
                  Bind(lib, "curl_multi_info_read", c.multi_info_read) &&
                  Bind(lib, "curl_multi_timeout", c.multi_timeout) &&
                  Bind(lib, "curl_multi_poll", c.multi_poll) &&
                  Bind(lib, "curl_multi_cleanup", c.multi_cleanup) &&
                  Bind(lib, "curl_multi_strerror", c.multi_strerror);
        if (!ok) {
            Log::Error("HTTP: libcurl lacks a function this game calls");
            return nullptr;
        }
        c.global_init(CURL_GLOBAL_DEFAULT);
        return &c;
    }();
    return api;
}

// One transfer's state. Curl holds raw pointers to it and to errorText, so it must stay at one
// address until its easy handle is cleaned up.
struct Request {
    CURL* easy = nullptr;
    std::string url;
    Pending<HttpResponse> pending;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    size_t maxBytes = 0;
    bool tooLarge = false;
    std::FILE* file = nullptr;
    bool fileFailed = false;

    // Closes a file still open; whoever closes it earlier sets the pointer to null so that it is
    // not closed twice.
    ~Request() {
        if (file) std::fclose(file);
    }
};

// Takes one chunk of the body. Any return other than the chunk's size makes curl abort. With
// maxBytes 1000 and 900 bytes held, a chunk of 100 fits, while one of 200 is refused whole.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Request*>(user);
    size_t n = size * count;
    if (r->maxBytes && r->response.bodySize + n > r->maxBytes) {
        r->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    if (r->file) {
        if (std::fwrite(data, 1, n, r->file) != n) {
            r->fileFailed = true;
            return 0;
        }
    } else {
        r->response.body.append(data, n);
    }
    r->response.bodySize += n;
    return n;
}

// Called once per header line; the data has no terminating null, hence the explicit length.
// Returning less than the full length would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Request*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new status line: an earlier answer was a redirect or a 100 Continue. Keep only
        // the headers of the answer that carries the body.
        r->response.headers.clear();
        return line.size();
    }
    AddHeaderLine(r->response.headers, line);
    return line.size();
}

}  // namespace

struct Http::Impl {
    const CurlApi* curl = Curl();
    CURLM* multi = nullptr;
    // Owning pointers keep each Request in place when the map rehashes.
    std::unordered_map<CURL*, std::unique_ptr<Request>> requests;

    // Ends one transfer. The request leaves the map first, so inFlight no longer counts it when
    // its Pending resolves, and the local r outlives the easy handle that points into it.
    void Finish(CURL* easy, CURLcode code) {
        auto it = requests.find(easy);
        if (it == requests.end()) return;
        std::unique_ptr<Request> r = std::move(it->second);
        requests.erase(it);
        long status = 0;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r->response.status = static_cast<int>(status);
        // Buffered bytes may only reach the file at fclose, so its result must be known before ok
        // is decided.
        if (r->file && std::fclose(r->file) != 0) r->fileFailed = true;
        r->file = nullptr;
        r->response.ok = code == CURLE_OK && !r->fileFailed;
        if (!r->response.ok) {
            // The flags come before curl's own text because an abort from OnBody shows up merely
            // as a write error.
            if (r->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
                r->response.error = "body larger than " + std::to_string(r->maxBytes) + " bytes";
            else if (r->fileFailed)
                r->response.error = "cannot write " + r->response.bodyFile;
            else
                r->response.error = r->errorText[0] ? r->errorText : curl->easy_strerror(code);
            Log::Error("HTTP GET " + r->url + " failed: " + r->response.error);
            if (!r->response.bodyFile.empty()) File::Remove(r->response.bodyFile);
        }
        curl->multi_remove_handle(multi, easy);
        curl->easy_cleanup(easy);
        r->pending.Resolve(std::move(r->response));
    }
};

Http::Http(World& /*world*/) : impl_(std::make_unique<Impl>()) {
    // Without the library multi stays null, and Get then answers each request with a failure.
    if (impl_->curl) impl_->multi = impl_->curl->multi_init();
    if (!impl_->multi) Log::Error("HTTP: cannot start libcurl");
}

Http::~Http() {
    // Whoever still holds a request hears that it ended, instead of waiting for ever.
    for (auto& [easy, r] : impl_->requests) {
        impl_->curl->multi_remove_handle(impl_->multi, easy);
        impl_->curl->easy_cleanup(easy);
        if (r->file) {
            std::fclose(r->file);
            r->file = nullptr;
            File::Remove(r->response.bodyFile);
        }
        r->response = HttpResponse{};
        r->response.error = "cancelled";
        r->pending.Resolve(std::move(r->response));
    }
    impl_->requests.clear();
    // The multi handle goes last, after every easy handle has been removed from it.
    if (impl_->multi) impl_->curl->multi_cleanup(impl_->multi);
}

Pending<HttpResponse> Http::Get(const std::string& url, double timeoutSeconds) {
    return Get(url, HttpOptions{.timeoutSeconds = timeoutSeconds});
}

Pending<HttpResponse> Http::Get(const std::string& url, const HttpOptions& options) {
    const double timeoutSeconds = options.timeoutSeconds;
    auto r = std::make_unique<Request>();
    r->url = url;
    r->maxBytes = options.maxBytes;
    // Taken before r moves into the map: the caller receives this one, and Finish later resolves
    // r->pending.
    Pending<HttpResponse> result = r->pending;
    // Usable only while r still owns the request, so every call comes before the emplace below.
    auto fail = [&](std::string why) {
        if (r->file) {
            std::fclose(r->file);
            r->file = nullptr;
            File::Remove(options.bodyFile);
        }
        r->response.error = std::move(why);
        Log::Error("HTTP GET " + url + " failed: " + r->response.error);
        result.Resolve(std::move(r->response));
        return result;
    };
    if (!options.bodyFile.empty()) {
        File::CreateDirectories(File::Parent(options.bodyFile));
        r->file = std::fopen(options.bodyFile.c_str(), "wb");
        // Here r->file is null, so fail removes nothing at that path.
        if (!r->file) return fail("cannot write " + options.bodyFile);
        r->response.bodyFile = options.bodyFile;
    }
    const CurlApi* curl = impl_->multi ? impl_->curl : nullptr;
    CURL* easy = curl ? curl->easy_init() : nullptr;
    if (!easy) return fail("cannot start a request");
    r->easy = easy;
    curl->easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Only the web: a redirect must not turn into a read of a local file.
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_USERAGENT, "countertop/" CT_VERSION);
    if (timeoutSeconds > 0) {
        // Zero would mean no limit to curl, so 0.0002 s, which rounds to 0 ms, becomes 1 ms.
        long ms = std::max(1L, std::lround(timeoutSeconds * 1000.0));
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    }
    // Lets curl refuse a body whose stated length is too large; OnBody catches one that gave no
    // length.
    if (options.maxBytes)
        curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(options.maxBytes));
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl->easy_setopt(easy, CURLOPT_HEADERDATA, r.get());
    curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorText);
    if (CURLMcode mc = curl->multi_add_handle(impl_->multi, easy); mc != CURLM_OK) {
        curl->easy_cleanup(easy);
        return fail(curl->multi_strerror(mc));
    }
    impl_->requests.emplace(easy, std::move(r));
    return result;
}

size_t Http::inFlight() const {
    return impl_->requests.size();
}

void Http::WaitForActivity(double maxSeconds) {
    if (impl_->requests.empty() || maxSeconds <= 0) return;
    const CurlApi& curl = *impl_->curl;  // there are requests: it was opened
    // The 60-second cap keeps the conversion to int in range; 0.25 s gives 250 ms.
    int ms = static_cast<int>(std::min(maxSeconds, 60.0) * 1000.0);
    // The multi handle's own wake-up time (a time-out, a retry) may come sooner.
    long curlMs = -1;
    curl.multi_timeout(impl_->multi, &curlMs);
    // Minus one means curl has no timer set. With ms at 250 and curlMs at 40, the wait is 40 ms.
    if (curlMs >= 0 && curlMs < ms) ms = static_cast<int>(curlMs);
    curl.multi_poll(impl_->multi, nullptr, 0, ms, nullptr);
}

void Http::Step(World& /*world*/) {
    // Also guards the dereference below, as a request can only be stored once the library is open.
    if (impl_->requests.empty()) return;
    const CurlApi& curl = *impl_->curl;
    int running = 0;
    curl.multi_perform(impl_->multi, &running);  // does what is ready, never waits
    int left = 0;
    // One perform may complete several transfers, so the queue is drained.
    while (CURLMsg* msg = curl.multi_info_read(impl_->multi, &left)) {
        // Handle and result are passed by value because the message does not survive the handle's
        // removal inside Finish.
        if (msg->msg == CURLMSG_DONE) impl_->Finish(msg->easy_handle, msg->data.result);
    }
}

}  // namespace eng
