// The window tests' private X server: started once per test process on a free display
// number, ended after the last test.
#pragma once

#include <string>

namespace test {

class Xvfb {
  public:
    // Starts the server once per process; false (with the reason) when it cannot run.
    static bool Ensure(std::string* why = nullptr);
    static void Shutdown();
};

}  // namespace test

// Skips the calling test with a clear message when there is no Xvfb.
#define REQUIRE_XVFB()                                                                   \
    do {                                                                                 \
        std::string why_;                                                                \
        if (!test::Xvfb::Ensure(&why_)) GTEST_SKIP() << "window test skipped: " << why_; \
    } while (0)
