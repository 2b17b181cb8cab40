#include "engine/scene/FrameWatchers.h"

#include <algorithm>

namespace eng {

void FrameWatchers::Step(World&) {
    stepping_ = true;
    // By index and by copy: a watcher may add one (the vector grows) or remove one (its call
    // is cleared, never run again).
    const size_t n = watchers_.size();
    for (size_t i = 0; i < n; ++i) {
        std::function<void()> call = watchers_[i].call;
        if (call) call();
    }
    stepping_ = false;
    std::erase_if(watchers_, [](const Watcher& w) { return !w.call; });
}

int FrameWatchers::Add(std::function<void()> watcher) {
    watchers_.push_back({nextId_, std::move(watcher)});
    return nextId_++;
}

void FrameWatchers::Remove(int id) {
    for (Watcher& w : watchers_)
        if (w.id == id) w.call = nullptr;
    if (!stepping_) std::erase_if(watchers_, [](const Watcher& w) { return !w.call; });
}

}  // namespace eng
