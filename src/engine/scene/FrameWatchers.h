// Calls that run once every frame has done everything else: for watchers of whole frames (a
// replay's state hashes and window input) that must see the state as it stands between two
// frames, whoever steps the World (the control interface, the window's clock, a test).
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/WorldSystem.h"

namespace eng {

class FrameWatchers : public WorldSystem {
  public:
    explicit FrameWatchers(World&) {}
    int phase() const override { return Phase::Observe; }
    void Step(World& world) override;

    // Returns an id for Remove. One added during the calls first runs at the next frame; one
    // removed during them does not run again.
    int Add(std::function<void()> watcher);
    void Remove(int id);

  private:
    struct Watcher {
        int id;
        std::function<void()> call;
    };
    std::vector<Watcher> watchers_;
    int nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace eng
