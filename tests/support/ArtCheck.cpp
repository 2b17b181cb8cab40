/*
 * Gathers the sprite names of the baked atlases into a set once, then walks a World's node tree
 * from the root, parents before children, and reports visible pictures that would look wrong.
 * Faults() only reads that set, so one checker can go over many worlds. Each call starts a new
 * list, which is empty for a world without a root.
 */
#include "support/ArtCheck.h"

#include <functional>

#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ct::testing {

ArtCheck::ArtCheck() {
    for (const auto& atlas :
         eng::SpriteAtlas::LoadFolder(std::string(CT_BINARY_DIR) + "/assets/atlas"))
        for (const auto& [name, frame] : atlas.sprites) sprites_.insert(name);
}

std::vector<std::string> ArtCheck::Faults(eng::World& world) const {
    std::vector<std::string> out;
    std::function<void(eng::Node&)> walk = [&](eng::Node& n) {
        // Returning here skips the whole subtree, not just this node.
        if (!n.activeInHierarchy()) return;
        for (auto* img : n.GetComponents<eng::Image>()) {
            if (img->alpha() <= 0 || img->tint.a <= 0) continue;
            if (!img->sprite.empty()) {
                if (!Has(img->sprite))
                    out.push_back(n.Path() + ": no art for \"" + img->sprite + "\"");
                continue;
            }
            // A plain rect in any colour but the default white is a deliberate fill.
            const eng::Color c = img->color;
            auto* r = eng::RectOf(&n);
            // The match on white is exact, so 0.99 counts as a fill, and a rect of 0 x 50 covers
            // no pixels and is passed over.
            if (c.r == 1 && c.g == 1 && c.b == 1 && r && r->size().x > 0 && r->size().y > 0)
                out.push_back(n.Path() + ": a blank white rect (an Image without a sprite)");
        }
        for (auto* s : n.GetComponents<eng::SpriteRenderer>())
            if (!s->sprite.empty() && s->color.a > 0 && !Has(s->sprite))
                out.push_back(n.Path() + ": no art for \"" + s->sprite + "\"");
        for (const auto& c : n.children()) walk(*c);
    };
    if (eng::Node* root = world.root()) walk(*root);
    return out;
}

}  // namespace ct::testing
