/*
 * Launches Xvfb as a child process, learns its display number through a pipe and points this
 * process's environment at it. Start has to come before SDL's video and audio are initialised,
 * since SDL reads these variables then. pid_ carries the state: above zero means a child that Stop
 * still has to end and reap.
 */
#include "frontend/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace fe {

bool VirtualDisplay::Start(int width, int height) {
    if (running()) return true;
#if defined(__ANDROID__) || !defined(__unix__)
    (void)width;
    (void)height;
    error_ = "no Xvfb on this platform";
    return false;
#else
    std::string bin;
    // The loop does not stop at a hit, so /usr/local/bin wins when both exist.
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (access(p, X_OK) == 0) bin = p;
    if (bin.empty()) {
        error_ = "Xvfb is not installed (Debian package xvfb)";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "pipe failed";
        return false;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: an X server resets when its last client leaves, and refuses connections
    // meanwhile; tests open and close many windows in a row.
    std::vector<std::string> args = {bin,    "-displayfd", "3",   "-screen", "0",
                                     screen, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    // argv borrows the strings' buffers, so args must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The child's descriptor 3 becomes the pipe's write end, matching "-displayfd 3" above.
    posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawn(&pid_, bin.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // With our copy of the write end closed, read returns 0 if Xvfb exits early instead of leaving
    // us to wait for the timeout.
    close(fds[1]);
    if (rc != 0) pid_ = 0;
    std::string number;
    if (rc == 0) {
        // Xvfb writes its display number once it accepts connections.
        pollfd p{fds[0], POLLIN, 0};
        char buf[16];
        // The number may arrive in pieces, so reading goes on until the newline; the 10 seconds
        // apply to each wait.
        while (poll(&p, 1, 10000) > 0) {
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) {
        error_ = "Xvfb did not start";
        Stop();
        return false;
    }
    // "99\n" from the pipe ends up as ":99".
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a mixer without a sound card
    return true;
#endif
}

void VirtualDisplay::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int st;
    // Blocks until the child has exited and reaps it, so no zombie is left.
    waitpid(pid_, &st, 0);
    pid_ = 0;
}

}  // namespace fe
