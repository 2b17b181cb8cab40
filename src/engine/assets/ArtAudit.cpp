/*
 * Gathers missing art as lines of text in a set, so the same gap found again adds nothing. Scan
 * builds the draw lists of the world and the interface and checks their sprite names against the
 * atlases, while the Missing methods record lookups that have already failed elsewhere.
 */
#include "engine/assets/ArtAudit.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

namespace {
std::string PathOf(const Node& n) {
    std::string path = n.name;
    // The topmost node is left out because it has no parent: for root > HUD > Bar the path is
    // "HUD/Bar".
    for (const Node* p = n.parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
    return path;
}
}  // namespace

ArtAudit& ArtAudit::Of(World& world) {
    return world.Service<ArtAudit>();
}

ArtAudit* ArtAudit::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

void ArtAudit::Sprite(World& world, const std::string& name) {
    // An empty name means no sprite was set, which Scan judges separately.
    if (!name.empty() && !SpriteAtlases::Of(world).Has(name)) missing_.insert("sprite " + name);
}

void ArtAudit::Scan(World& world) {
    for (const DrawItem& d : BuildDrawList(world)) {
        if (d.kind == DrawItem::Kind::Text) continue;
        if (d.kind == DrawItem::Kind::Particle && d.spriteName->empty())
            missing_.insert("particles without a sprite at " + PathOf(d.source->node()));
        else if (d.spriteName && (d.kind != DrawItem::Kind::Part || d.color.a > 0))
            Sprite(world, *d.spriteName);
    }
    for (const UiDrawItem& d : BuildUiDrawList(world)) {
        if (d.kind != UiDrawItem::Kind::Image) continue;
        Sprite(world, d.sprite);
        // A plain rect in any colour but white is a deliberate fill; a white one is an image
        // whose picture was never set (a blank square where art was meant).
        const Color c = d.color;
        if (d.sprite.empty() && !d.atlasSized && c.a > 0 && c.r == 1 && c.g == 1 && c.b == 1 &&
            d.screenRect.w > 0 && d.screenRect.h > 0 && d.node)
            missing_.insert("blank white rect at " + PathOf(*d.node));
    }
}

void ArtAudit::MissingAnimation(std::string_view skeleton, std::string_view animation) {
    missing_.insert("animation " + std::string(skeleton) + "/" + std::string(animation));
}

void ArtAudit::MissingSkin(std::string_view skeleton, std::string_view skin) {
    missing_.insert("skin " + std::string(skeleton) + "/" + std::string(skin));
}

void ArtAudit::MissingSkeleton(std::string_view skeleton) {
    missing_.insert("skeleton " + std::string(skeleton));
}

}  // namespace eng
