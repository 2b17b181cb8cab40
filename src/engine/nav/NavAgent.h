// Walks its node over the walkable area to a destination, in scaled time. The path is searched
// in the agent's first Update after SetDestination (pathPending until then), so several calls
// in one frame cost one search.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"

namespace eng {

class NavAgent : public Behaviour {
  public:
    float speed = 3.5f;          // units per second
    float acceleration = 0;      // units per second squared; 0 moves at full speed at once
    float stoppingDistance = 0;  // stops this far before the end
    bool isStopped = false;      // holds the agent where it is, keeping its path
    // The area to walk on; null uses the World's NavArea.
    std::shared_ptr<const NavGrid> area;

    void Load(const nlohmann::json& fields) override;
    void Update() override;
    // A disabled agent forgets its path: it is given a new destination when it walks again.
    void OnDisable() override { ResetPath(); }

    // False (and nothing changes) when there is no walkable area.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool pathPending() const { return pending_; }
    bool hasPath() const { return !path_.corners.empty(); }
    NavPathStatus pathStatus() const { return path_.status; }
    const std::vector<Vec2>& corners() const { return path_.corners; }
    // Along the path from here to its end; infinity while the search is pending, 0 with no path.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }
    // A destination was given, its path is found and the agent stands within stoppingDistance
    // of the path's end (the nearest reachable point when the destination was out of reach).
    bool HasArrived() const;
    // Puts the agent there at once, dropping its path. False when the point is off the area.
    bool Warp(Vec3 position);
    void ResetPath();

  private:
    const NavGrid* Grid() const;
    void Move(float dt);
    float RemainingFrom(Vec2 p) const;  // along the path from p, a point where the agent is

    Vec3 destination_;
    bool pending_ = false;
    bool hasDestination_ = false;
    NavPath path_;
    size_t next_ = 1;  // the corner walked to
    float currentSpeed_ = 0;
    Vec3 velocity_;
    bool loggedUnreachable_ = false, loggedNoArea_ = false;
};

}  // namespace eng
