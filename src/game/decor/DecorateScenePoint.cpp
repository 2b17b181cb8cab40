/*
 * Shows a spot's chosen style, times the hold on it and pulses its highlight. Load reads paths and
 * style lists, Awake turns the paths into node and renderer references, and the later methods work
 * on those references. Opening the ring or changing the glow wakes the updates, and Update puts
 * itself back to sleep when neither is active. A hold that runs its full second ends in
 * onHoldDone, while CloseProgressCanvas ends it early without that call.
 */
#include "game/decor/DecorateScenePoint.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/decor/DirectionalShader.h"

namespace ct {

namespace {
// Replaces the list only when the key holds an array; otherwise the values already there stay.
// Entries that are not numbers are dropped and the rest close up, so [1, "x", 3] gives {1, 3}.
void ReadIntList(const nlohmann::json& f, const char* key, std::vector<int>& out) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_array()) return;
    out.clear();
    for (const auto& v : *it)
        if (v.is_number()) out.push_back(v.get<int>());
}
}  // namespace

void DecorateScenePoint::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "index", _index);
    eng::json_fields::Read(f, "uiName", _uiName);
    eng::json_fields::Read(f, "currentType", _currentType);
    eng::json_fields::Read(f, "redPointState", _redPointState);
    eng::json_fields::Read(f, "cameraSize", _cameraSize);
    eng::json_fields::Read(f, "canvasSize", canvasSize);
    eng::json_fields::Read(f, "cameraPos", cameraPath_);
    eng::json_fields::Read(f, "ring", ringPath_);
    eng::json_fields::Read(f, "ringFill", ringFillPath_);
    eng::json_fields::Read(f, "sweep", sweepPath_);
    ReadIntList(f, "unlockStates", _unlockStateList);
    eng::Json::ReadStringList(f, "renderers", rendererPaths_);
    // Skipped entries leave no gap, so a list's number comes from its place among the kept ones:
    // A, A, B stores B at position 1, not 2.
    if (auto it = f.find("styles"); it != f.end() && it->is_array()) {
        _typeSpriteList.clear();
        for (const auto& style : *it) {
            std::vector<std::string> sprites;
            if (style.is_array())
                for (const auto& s : style)
                    if (s.is_string()) sprites.push_back(s.get<std::string>());
            // An empty list, or one already present, adds no style.
            if (sprites.empty() || std::find(_typeSpriteList.begin(), _typeSpriteList.end(),
                                             sprites) != _typeSpriteList.end())
                continue;
            _typeSpriteList.push_back(std::move(sprites));
        }
    }
}

void DecorateScenePoint::Awake() {
    ResolveRenderers();
    eng::Node& n = node();
    if (!cameraPath_.empty()) _cameraPos = n.Find(cameraPath_);
    if (!ringPath_.empty()) _progressCanvas = n.Find(ringPath_);
    if (!ringFillPath_.empty()) _fieldImage = n.Find(ringFillPath_);
    if (eng::Node* sweep = sweepPath_.empty() ? nullptr : n.Find(sweepPath_))
        _directionalShader = sweep->GetComponent<DirectionalShader>();
    // The ring must start hidden, because OpenProgressCanvas takes an active ring as a hold
    // already showing and does nothing.
    if (eng::Node* ring = _progressCanvas.get()) ring->SetActive(false);
}

void DecorateScenePoint::ResolveRenderers() {
    // A list that is already filled is kept, so a second call adds no duplicates.
    if (!_currentSpriteList.empty()) return;
    eng::Node& n = node();
    if (rendererPaths_.empty()) {
        for (eng::SpriteRenderer* r : n.GetComponentsInChildren<eng::SpriteRenderer>(true))
            if (r->node().layer == "Decorate") _currentSpriteList.emplace_back(r);
        return;
    }
    for (const std::string& p : rendererPaths_) {
        eng::Node* c = n.Find(p);
        auto* r = c ? c->GetComponent<eng::SpriteRenderer>() : nullptr;
        if (!r) eng::Log::Error("DecorateScenePoint " + n.name + ": no sprite at \"" + p + "\"");
        // A renderer that was not found is still stored, as a null entry, so that entry j keeps
        // matching sprite j of a style. Code that walks this list has to check for null.
        _currentSpriteList.emplace_back(r);
    }
}

bool DecorateScenePoint::EmptySprite() const {
    return FirstSprite().empty();
}

std::string DecorateScenePoint::FirstSprite() const {
    auto* r = _currentSpriteList.empty() ? nullptr : _currentSpriteList.front().get();
    return r ? r->sprite : std::string();
}

// The midpoint of the first two renderers wins: x positions 2 and 6 give 4. Otherwise the camera
// node is used, and the point's own position comes last.
eng::Vec3 DecorateScenePoint::CameraPos() const {
    if (_currentSpriteList.size() >= 2) {
        auto* a = _currentSpriteList[0].get();
        auto* b = _currentSpriteList[1].get();
        if (a && b) return (a->node().position() + b->node().position()) * 0.5f;
    }
    if (eng::Node* c = _cameraPos.get()) return c->position();
    return node().position();
}

