// Frame routines: C++20 coroutines that the World's Routines system resumes once what they wait
// for has happened (scaled or real seconds, a condition, a frame, the end of the frame, a fixed
// step, an async result, another routine).
//
//     eng::Routine Blink(eng::Ref<eng::Node> lamp, int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await eng::Wait(0.5);
//             if (lamp) lamp->SetActive(!lamp->activeSelf());
//         }
//     }
//     eng::StartRoutine(*this, Blink(lampNode, 3));
//
// Coroutine functions take their parameters by value: a routine outlives the call that made it,
// so a reference parameter would dangle after the first suspension. Member-function routines
// capture `this`; that is safe because a routine ends with its owner.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Async.h"

namespace eng {

class Routines;

namespace routine_detail {

enum class WaitKind : uint8_t { None, Scaled, Realtime, Poll, NextFrame, EndOfFrame, Fixed };
using PollFn = bool (*)(void*);

struct PromiseBase {
    Routines* sys = nullptr;         // the scheduler driving the chain this frame belongs to
    uint32_t slot = 0;               // the chain's entry in the scheduler
    std::coroutine_handle<> parent;  // the routine awaiting this one, if nested
};

// Tells the scheduler what the suspended frame h waits for (defined in Routines.cpp).
void Suspend(PromiseBase& p, std::coroutine_handle<> h, WaitKind kind, double seconds = 0,
             PollFn poll = nullptr, void* ctx = nullptr);
// A nested routine is about to run as part of its parent's chain; returns the frame to resume.
std::coroutine_handle<> StartChild(PromiseBase& parent, std::coroutine_handle<> parentHandle,
                                   PromiseBase& child, std::coroutine_handle<> childHandle);
// Where control goes when a routine body ends: its parent, or back to the scheduler.
std::coroutine_handle<> Finished(PromiseBase& p);
void LogException();

}  // namespace routine_detail

// The return type of a routine. Owns the coroutine frame until the Routines system (or an
// awaiting routine) takes it; a Routine that is never started is destroyed unrun.
class [[nodiscard]] Routine {
  public:
    struct promise_type : routine_detail::PromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                return routine_detail::Finished(h.promise());
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // An exception ends this routine only; it is logged, and an awaiting parent goes on.
        void unhandled_exception() noexcept { routine_detail::LogException(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    // Gives up the frame (the Routines system takes it).
    Handle Release() { return std::exchange(h_, {}); }

    // `co_await child` runs the child inside the awaiting routine's chain until it ends;
    // stopping the outer routine destroys the inner one with it.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            return routine_detail::StartChild(parent.promise(), parent, child.promise(), child);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return {h_}; }
    Awaiter operator co_await() && noexcept { return {h_}; }

  private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// ---- awaitables (only inside a Routine)

// Scaled seconds: stands still while the time scale is 0. Always lasts at least one frame.
struct Wait {
    explicit Wait(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::Scaled, seconds);
    }
    void await_resume() const noexcept {}
};

// Unscaled (real) seconds: runs on during a pause.
struct WaitRealtime {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};

// Goes on once pred() holds: checked at once, then once per frame in the routines phase.
// With g++ 12, a lambda written inside the co_await expression can have its captures destroyed
// twice (a compiler fault with temporaries in co_await): capture only `this` or plain values
// there, or build the Until in a local first.
struct Until {
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() { return !pred || pred(); }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::Poll, 0, &Poll, &pred);
    }
    void await_resume() const noexcept {}
    static bool Poll(void* ctx) { return (*static_cast<std::function<bool()>*>(ctx))(); }
};

// The routines phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

// The end of this frame: after destruction, the last thing of the frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// The next fixed simulation step; none happens while the time scale is 0.
struct WaitFixed {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::Fixed);
    }
    void await_resume() const noexcept {}
};

// `co_await pending` goes on once the result is resolved and yields it: a reference into the
// shared result when awaiting a named Pending, a copy when awaiting a temporary.
template <class T, class P>
struct PendingAwaiter {
    P p;  // Pending<T>& or Pending<T>
    bool await_ready() const { return p.IsDone(); }
    void await_suspend(Routine::Handle h) {
        routine_detail::Suspend(h.promise(), h, routine_detail::WaitKind::Poll, 0, &Poll,
                                const_cast<Pending<T>*>(&static_cast<const Pending<T>&>(p)));
    }
    decltype(auto) await_resume() {
        if constexpr (std::is_reference_v<P>)
            return p.Get();
        else
            return T(p.Get());
    }
    static bool Poll(void* ctx) { return static_cast<Pending<T>*>(ctx)->IsDone(); }
};

template <class T>
PendingAwaiter<T, Pending<T>&> operator co_await(Pending<T>& p) {
    return {p};
}
template <class T>
PendingAwaiter<T, const Pending<T>&> operator co_await(const Pending<T>& p) {
    return {p};
}
template <class T>
PendingAwaiter<T, Pending<T>> operator co_await(Pending<T>&& p) {
    return {std::move(p)};
}

}  // namespace eng
