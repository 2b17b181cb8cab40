// Base of the scene gesture recognisers (tap, pan, swipe, pinch, long press). A recogniser is a
// Behaviour: it hears the touches the interface let through (OnSceneTouch), keeps its own view
// of the fingers down, and reports its state changes through its callback. Timing uses the
// touches' unscaled time, so gestures work while the game is paused.
//
// Distances in thresholds are "units" of the physical screen (inches); pixelsPerUnit converts
// them to screen pixels and defaults to a desktop screen's density. Recognisers are independent
// of one another: their thresholds are what keep a tap from being a pan or a long press.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace eng {

// What a callback hears. A sequence that cannot become the gesture is dropped silently (the
// recogniser waits for all fingers to lift), so there is no failed report.
enum class GestureState { Possible, Began, Executing, Ended };

class GestureRecognizer : public Behaviour, public SceneTouchListener {
  public:
    float pixelsPerUnit = 96;

    // Ignored while the recogniser is disabled or its node inactive.
    void OnSceneTouch(const Touch& touch) final;
    // Time passing with the fingers still (long press); called from Update with the World's
    // unscaled time, callable directly by code that drives the recogniser itself.
    virtual void Tick(double /*unscaledNow*/) {}
    void Update() override;
    // While enabled it listens to the World's input system.
    void OnEnable() override;
    void OnDisable() override;

    GestureState state() const { return state_; }
    // Screen position of the fingers' centre (the last one when all are up).
    Vec2 focus() const { return focus_; }
    int fingersDown() const { return static_cast<int>(touches_.size()); }
    // Forgets the fingers down; a gesture under way ends (its callback hears Ended). Disabling
    // forgets them too, without a report.
    void Reset();

  protected:
    struct Finger {
        int id = 0;
        Vec2 start, position;
        double startTime = 0, time = 0;
    };
    // A finger came down (already in fingers()), moved, or went up (still in fingers(), removed
    // right after). Derived classes decide the state here.
    virtual void OnFingerDown(const Finger& f) = 0;
    virtual void OnFingerMoved(const Finger& f) = 0;
    virtual void OnFingerUp(const Finger& f) = 0;
    // Called when Reset cuts off a gesture under way: default reports Ended.
    virtual void OnCutOff();
    virtual void Notify() = 0;

    const std::vector<Finger>& fingers() const { return touches_; }
    Vec2 Centroid() const;
    float ToUnits(float pixels) const { return pixels / (pixelsPerUnit > 0 ? pixelsPerUnit : 1); }
    // Sets the state and reports it.
    void Report(GestureState s);
    // Back to Possible without a report, after Ended.
    void Rearm() { state_ = GestureState::Possible; }
    bool underWay() const {
        return state_ == GestureState::Began || state_ == GestureState::Executing;
    }
    // Set when a sequence can no longer be recognised; cleared when all fingers are up.
    bool blocked_ = false;
    Vec2 focus_;

  private:
    void Forget();
    std::vector<Finger> touches_;
    GestureState state_ = GestureState::Possible;
};

}  // namespace eng
