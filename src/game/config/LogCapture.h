// Collects the lines the current World logs while it is alive, so a loader can hand back what
// it said along with what it chose.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ct {

class LogCapture {
  public:
    LogCapture() : world_(eng::World::Current()), from_(world_ ? world_->Logs().NextIndex() : 0) {}
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        if (!world_) return out;
        for (const auto& l : world_->Logs().Since(from_)) out.push_back(l.text);
        return out;
    }

  private:
    eng::World* world_;
    int64_t from_;
};

}  // namespace ct
