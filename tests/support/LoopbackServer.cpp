/*
 * Runs an httplib server on a background thread and turns registered replies into HTTP answers,
 * broken ones included. Calls from the test change routes, folders and the date under one mutex.
 * For a GET, a worker counts the hit, then Answer() takes its own copy of the reply, waits out the
 * delay and picks a way to send the body by the reply's fault. Stop() raises a flag under the same
 * mutex and wakes waiting workers before it stops httplib and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace eng::test {

namespace {

// Socket addresses keep ports in network byte order, hence ntohs. The -1 for other families equals
// no real port, so HangUp passes over such sockets.
int PortOf(const sockaddr_storage& a) {
    if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    return -1;
}

// httplib gives a handler no socket. To hang up without an answer, find the accepted socket
// by its two ports and shut it down; httplib then fails to write and closes it as usual.
void HangUp(int localPort, int remotePort) {
    DIR* d = ::opendir("/proc/self/fd");
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        int fd = std::atoi(e->d_name);
        // Leaves the standard streams alone; atoi gives 0 for "." and "..", so those entries drop
        // out here too.
        if (fd <= 2) continue;
        sockaddr_storage local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
        // The listening socket shares the local port but has no peer, so it fails here and stays
        // open.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
        // The client may live in this same process with the ports swapped. With the server on
        // 40000 and the client on 51000, the client's socket has local port 51000 and does not
        // match; the accepted one does.
        if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
            ::shutdown(fd, SHUT_RDWR);
            break;
        }
    }
    ::closedir(d);
}

// HTTP header names ignore case but the map's keys do not, so lookups by name go through this
// instead of find().
bool SameName(const std::string& a, const char* b) {
    return ::strcasecmp(a.c_str(), b) == 0;
}

std::string ContentTypeOf(const std::map<std::string, std::string>& headers) {
    for (const auto& [k, v] : headers)
        if (SameName(k, "Content-Type")) return v;
    return "application/octet-stream";
}

bool HasHeader(const std::map<std::string, std::string>& headers, const char* name) {
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return true;
    return false;
}

// nullopt means the file could not be opened. An empty file gives an empty string, so Find still
// answers it with 200 and not 404.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// httplib listens with a backlog of 5: a burst of connections beyond that has its SYNs dropped
// and retried seconds later. Listening again on the bound socket raises the backlog.
struct Server : httplib::Server {
    // svr_sock_ is a protected member, which is why a derived type is needed. Call this after the
    // bind, when there is a socket to listen on.
    void RaiseBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

struct LoopbackServer::Impl {
    Server server;
    std::thread thread;
    // Set once the listening call returns, even if it failed at once, so that Stop() does not wait
    // forever for a loop that is already over.
    std::atomic<bool> listenEnded{false};
    int port = 0;

    // Guards the fields below it. It is mutable so that the const lookups can lock it.
    mutable std::mutex mu;
    std::condition_variable wake;  // cuts delays short on Stop
    bool stopping = false;
    std::map<std::string, Reply> routes;
    std::map<std::string, std::string> folders;  // url prefix -> folder
    std::map<std::string, int> hits;
    std::string date;

    // A route, or a file of a served folder, or none.
    std::optional<Reply> Find(const std::string& path) const {
        // The reply is returned as a copy, so a test can replace or remove the route while the old
        // answer is still being sent.
        std::lock_guard lock(mu);
        if (auto it = routes.find(path); it != routes.end()) return it->second;
        for (const auto& [prefix, dir] : folders) {
            if (!path.starts_with(prefix)) continue;
            std::string rel = path.substr(prefix.size());
            // Joining an absolute path to dir would drop dir, so "/ui/a.json" has to become
            // "ui/a.json" first.
            if (rel.starts_with('/')) rel.erase(0, 1);
            std::filesystem::path p = std::filesystem::path(dir) / rel;
            if (rel.empty() || rel.find("..") != std::string::npos) continue;
            if (auto body = ReadFile(p); body && std::filesystem::is_regular_file(p)) {
                Reply r;
                r.body = std::move(*body);
                if (p.extension() == ".json") r.headers["Content-Type"] = "application/json";
                return r;
            }
        }
        return std::nullopt;
    }

    void Answer(const httplib::Request& req, httplib::Response& res) {
        std::optional<Reply> found = Find(req.path);
        Reply reply = found ? std::move(*found) : Reply{.status = 404, .body = "not found"};
        if (reply.delaySeconds > 0) {
            std::unique_lock lock(mu);
            // The wait lets go of mu while it sleeps, so other requests and Route() carry on.
            // Checking stopping also ends the wait at once if Stop() came first.
            wake.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds),
                          [&] { return stopping; });
        }
        if (reply.fault == Reply::Fault::CloseConnection) {
            HangUp(port, req.remote_port);
            return;
        }
        res.status = reply.status;
        // Content-Type is handed over with the body further down; setting it here as well could
        // send it twice.
        for (const auto& [k, v] : reply.headers)
            if (!SameName(k, "Content-Type")) res.set_header(k, v);
        if (!HasHeader(reply.headers, "Date")) res.set_header("Date", CurrentDate());
        std::string type = ContentTypeOf(reply.headers);
        if (reply.junkBytes > 0) {
            const size_t total = reply.junkBytes;
            // Sends up to one 64 KiB block per call, and httplib calls again with the offset moved
            // on. For 100000 bytes that is 65536 and then 34464.
            auto chunk = [total](size_t offset, httplib::DataSink& sink) {
                static const std::string block = [] {
                    std::string b(64 * 1024, '\0');
                    // The fixed seed makes the junk the same in every run. It must not be zero,
                    // because shifts and xors would then give zeros for good.
                    uint32_t x = 2463534242u;
                    for (char& c : b) {
                        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                        c = static_cast<char>(x);
                    }
                    return b;
                }();
                return sink.write(block.data(), std::min(block.size(), total - offset));
            };
            if (reply.fault == Reply::Fault::NoLength)
                res.set_content_provider(type,
                                         [total, chunk](size_t offset, httplib::DataSink& sink) {
                                             // Without a length httplib keeps asking for more
                                             // until done() is called, so the end has to be
                                             // noticed here. In the branch with a length it stops
                                             // by itself at total.
                                             if (offset >= total) {
                                                 sink.done();
                                                 return true;
                                             }
                                             return chunk(offset, sink);
                                         });
            else
                res.set_content_provider(total, type,
                                         [chunk](size_t offset, size_t, httplib::DataSink& sink) {
                                             return chunk(offset, sink);
                                         });
        } else if (reply.fault == Reply::Fault::NoLength ||
                   reply.fault == Reply::Fault::TruncateNoLength) {
            // The provider runs after Answer() has returned and reply is gone, so the lambda must
            // share ownership of the body.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            const bool half = reply.fault == Reply::Fault::TruncateNoLength;
            res.set_content_provider(type, [body, half](size_t offset, httplib::DataSink& sink) {
                // A body of 7 bytes ends after 3. Finishing with done() makes the short answer
                // look like a complete one.
                size_t end = half ? body->size() / 2 : body->size();
                if (offset < end) return sink.write(body->data() + offset, end - offset);
                sink.done();
                return true;
            });
        } else if (reply.fault == Reply::Fault::Drip) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            res.set_content_provider(
                body->size(), type, [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                    std::unique_lock lock(mu);
                    // Each call sends one byte after a second's wait, so 10 bytes take about 10
                    // seconds. Returning false on Stop() drops the connection in mid-body.
                    if (wake.wait_for(lock, std::chrono::seconds(1), [&] { return stopping; }))
                        return false;
                    // Writing to a slow client can block, and holding mu meanwhile would stall
                    // every other request.
                    lock.unlock();
                    return sink.write(body->data() + offset, 1);
                });
        } else if (reply.fault == Reply::Fault::TruncateBody) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            res.set_content_provider(body->size(), type,
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The header promises the full size: of 10 bytes
                                         // announced, 5 are sent before the connection drops.
                                         size_t half = body->size() / 2;
                                         if (offset < half)
                                             sink.write(body->data() + offset, half - offset);
                                         return false;  // hang up with the rest unsent
                                     });
        } else {
            res.set_content(reply.body, type);
        }
    }

    std::string CurrentDate() const {
        {
            std::lock_guard lock(mu);
            if (!date.empty()) return date;
        }
        std::time_t t = std::time(nullptr);
        std::tm g{};
        ::gmtime_r(&t, &g);
        // tm counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
        return HttpDate(DateTime::FromParts(g.tm_year + 1900, g.tm_mon + 1, g.tm_mday, g.tm_hour,
                                            g.tm_min, g.tm_sec));
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    // Enough workers that delayed answers do not hold up the others, and one request per
    // connection so no worker idles on a kept-alive connection while others queue.
    m.server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    m.server.set_keep_alive_max_count(1);
    // Counting happens before routing and before any delay, so a test can see the hit while the
    // answer is still pending, and 404s count too. Unhandled passes the request on to the handler
    // below.
    m.server.set_pre_routing_handler([&m](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(m.mu);
        ++m.hits[req.path];
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m.server.Get(".*",
                 [&m](const httplib::Request& req, httplib::Response& res) { m.Answer(req, res); });
    // Binding here and not on the thread means the port is known, and clients can already connect,
    // when the constructor returns.
    m.port = m.server.bind_to_any_port("127.0.0.1");
    if (m.port <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    port_ = m.port;
    m.server.RaiseBacklog();
    m.thread = std::thread([&m] {
        m.server.listen_after_bind();
        m.listenEnded = true;
    });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    Impl& m = *impl_;
    {
        // Changing the flag under mu keeps a worker from missing the wake-up between its check of
        // stopping and its sleep. It must come before stop() and join(), or a delayed answer would
        // hold them up for its full delay.
        std::lock_guard lock(m.mu);
        m.stopping = true;
    }
    m.wake.notify_all();
    // After the first call the thread is no longer joinable, so calling Stop() and then destroying
    // the server is fine.
    if (m.thread.joinable()) {
        // stop() is only heard once the listening loop runs; wait for it on a fast start.
        while (!m.server.is_running() && !m.listenEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m.server.stop();
        m.thread.join();
    }
}

// Nothing is put between port and path, so path must bring its own leading slash.
std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(impl_->mu);
    impl_->routes[path] = std::move(reply);
}

// An unknown path is ignored. A folder's file hidden behind the route is served again afterwards.
void LoopbackServer::RemoveRoute(const std::string& path) {
    std::lock_guard lock(impl_->mu);
    impl_->routes.erase(path);
}

void LoopbackServer::ServeFolder(const std::string& urlPrefix, const std::string& dir) {
    std::lock_guard lock(impl_->mu);
    impl_->folders[urlPrefix] = dir;
}

void LoopbackServer::SetDate(std::string httpDate) {
    std::lock_guard lock(impl_->mu);
    impl_->date = std::move(httpDate);
}

// The names come from tables because strftime would follow the locale. DayOfWeek() has to give 0
// for Sunday, while Month() starts at 1, so 3 picks kMonths[2], "Mar".
std::string LoopbackServer::HttpDate(const DateTime& at) {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[at.DayOfWeek()],
                  at.Day(), kMonths[at.Month() - 1], at.Year(), at.Hour(), at.Minute(),
                  at.Second());
    return buf;
}

// Looks up with find() so that asking about a path never requested gives 0 without adding an
// entry. Counts stay when a route is replaced or removed.
int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(impl_->mu);
    auto it = impl_->hits.find(path);
    return it == impl_->hits.end() ? 0 : it->second;
}

}  // namespace eng::test
