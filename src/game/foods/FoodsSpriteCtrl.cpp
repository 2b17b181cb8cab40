#include "game/foods/FoodsSpriteCtrl.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/TextAssets.h"
#include "engine/core/Bits.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/config/Recipe.h"
#include "game/foods/ChildRef.h"
#include "game/foods/KitchenRecord.h"

namespace ct {

using nlohmann::json;

namespace {

// Equal and of the same types all through, floats bit for bit: what makes two values dump to
// the same text (json's own == takes 1 for 1.0 and 0.0 for -0.0).
bool SameJson(const json& a, const json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !SameJson(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return eng::BitsOf(a.get<double>()) == eng::BitsOf(b.get<double>());
    return a == b;
}

// The text of an inline layout, as dumping it gives. Every dish picture made in a level loads
// the same few layouts of its prefab: dumping each again was a visible share of making a dish.
// Looked up by where the layout lies in the loaded prefab, but given only when the kept copy is
// the same value (the check above): a prefab registered again may put another layout there.
struct InlineLayoutTexts {
    struct Text {
        json layout;
        std::string text;
    };
    std::unordered_map<const json*, Text> byPlace;

    const std::string& Of(const json& layout) {
        auto it = byPlace.find(&layout);
        if (it == byPlace.end() || !SameJson(it->second.layout, layout))
            it = byPlace.insert_or_assign(&layout, Text{layout, layout.dump()}).first;
        return it->second.text;
    }
};

}  // namespace

void FoodsSpriteCtrl::Load(const json& f) {
    Behaviour::Load(f);
    int type = static_cast<int>(foodType);
    eng::json_fields::Read(f, "foodType", type);
    foodType = static_cast<FoodSpriteType>(type);
    eng::json_fields::Read(f, "canvas", canvasPath);
    if (auto it = f.find("layerJson"); it != f.end() && it->is_array()) {
        scriptable.layerJson.clear();
        InlineLayoutTexts& texts = world().Service<InlineLayoutTexts>();
        for (const json& l : *it)
            scriptable.layerJson.push_back(l.is_string() ? l.get<std::string>() : texts.Of(l));
    }
}

void FoodsSpriteCtrl::Awake() {
    if (!canvas) canvas = ChildAt(node(), canvasPath);
    // A list that is already filled is kept; otherwise the canvas found just above supplies the
    // layers.
    if (sprite.empty()) CollectLayers();
}

// Takes direct children that have a renderer, in child order. That order later decides which layer
// is drawn on top.
void FoodsSpriteCtrl::CollectLayers() {
    eng::Node* c = canvas.get();
    if (!c) return;
    for (const auto& child : c->children())
        if (auto* r = child->GetComponent<eng::SpriteRenderer>()) sprite.emplace_back(r);
}

void FoodsSpriteCtrl::InitDataHelper(const std::string& compositeId) {
    for (std::string& id : SplitIds(compositeId)) compositeIdList.push_back(std::move(id));
    ReadJosn();
}

int FoodsSpriteCtrl::LayoutIndex() const {
    // A burger of three layers uses layout 0 and one of five uses layout 2. Fewer than three gives
    // a negative index, which ReadJosn rejects.
    if (foodType == FoodSpriteType::Hamburger) return static_cast<int>(sprite.size()) - 3;
    return 0;
}

namespace {
// A layout entry is a text asset's name or the layout itself.
json ReadLayout(eng::World& world, const std::string& entry) {
    // Parsing without exceptions turns a plain asset name into a discarded value, which is not an
    // object, so the entry is then loaded as a text asset.
    json j = json::parse(entry, nullptr, false);
    if (!j.is_object()) {
        auto text = world.Service<eng::TextAssets>().Load(entry);
        j = text ? json::parse(*text, nullptr, false) : json();
    }
    return j.is_object() ? j : json();
}

float Num(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// What a layout text says, read once: every dish picture made in a level reads one of the same
// few layouts, and parsing the text each time was a visible share of a busy frame.
struct DishLayout {
    bool readable = false;
    bool hasSize = false;
    float width = 0, height = 0;
    std::map<std::string, SpriteData> skins;
};

struct FoodLayouts {
    std::unordered_map<std::string, DishLayout> byEntry;

    const DishLayout& Get(eng::World& world, const std::string& entry) {
        auto it = byEntry.find(entry);
        if (it != byEntry.end()) return it->second;
        DishLayout out;
        json layout = ReadLayout(world, entry);
        out.readable = !layout.is_null();
        if (auto s = layout.find("size"); s != layout.end() && s->is_object()) {
            out.hasSize = true;
            out.width = Num(*s, "width");
            out.height = Num(*s, "height");
        }
        if (auto s = layout.find("skins"); s != layout.end() && s->is_object())
            if (auto d = s->find("default"); d != s->end() && d->is_object())
                for (auto& [name, v] : d->items())
                    if (v.is_object())
                        out.skins[name] = {Num(v, "x"), Num(v, "y"), Num(v, "width"),
                                           Num(v, "height")};
        return byEntry.emplace(entry, std::move(out)).first->second;
    }
};
}  // namespace

void FoodsSpriteCtrl::ReadJosn() {
    int index = LayoutIndex();
    if (index < 0 || index >= static_cast<int>(scriptable.layerJson.size())) {
        eng::Log::Error("食物图层布局缺失: " + node().name + " 布局 " + std::to_string(index));
        return;
    }
    const DishLayout& layout =
        world().Service<FoodLayouts>().Get(world(), scriptable.layerJson[index]);
    if (!layout.readable) {
        eng::Log::Error("食物图层布局无法读取: " + node().name + " 布局 " + std::to_string(index));
        return;
    }
    if (layout.hasSize)
        if (eng::Node* c = canvas.get())
            c->localPosition = {-layout.width / 200.0f, -layout.height / 200.0f, 0};
    dic = layout.skins;

    const auto& names = DataManager::Instance().foodSpriteNameDic;
    for (const auto& ref : sprite) {
        eng::SpriteRenderer* r = ref.get();
        if (!r) continue;
        const std::string& name = r->node().name;
        auto at = dic.find(name);
        if (at == dic.end()) {
            eng::Log::Error("预制编辑错误，未在Josn位置表中找到对应的组件");
            continue;
        }
        auto n = names.find(name);
        int foodId = n == names.end() ? 1 : n->second;
        r->sprite = name + "_" + std::to_string(PlayerFoodLevel(foodId, 1));
        r->node().localPosition = {at->second.x / 100.0f, at->second.y / 100.0f, 0};
    }
}

void FoodsSpriteCtrl::SetSortingLayerName(const std::string& sortingName, int layer) {
    int n = static_cast<int>(sprite.size());
    for (int i = 0; i < n; ++i) {
        if (eng::SpriteRenderer* r = sprite[i].get()) {
            r->sortingLayerName = sortingName;
            // With three layers and a base of 10 the orders are 13, 12 and 11, so the first layer
            // is on top and all lie above the base. An empty reference still uses up its number.
            r->sortingOrder = layer + n - i;
        }
    }
}

}  // namespace ct
