/*
 * Walks a node along a path over a walkable grid, a step per update. SetDestination only records
 * the target and marks it pending; the next Update asks the grid for a path and then Move advances
 * along its corners, with next_ as the index of the corner being headed for. Speed carries over
 * between updates, while velocity is worked out afresh from each step.
 */
#include "engine/nav/NavAgent.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
std::string Point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", p.x, p.y);
    return buf;
}
}  // namespace

void NavAgent::Load(const nlohmann::json& f) {
    json_fields::Read(f, "speed", speed);
    json_fields::Read(f, "acceleration", acceleration);
    json_fields::Read(f, "stoppingDistance", stoppingDistance);
    SetEnabled(json_fields::ReadEnabled(f, enabled()));
}

const NavGrid* NavAgent::Grid() const {
    // The agent's own area wins over the NavArea service of the world.
    if (area) return area.get();
    auto* a = world().FindService<NavArea>();
    return a ? a->grid().get() : nullptr;
}

bool NavAgent::SetDestination(Vec3 target) {
    const NavGrid* g = Grid();
    if (!g || g->empty()) {
        if (!loggedNoArea_) {
            loggedNoArea_ = true;
            Log::Error("NavAgent " + node().name + ": no walkable area");
        }
        // A refused call changes neither the earlier destination nor its path, so a walk under way
        // goes on.
        return false;
    }
    destination_ = target;
    hasDestination_ = true;
    pending_ = true;
    return true;
}

void NavAgent::ResetPath() {
    pending_ = false;
    hasDestination_ = false;
    path_ = {};
    next_ = 1;
    currentSpeed_ = 0;
    velocity_ = {};
}

bool NavAgent::Warp(Vec3 position) {
    // The old path has to go first, or the next Update would walk the node back towards its
    // corners. The node is moved even when the new spot is not walkable; the result only reports
    // it.
    ResetPath();
    node().SetPosition(position);
    const NavGrid* g = Grid();
    return g && g->IsWalkable(position.xy());
}

float NavAgent::remainingDistance() const {
    // Infinity keeps a fresh request from looking like an arrival before its path is found.
    if (pending_) return std::numeric_limits<float>::infinity();
    if (path_.corners.empty()) return 0;
    return RemainingFrom(node().position().xy());
}

float NavAgent::RemainingFrom(Vec2 p) const {
    float d = 0;
    for (size_t i = next_; i < path_.corners.size(); ++i) {
        d += Vec2::Distance(p, path_.corners[i]);
        p = path_.corners[i];
    }
    return d;
}

bool NavAgent::HasArrived() const {
    // The slack is wider than the 1e-5 at which Move halts, so an agent stopped there counts as
    // arrived despite rounding.
    return hasDestination_ && !pending_ && hasPath() &&
           remainingDistance() <= stoppingDistance + 1e-4f;
}

void NavAgent::Update() {
    if (pending_) {
        pending_ = false;
        const NavGrid* g = Grid();
        Vec2 from = node().position().xy();
        // currentSpeed_ is left alone, so a new destination in mid-walk does not restart the
        // acceleration from 0.
        path_ = g ? g->FindPath(from, destination_.xy()) : NavPath{};
        next_ = 1;
        if (path_.status == NavPathStatus::Partial && !loggedUnreachable_) {
            loggedUnreachable_ = true;
            Log::Info("NavAgent " + node().name + ": destination " + Point(destination_.xy()) +
                      " cannot be reached, going to " + Point(path_.end()));
        }
    }
    Move(world().clock().deltaTime());
}

void NavAgent::Move(float dt) {
    velocity_ = {};
    // A stopped agent keeps its path and current speed and can resume; the dt test also guards the
    // division at the end.
    if (isStopped || path_.corners.empty() || dt <= 0) return;
    // Read once: the node's world position is the walk of its parents' matrices.
    const Vec3 start = node().position();
    float remaining = pending_ ? std::numeric_limits<float>::infinity() : RemainingFrom(start.xy());
    float toStop = remaining - stoppingDistance;
    if (toStop <= 1e-5f) {
        currentSpeed_ = 0;
        return;
    }
    if (acceleration > 0) {
        // Brake so that the speed reaches 0 where the agent stops.
        float brake = std::sqrt(2 * acceleration * toStop);
        // With acceleration 8 and 1 unit to go, the limit is sqrt(16) = 4; with 0.25 to go it is
        // 2.
        currentSpeed_ = std::min(MoveTowards(currentSpeed_, speed, acceleration * dt), brake);
    } else {
        currentSpeed_ = speed;
    }
    // Capping at toStop prevents overshooting the stopping distance. A budget of 0.5 with a corner
    // 0.2 away reaches that corner and spends the other 0.3 towards the next.
    float budget = std::min(currentSpeed_ * dt, toStop);
    Vec2 p = start.xy();
    while (budget > 0 && next_ < path_.corners.size()) {
        Vec2 c = path_.corners[next_];
        float d = Vec2::Distance(p, c);
        if (d <= budget) {
            p = c;
            budget -= d;
            ++next_;
        } else {
            // Here d exceeds a positive budget, so the division is never by zero.
            p += (c - p) * (budget / d);
            budget = 0;
        }
    }
    node().SetPosition({p, start.z});
    // Taken from the real displacement, so it can be shorter than currentSpeed_ when the step
    // rounds a corner or is cut by toStop.
    velocity_ = (Vec3{p, start.z} - start) / dt;
}

}  // namespace eng
