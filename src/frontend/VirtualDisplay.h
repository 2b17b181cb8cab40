// A private X server (Xvfb) for window tests and render benchmarks on machines without a
// screen: Xvfb picks a free display number itself (-displayfd), DISPLAY points at it while it
// runs, and it is ended with this object.
#pragma once

#include <sys/types.h>
#include <string>

namespace fe {

class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    ~VirtualDisplay() { Stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts "Xvfb -screen 0 <w>x<h>x24" and sets DISPLAY (and SDL's dummy audio driver).
    // False, with the reason in error(), when Xvfb is missing or does not come up.
    bool Start(int width = 1280, int height = 720);
    void Stop();
    bool running() const { return pid_ > 0; }
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

  private:
    pid_t pid_ = 0;
    std::string display_, error_;
};

}  // namespace fe
