/*
 * Turns the node's position, orthographicSize and the World's screen size into a view rectangle
 * and a mapping between pixels and world units. Enabling a camera adds it to a list held as a
 * World service; Main walks that list to choose the camera to use. Nothing derived is cached, so a
 * new screen size or a moved node shows in the next call.
 */
#include "engine/scene/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"

namespace eng {

namespace {
// Tracks cameras in order of enabling so Main() is cheap and needs no tree walk.
struct CameraList {
    std::vector<Ref<Camera>> cameras;
};
}  // namespace

void Camera::Load(const nlohmann::json& f) {
    orthographicSize = f.value("orthographicSize", orthographicSize);
    depth = f.value("depth", depth);
    if (auto it = f.find("backgroundColor"); it != f.end() && it->is_string())
        backgroundColor = Color::FromHex(it->get<std::string>().c_str());
}

// Disabling does not unlist a camera, so the scan stops a second entry when it is enabled again,
// and it keeps its first place.
void Camera::OnEnable() {
    auto& list = world().Service<CameraList>().cameras;
    for (auto& r : list)
        if (r.get() == this) return;
    list.push_back(this);
}

float Camera::aspect() const {
    const World& w = node().world();
    return w.screenHeight() > 0 ? static_cast<float>(w.screenWidth()) / w.screenHeight() : 1.0f;
}

Rect Camera::ViewRect() const {
    Vec3 c = node().position();
    float w = viewWidth(), h = viewHeight();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

float Camera::PixelsPerUnit() const {
    // With orthographicSize 7.2 the view is 14.4 units high, so a 720 pixel high screen gives 50
    // pixels per unit.
    return node().world().screenHeight() / viewHeight();
}

Vec2 Camera::WorldToScreenPoint(Vec3 p) const {
    Vec3 c = node().position();
    float ppu = PixelsPerUnit();
    const World& w = node().world();
    return {(p.x - c.x) * ppu + w.screenWidth() * 0.5f,
            (p.y - c.y) * ppu + w.screenHeight() * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    Vec3 c = node().position();
    float ppu = PixelsPerUnit();
    const World& w = node().world();
    return {(s.x - w.screenWidth() * 0.5f) / ppu + c.x, (s.y - w.screenHeight() * 0.5f) / ppu + c.y,
            0};
}

Camera* Camera::Main(World& world) {
    auto& list = world.Service<CameraList>().cameras;
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (auto it = list.begin(); it != list.end();) {
        Camera* c = it->get();
        if (!c) {
            // erase returns the following entry, so the loop continues without advancing.
            it = list.erase(it);
            continue;
        }
        if (c->isActiveAndEnabled()) {
            if (!first) first = c;
            if (c->node().tag == "MainCamera") tagged = c;
        }
        ++it;
    }
    return tagged ? tagged : first;
}

}  // namespace eng
