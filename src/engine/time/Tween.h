// Handles to tweens and sequences living in their World's Tweens system. A handle is a cheap
// copy; once its tween has ended (completed, killed, or moved into a sequence) every call on it
// does nothing. A handle must not outlive its World. Setters return the handle so options chain:
//     tweens.Move(node, {3, 0, 0}, 0.5f).SetEase(eng::Ease::OutBack).OnComplete([] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/time/Ease.h"

namespace eng {

class Component;
class TweenBase;
class Tweens;

enum class LoopType : uint8_t {
    Restart,  // every loop plays from the start
    Yoyo,     // every other loop plays backwards
};

class Tween {
  public:
    Tween() = default;

    // Exists and has not ended.
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played on its own timeline (delay included) and the length of one loop.
    double Elapsed() const;
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops forever (not inside a sequence).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens run on while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    // Destroying the owner kills the tween silently.
    Tween& SetOwner(Component* owner);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    void Pause();
    void Resume();
    // Ends it where it is, without callbacks.
    void Kill();
    // Jumps to the end (end value applied, OnComplete called) and ends it.
    void Complete();

  protected:
    friend class Tweens;
    friend class Sequence;
    Tween(Tweens* sys, uint32_t slot, uint32_t gen) : sys_(sys), slot_(slot), gen_(gen) {}
    TweenBase* Get() const;

    Tweens* sys_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, ease, delay...).
// Tweens put into a sequence belong to it: their own handles stop working, and destroying the
// owner or node of any of them kills the whole sequence. A sequence is built before it first
// plays (the frame it was made in); later additions are refused. A restarting loop puts every
// child back to its start values and plays it again.
class Sequence : public Tween {
  public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(Tween t);
    // At the same time as the last appended (or joined) tween.
    Sequence& Join(Tween t);
    Sequence& Insert(float at, Tween t);
    // Before everything: what is there moves later by the tween's length.
    Sequence& Prepend(Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetDelay(float s) {
        Tween::SetDelay(s);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetUnscaled(bool u = true) {
        Tween::SetUnscaled(u);
        return *this;
    }
    Sequence& SetId(std::string id) {
        Tween::SetId(std::move(id));
        return *this;
    }
    Sequence& SetOwner(Component* owner) {
        Tween::SetOwner(owner);
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> fn) {
        Tween::OnUpdate(std::move(fn));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }

  private:
    friend class Tweens;
    Sequence(Tweens* sys, uint32_t slot, uint32_t gen) : Tween(sys, slot, gen) {}
    class SequenceCore* Core() const;
};

}  // namespace eng