// Returns a pointer into DataManager's table, or null when the table has no entry for this index.
const DecorateMissonData* DecorateScenePoint::Mission() const {
    const auto& missions = DataManager::Instance().decorationMissonDic;
    auto it = missions.find(MissionIndex());
    return it == missions.end() ? nullptr : &it->second;
}

void DecorateScenePoint::SetDecoratePointType(int k) {
    const DecorateMissonData* m = Mission();
    const bool hasDefault =
        m && std::find(m->describeId.begin(), m->describeId.end(), 0) != m->describeId.end();
    // Without a default look style 0 is nothing and style k is the k-th list.
    const int list = hasDefault ? k : k - 1;
    const bool known = list >= 0 && list < static_cast<int>(_typeSpriteList.size());
    if (!known && !(list == -1 && !hasDefault))
        eng::Log::Error("DecorateScenePoint " + node().name + ": no style " + std::to_string(k));
    for (size_t j = 0; j < _currentSpriteList.size(); ++j) {
        eng::SpriteRenderer* r = _currentSpriteList[j].get();
        if (!r) continue;
        const auto* sprites = known ? &_typeSpriteList[list] : nullptr;
        // Renderers beyond the style's sprite count are cleared too, so no picture of the previous
        // style stays behind. An unknown style clears them all.
        r->sprite = sprites && j < sprites->size() ? (*sprites)[j] : std::string();
    }
}

// Reacts to one property name and ignores the others. The tint has to be reset to white here when
// the glow ends, because Update leaves the colours alone once glow is 0.
void DecorateScenePoint::SetCurMatProp(const std::string& name, float value) {
    if (name != "_SineGlowFade") return;
    glow = value;
    glowClock_ = 0;
    WakeUpdates();
    if (value <= 0)
        for (auto& r : _currentSpriteList)
            if (r) r->color = eng::Color::White();
}

void DecorateScenePoint::SetColliderEnable(bool on) {
    for (eng::Collider2D* c : node().GetComponentsInChildren<eng::Collider2D>(true))
        c->SetEnabled(on);
}

void DecorateScenePoint::OpenProgressCanvas(eng::Vec3 worldPos) {
    if (canEdit && !canEdit(*this)) return;
    eng::Node* ring = _progressCanvas.get();
    // A repeated call during a hold is ignored, so it cannot restart the timer.
    if (_startProgress || (ring && ring->activeSelf())) return;
    if (ring) {
        eng::Camera* cam = eng::Camera::Main(world());
        // The ring grows with the camera's view and so keeps its size on screen: a camera size of
        // 3.5 with canvasSize 1 gives a scale of 0.5. Without a main camera the scale is
        // canvasSize itself.
        const float s = (cam ? cam->orthographicSize : 7.0f) * canvasSize / 7.0f;
        ring->SetPosition(worldPos);
        ring->localScale = {s, s, 1};
        ring->SetActive(true);
    }
    if (eng::Node* fill = _fieldImage.get()) fill->localScale = {0, 0, 1};
    _time = 1;
    _startProgress = true;
    WakeUpdates();
}

void DecorateScenePoint::CloseProgressCanvas() {
    if (eng::Node* ring = _progressCanvas.get()) ring->SetActive(false);
    if (eng::Node* fill = _fieldImage.get()) fill->localScale = {0, 0, 1};
    _startProgress = false;
    _time = 1;
}

void DecorateScenePoint::Update() {
    // Most of a level no point glows or is held: sleep until one of them starts.
    if (glow <= 0 && !_startProgress) {
        // Writing glow or _startProgress directly does not wake the updates again; SetCurMatProp
        // and OpenProgressCanvas do so themselves.
        SleepUpdates();
        return;
    }
    const float dt = world().clock().deltaTime();
    if (glow > 0) {
        // A warm pulse between plain and a light gold tint.
        glowClock_ += world().clock().unscaledDeltaTime();
        // The pulse uses unscaled time, so it keeps its pace when game time is slowed, while the
        // hold below follows scaled time. t swings between 0 and 1 about once a second. A glow of
        // 0.05 gives half the tint and 0.1 or more the full one, at most (1, 0.85, 0.55).
        const float t = 0.5f + 0.5f * std::sin(glowClock_ * 6.0f);
        const float k = std::min(1.0f, glow * 10.0f) * t;
        const eng::Color c{1.0f, 1.0f - 0.15f * k, 1.0f - 0.45f * k, 1.0f};
        for (auto& r : _currentSpriteList)
            if (r) r->color = c;
    }
    if (!_startProgress) return;
    _time -= dt;
    // _time counts down from 1, so after a quarter of a second it is 0.75 and the fill is 0.25.
    const float fill = std::clamp(1 - _time, 0.0f, 1.0f);
    if (eng::Node* f = _fieldImage.get()) f->localScale = {fill, fill, 1};
    if (_time > 0) return;
    if (eng::Node* f = _fieldImage.get()) f->localScale = {1, 1, 1};
    // The hold is reset before the callback, so the handler sees it as finished. The ring stays
    // visible until CloseProgressCanvas hides it, and while it is visible no new hold starts.
    _time = 1;
    _startProgress = false;
    onHoldDone(*this);
}

}  // namespace ct
