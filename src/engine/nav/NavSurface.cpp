/*
 * Reads floor polygons from JSON and builds them into the NavGrid that the World's agents walk on.
 * Load only fills the fields; Build applies the node's transform as it is at that moment, so it
 * has to run again before a moved node or changed fields show in the grid.
 */
#include "engine/nav/NavSurface.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
// All or nothing: polygons gather in a local list, so a missing key or a malformed entry leaves
// out as it was.
void ReadPolygons(const nlohmann::json& f, const char* key, std::vector<NavPolygon>& out) {
    auto it = f.find(key);
    if (it == f.end()) return;
    std::vector<NavPolygon> polys;
    if (!it->is_array()) return;
    for (auto& p : *it) {
        NavPolygon poly;
        if (!json_fields::ReadPoints(p, poly)) {
            Log::Error(std::string("NavSurface: malformed polygon in \"") + key + "\"");
            return;
        }
        polys.push_back(std::move(poly));
    }
    out = std::move(polys);
}
}  // namespace

void NavSurface::Load(const nlohmann::json& f) {
    ReadPolygons(f, "walkable", walkable);
    ReadPolygons(f, "obstacles", obstacles);
    json_fields::Read(f, "cellSize", cellSize);
    json_fields::Read(f, "agentRadius", agentRadius);
}

void NavSurface::Build() {
    Affine2 m = node().WorldMatrix();
    auto toWorld = [&](const std::vector<NavPolygon>& polys) {
        std::vector<NavPolygon> out;
        for (auto& poly : polys) {
            NavPolygon w;
            for (Vec2 p : poly) w.push_back(m.Apply(p));
            out.push_back(std::move(w));
        }
        return out;
    };
    auto grid = std::make_shared<NavGrid>();
    // Only the points are transformed; cell size and radius are passed unscaled, in world units.
    grid->Build(toWorld(walkable), toWorld(obstacles), cellSize, agentRadius);
    if (grid->empty()) Log::Error("NavSurface " + node().name + ": no walkable cell");
    grid_ = grid;
    NavArea::Of(world()).Set(grid_);
}

}  // namespace eng
