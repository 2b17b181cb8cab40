// A list of handlers raised together, as the ad bridge's event slots are: several listeners
// may subscribe, each gets a token to leave again.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ct {

template <class... A>
class Signal {
  public:
    using Fn = std::function<void(A...)>;

    int Add(Fn fn) {
        int id = ++lastId_;
        fns_.emplace_back(id, std::move(fn));
        return id;
    }
    void Remove(int id) {
        std::erase_if(fns_, [id](const auto& p) { return p.first == id; });
    }
    void Clear() { fns_.clear(); }
    bool empty() const { return fns_.empty(); }
    size_t size() const { return fns_.size(); }

    // Handlers may subscribe or leave while it runs; those present at the start are called.
    void operator()(A... args) const {
        auto copy = fns_;
        for (auto& p : copy)
            if (p.second) p.second(args...);
    }

  private:
    std::vector<std::pair<int, Fn>> fns_;
    int lastId_ = 0;
};

}  // namespace ct
