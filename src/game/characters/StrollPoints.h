// The spots of the dining hall that strolling guests use: stand points they walk between and
// seats they sit on (plain ones, or ones that exist only while a decoration item is placed).
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ct {

class StrollGuest;

enum class EStrollType { None = 0, Sit = 1, Stand = 2 };

class StandAiPoint : public eng::Behaviour {
  public:
    eng::Ref<StrollGuest> _currentGuest;
};

class SitAiPoint : public eng::Behaviour {
  public:
    // The decoration point whose item provides the seat; none for a plain seat.
    eng::Ref<eng::Node> _bindPoint;
    eng::Ref<StrollGuest> _currentGuest;
    bool _isLeft = false;

    // "_bindPoint" is a path from the restaurant's root (or the World's root outside one).
    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    bool HasBindPoint() const { return !bindPath_.empty() || _bindPoint; }
    // A plain seat, or one whose decoration point shows its item (its first sprite is set).
    bool IsUsable() const;
    bool IsFree() const { return !_currentGuest && IsUsable(); }

  private:
    std::string bindPath_;
};

}  // namespace ct
