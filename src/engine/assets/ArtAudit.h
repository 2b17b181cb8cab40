// The art a running game asks for and the content lacks: a sprite no atlas holds on a drawn
// renderer, interface image or skeleton part; an interface image drawn as a blank white rect
// (no picture set); a particle system drawing without a picture (it shows as plain squares);
// an animation, skin or skeleton that is not there. Scan() looks at
// what is drawn now; failed animation and skin lookups report themselves as they happen. One
// per World, so a test or the control interface can play a session and list what was missing.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace eng {

class World;

class ArtAudit {
  public:
    static ArtAudit& Of(World& world);
    // The current World's audit (none outside a World).
    static ArtAudit* Current();

    // Everything drawn in this frame, world and interface.
    void Scan(World& world);
    void MissingAnimation(std::string_view skeleton, std::string_view animation);
    void MissingSkin(std::string_view skeleton, std::string_view skin);
    void MissingSkeleton(std::string_view skeleton);

    // "sprite NAME", "blank white rect at PATH", "particles without a sprite at PATH",
    // "animation SKELETON/NAME",
    // "skin SKELETON/NAME", "skeleton NAME".
    const std::set<std::string>& missing() const { return missing_; }
    void Clear() { missing_.clear(); }

  private:
    void Sprite(World& world, const std::string& name);
    std::set<std::string> missing_;
};

}  // namespace eng
