// A call one part of the program leaves for another to fill at start-up (a hook). Unlike a
// bare std::function it has a name, knows whether it may stay empty, and registers with the
// World it was made in, so a running game can list what its start-up forgot to wire. A call
// through an empty required slot logs one error line naming it (once per slot) and returns a
// default value instead of doing nothing silently.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class SlotRegistry;

// Optional slots may stay empty by design (their callers fall back to something else): they
// are never listed and an empty call logs nothing.
enum class SlotKind { Required, Optional };

class SlotBase {
  public:
    const char* name() const { return name_; }
    SlotKind kind() const { return kind_; }
    virtual bool bound() const = 0;

  protected:
    // Registers with the current World when there is one (copies do not: they are a caller's
    // saved value, not part of the World's wiring).
    SlotBase(const char* name, SlotKind kind, bool enlist);
    SlotBase(const SlotBase&) = delete;
    SlotBase& operator=(const SlotBase&) = delete;
    ~SlotBase();
    void ReportUnbound() const;

  private:
    const char* name_;
    SlotKind kind_;
    mutable bool reported_ = false;
    std::shared_ptr<SlotRegistry> registry_;
};

// The slots made in one World.
class SlotRegistry {
  public:
    // Names of the required slots that are empty, sorted, each once.
    std::vector<std::string> Unbound() const;
    const std::vector<const SlotBase*>& slots() const { return slots_; }

  private:
    friend class SlotBase;
    std::vector<const SlotBase*> slots_;
};

template <class Sig>
class Slot;

template <class R, class... A>
class Slot<R(A...)> : public SlotBase {
  public:
    using Function = std::function<R(A...)>;

    explicit Slot(const char* name, SlotKind kind = SlotKind::Required)
        : SlotBase(name, kind, true) {}
    Slot(const char* name, Function initial, SlotKind kind = SlotKind::Required)
        : SlotBase(name, kind, true), fn_(std::move(initial)) {}
    Slot(const Slot& o) : SlotBase(o.name(), o.kind(), false), fn_(o.fn_) {}
    Slot& operator=(const Slot& o) {
        fn_ = o.fn_;
        return *this;
    }
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Slot> && std::is_assignable_v<Function&, F&&>) Slot&
    operator=(F&& f) {
        fn_ = std::forward<F>(f);
        return *this;
    }

    bool bound() const override { return static_cast<bool>(fn_); }
    explicit operator bool() const { return bound(); }
    const Function& function() const { return fn_; }
    operator const Function&() const { return fn_; }

    R operator()(A... a) const {
        if (fn_) return fn_(std::forward<A>(a)...);
        if (kind() == SlotKind::Required) ReportUnbound();
        if constexpr (!std::is_void_v<R>) return R{};
    }

  private:
    Function fn_;
};

// Calls a slot, or a plain function when it is set.
template <class F, class... A>
void CallSlot(const F& f, A&&... a) {
    if constexpr (std::is_base_of_v<SlotBase, F>) {
        f(std::forward<A>(a)...);
    } else if (f) {
        f(std::forward<A>(a)...);
    }
}

}  // namespace eng
