#include "frontend/Xvfb.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace test {

namespace {
pid_t gPid = 0;
bool gTried = false;
std::string gWhy;

std::string FindXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (access(p, X_OK) == 0) return p;
    return {};
}

class XvfbEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Xvfb::Shutdown(); }
};
[[maybe_unused]] auto* const gEnv = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);
}  // namespace

bool Xvfb::Ensure(std::string* why) {
    if (!gTried) {
        gTried = true;
        std::string bin = FindXvfb();
        if (bin.empty()) {
            gWhy = "Xvfb is not installed (Debian package xvfb)";
        } else {
            int fds[2];
            if (pipe(fds) != 0) {
                gWhy = "pipe failed";
            } else {
                posix_spawn_file_actions_t fa;
                posix_spawn_file_actions_init(&fa);
                posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
                posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
                posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
                std::string b = bin;
                char* argv[] = {b.data(),           const_cast<char*>("-displayfd"),
                                const_cast<char*>("3"), const_cast<char*>("-screen"),
                                const_cast<char*>("0"), const_cast<char*>("1280x720x24"),
                                const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                                nullptr};
                int rc = posix_spawn(&gPid, bin.c_str(), &fa, nullptr, argv, environ);
                posix_spawn_file_actions_destroy(&fa);
                close(fds[1]);
                std::string number;
                if (rc == 0) {
                    // The server writes its display number once it accepts connections.
                    pollfd p{fds[0], POLLIN, 0};
                    char buf[16];
                    while (poll(&p, 1, 10000) > 0) {
                        ssize_t n = read(fds[0], buf, sizeof buf);
                        if (n <= 0) break;
                        number.append(buf, static_cast<size_t>(n));
                        if (number.find('\n') != std::string::npos) break;
                    }
                }
                close(fds[0]);
                while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
                    number.pop_back();
                if (rc != 0 || number.empty()) {
                    gWhy = "Xvfb did not start";
                    Shutdown();
                } else {
                    setenv("DISPLAY", (":" + number).c_str(), 1);
                    unsetenv("WAYLAND_DISPLAY");
                    setenv("SDL_VIDEODRIVER", "x11", 1);
                    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a mixer without a sound card
                }
            }
        }
    }
    if (why) *why = gWhy;
    return gWhy.empty();
}

void Xvfb::Shutdown() {
    if (gPid > 0) {
        kill(gPid, SIGTERM);
        int st;
        waitpid(gPid, &st, 0);
        gPid = 0;
    }
}

}  // namespace test
