// A result that arrives later (a web request, a video's answer). Routines await it; code that
// polls can ask IsDone(). Copies share one state.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace eng {

template <class T>
class Pending {
  public:
    Pending() : state_(std::make_shared<State>()) {}
    bool IsDone() const { return state_->value.has_value(); }
    void Resolve(T value) { state_->value = std::move(value); }
    // Only valid once IsDone().
    const T& Get() const { return *state_->value; }
    T& Get() { return *state_->value; }

  private:
    struct State {
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

}  // namespace eng
