#include "engine/assets/Prefab.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"

namespace eng {

using nlohmann::json;

struct PrefabLibrary::Impl {
    // A prefab of a folder is read and parsed on its first use: a start builds only a few
    // of them, and a level only those it shows.
    struct Entry {
        std::shared_ptr<const json> parsed;
        std::string path;  // while not yet read
    };
    std::map<std::string, Entry> prefabs;
    std::map<std::string, std::string> aliases;  // bare file name -> full name

    static std::shared_ptr<const json> Parse(const std::string& name, const std::string& text) {
        json j = Json::ParseOrDiscarded(text);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("prefab " + name + ": not a JSON object");
            return nullptr;
        }
        return std::make_shared<const json>(std::move(j));
    }
    std::shared_ptr<const json> Get(const std::string& name, Entry& e) {
        if (!e.parsed && !e.path.empty()) {
            std::string path = std::move(e.path);
            e.path.clear();
            if (auto text = File::ReadAll(path))
                e.parsed = Parse(name, *text);
            else
                Log::Error("prefab " + name + ": cannot read " + path);
        }
        return e.parsed;
    }
};

namespace {

Vec3 ReadVec3(const json& v, Vec3 fallback) {
    if (!v.is_array() || v.size() < 2) return fallback;
    auto num = [](const json& x, float d) { return x.is_number() ? x.get<float>() : d; };
    return {num(v[0], fallback.x), num(v[1], fallback.y),
            v.size() > 2 ? num(v[2], fallback.z) : fallback.z};
}

void ApplyNodeFields(Node* n, const json& j) {
    if (auto it = j.find("name"); it != j.end() && it->is_string())
        n->name = it->get<std::string>();
    if (auto it = j.find("tag"); it != j.end() && it->is_string()) n->tag = it->get<std::string>();
    if (auto it = j.find("layer"); it != j.end() && it->is_string())
        n->layer = it->get<std::string>();
    if (auto it = j.find("static"); it != j.end() && it->is_boolean())
        n->isStatic = it->get<bool>();
    if (auto it = j.find("position"); it != j.end())
        n->localPosition = ReadVec3(*it, n->localPosition);
    if (auto it = j.find("rotation"); it != j.end() && it->is_number())
        n->localRotation = it->get<float>();
    if (auto it = j.find("scale"); it != j.end()) n->localScale = ReadVec3(*it, n->localScale);
}

}  // namespace

struct PrefabBuilder {
    World& world;
    const PrefabLibrary* lib;
    int depth = 0;

    Node* Build(const json& j, Node* parent, const std::string& where);
    std::shared_ptr<const json> Find(const std::string& name) const {
        if (!lib) return nullptr;
        auto& im = *lib->impl_;
        auto it = im.prefabs.find(name);
        if (it == im.prefabs.end()) {
            if (auto a = im.aliases.find(name); a != im.aliases.end())
                it = im.prefabs.find(a->second);
        }
        return it == im.prefabs.end() ? nullptr : im.Get(it->first, it->second);
    }
};

Node* PrefabBuilder::Build(const json& j, Node* parent, const std::string& where) {
    if (!j.is_object()) {
        Log::Error("prefab " + where + ": a node must be an object");
        return nullptr;
    }
    if (++depth > 64) {
        Log::Error("prefab " + where + ": nested too deeply (a prefab that contains itself?)");
        --depth;
        return nullptr;
    }
    Node* n = nullptr;
    if (auto it = j.find("prefab"); it != j.end() && it->is_string()) {
        // Nested instance: the other prefab's tree, then this node's overrides.
        std::string other = it->get<std::string>();
        if (auto pj = Find(other))
            n = Build(*pj, parent, other);
        else
            Log::Error("prefab " + where + ": nested prefab not found: " + other);
    }
    if (!n) n = world.CreateNode("", parent);
    ApplyNodeFields(n, j);

    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
        for (const json& cj : *it) {
            std::string type = cj.is_object() ? cj.value("type", std::string()) : std::string();
            auto comp = world.components().Create(type);
            if (!comp) {
                Log::Error("prefab " + where + ": unknown component \"" + type + "\" on " +
                           n->name);
                continue;
            }
            n->AddComponentShared(comp);
            comp->Load(cj);
        }
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array()) {
        for (const json& ch : *it) Build(ch, n, where);
    }
    // "active" last, so a prefab saved inactive builds whole and then switches off.
    if (auto it = j.find("active"); it != j.end() && it->is_boolean())
        n->SetActive(it->get<bool>());
    --depth;
    return n;
}

PrefabLibrary::PrefabLibrary() : impl_(std::make_unique<Impl>()) {}
PrefabLibrary::~PrefabLibrary() = default;

bool PrefabLibrary::Register(const std::string& name, const std::string& text) {
    auto parsed = Impl::Parse(name, text);
    if (!parsed) return false;
    impl_->prefabs[name] = {std::move(parsed), {}};
    return true;
}

int PrefabLibrary::LoadFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int count = 0;
    std::map<std::string, int> bareCount;
    std::map<std::string, std::string> bareName;
    const fs::path root(dir);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The entries are spelled below the folder as given, so the name is a matter of
        // spelling; resolving links for it (fs::relative) cost a start more than reading.
        std::string rel = it->path().lexically_relative(root).replace_extension().generic_string();
        impl_->prefabs[rel] = {nullptr, it->path().string()};
        ++count;
        std::string bare = it->path().stem().string();
        bareCount[bare]++;
        bareName[bare] = rel;
    }
    for (auto& [bare, n] : bareCount)
        if (n == 1 && !impl_->prefabs.count(bare)) impl_->aliases[bare] = bareName[bare];
    return count;
}

bool PrefabLibrary::Has(const std::string& name) const {
    return impl_->prefabs.count(name) || impl_->aliases.count(name);
}

std::vector<std::string> PrefabLibrary::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : impl_->prefabs) out.push_back(k);
    return out;
}

Node* PrefabLibrary::Instantiate(World& world, const std::string& name, Node* parent) const {
    PrefabBuilder b{world, this};
    std::shared_ptr<const json> keep = b.Find(name);  // held: a hook may re-register it
    if (!keep) {
        WorldScope scope(world);
        Log::Error("prefab not found: " + name);
        return nullptr;
    }
    WorldScope scope(world);
    world.BeginDeferAwake();
    Node* n = b.Build(*keep, parent, name);
    if (n && n->name.empty()) n->name = name.substr(name.rfind('/') + 1);
    world.EndDeferAwake(n);
    return n;
}

Node* InstantiateJson(World& world, const std::string& text, Node* parent) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("prefab: not valid JSON");
        return nullptr;
    }
    WorldScope scope(world);
    world.BeginDeferAwake();
    PrefabBuilder b{world, nullptr};
    Node* n = b.Build(j, parent, "(inline)");
    world.EndDeferAwake(n);
    return n;
}

}  // namespace eng
