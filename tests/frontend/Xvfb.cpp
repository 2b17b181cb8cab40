/*
 * One static display serves the whole process: the first Ensure starts it, and a registered global
 * environment stops it.
 */
#include "frontend/Xvfb.h"

#include <gtest/gtest.h>

#include "frontend/VirtualDisplay.h"

namespace test {

namespace {
fe::VirtualDisplay gDisplay;
bool gTried = false;

class XvfbEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { Xvfb::Shutdown(); }
};
[[maybe_unused]] auto* const gEnv = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);
}  // namespace

bool Xvfb::Ensure(std::string* why) {
    // Set before starting, so a failed start isn't retried by later calls.
    if (!gTried) {
        gTried = true;
        gDisplay.Start(1280, 720);
    }
    if (why) *why = gDisplay.error();
    return gDisplay.running();
}

void Xvfb::Shutdown() {
    gDisplay.Stop();
}

}  // namespace test
