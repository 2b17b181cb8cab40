/*
 * Turns JSON prefabs into node trees in two steps. A text is first decoded into a PrefabNode tree,
 * which the library keeps and shares between instances; PrefabBuilder then walks that tree,
 * creating nodes, setting the given fields and loading components. LoadFolder merely lists files,
 * and each is read when a lookup first reaches it. Both ways of instantiating put the build
 * between BeginDeferAwake and EndDeferAwake.
 */
#include "engine/assets/Prefab.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/File.h"
#include "engine/io/Json.h"
#ifdef CT_HAVE_SIMDJSON
#include "engine/io/JsonSimd.h"
#endif
#include "engine/scene/World.h"

namespace eng {

using nlohmann::json;

namespace {

// A parsed prefab node: its own fields decoded once, at the first use of the prefab, so each
// instance sets them without looking keys up; the components keep their JSON for their Load.
struct PrefabNode {
    bool object = true;  // false: the text has something else where a node belongs
    // An unset field leaves the node's value alone. For a nested prefab that is the value the
    // other prefab gave, which is what makes these fields work as overrides.
    std::optional<std::string> name, tag, layer, prefab;
    std::optional<bool> isStatic, active;
    std::optional<float> rotation;
    // Given or not; an element that is no number keeps the node's own value.
    struct Vec {
        bool given = false;
        std::optional<float> v[3];
    } position, scale;
    std::vector<json> components;
    std::vector<PrefabNode> children;
};

// A value of the wrong type counts as not given, here and in Flag, so it overrides nothing.
std::optional<std::string> Text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<bool> Flag(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

PrefabNode::Vec ReadVec(const json& j, const char* key) {
    PrefabNode::Vec out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    out.given = true;
    const json& v = *it;
    if (!v.is_array() || v.size() < 2) return out;  // the node keeps all three
    // Elements are taken by position: [1, 2] sets x and y and keeps z, [1, "a", 3] keeps y, and a
    // fourth element is ignored.
    for (size_t i = 0; i < 3 && i < v.size(); ++i)
        if (v[i].is_number()) out.v[i] = v[i].get<float>();
    return out;
}

// Takes the node's JSON apart (its components are moved out).
PrefabNode Decode(json& j) {
    PrefabNode n;
    if (!j.is_object()) {
        // The bad node is kept as a marker and reported by Build, where the prefab's name is
        // known, so the rest of the tree still decodes.
        n.object = false;
        return n;
    }
    n.prefab = Text(j, "prefab");
    n.name = Text(j, "name");
    n.tag = Text(j, "tag");
    n.layer = Text(j, "layer");
    n.isStatic = Flag(j, "static");
    n.position = ReadVec(j, "position");
    if (auto it = j.find("rotation"); it != j.end() && it->is_number())
        n.rotation = it->get<float>();
    n.scale = ReadVec(j, "scale");
    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
        n.components.reserve(it->size());
        // Moving avoids copying whole component objects. The JSON is hollow afterwards, which
        // suits the callers here, as they drop it after decoding.
        for (json& c : *it) n.components.push_back(std::move(c));
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array()) {
        n.children.reserve(it->size());
        for (json& c : *it) n.children.push_back(Decode(c));
    }
    n.active = Flag(j, "active");
    return n;
}

#ifdef CT_HAVE_SIMDJSON
// The same node straight from simdjson's document, without a JSON tree of the node fields in
// between. A key given twice counts with its last value, as in nlohmann's reader.
namespace sj = simdjson::dom;

std::optional<std::string> Text(sj::element v) {
    if (!v.is_string()) return std::nullopt;
    // The text is copied because simdjson's strings live in the parser's memory, which ends with
    // Impl::Parse while the node lives on.
    return std::string(std::string_view(v));
}

std::optional<bool> Flag(sj::element v) {
    if (!v.is_bool()) return std::nullopt;
    return bool(v);
}

// simdjson keeps whole numbers and doubles apart, so a coordinate written as 5 and one written as
// 5.0 arrive as different types and each has to be asked for.
std::optional<float> Number(sj::element v) {
    if (v.is_int64()) return static_cast<float>(int64_t(v));
    if (v.is_uint64()) return static_cast<float>(uint64_t(v));
    if (v.is_double()) return static_cast<float>(double(v));
    return std::nullopt;
}

PrefabNode::Vec ReadVec(sj::element v) {
    PrefabNode::Vec out;
    out.given = true;
    if (!v.is_array()) return out;
    sj::array a(v);
    if (a.size() < 2) return out;
    size_t i = 0;
    for (sj::element x : a) {
        if (i == 3) break;
        // The index moves on even when the element is no number, so the later ones keep their
        // places: ["a", 2] sets y, not x.
        out.v[i++] = Number(x);
    }
    return out;
}

PrefabNode Decode(sj::element j) {
    PrefabNode n;
    if (!j.is_object()) {
        n.object = false;
        return n;
    }
    // One pass over the keys instead of a search for each field. Unknown keys are passed over.
    for (auto [key, v] : sj::object(j)) {
        if (key == "prefab") {
            n.prefab = Text(v);
        } else if (key == "name") {
            n.name = Text(v);
        } else if (key == "tag") {
            n.tag = Text(v);
        } else if (key == "layer") {
            n.layer = Text(v);
        } else if (key == "static") {
            n.isStatic = Flag(v);
        } else if (key == "active") {
            n.active = Flag(v);
        } else if (key == "position") {
            n.position = ReadVec(v);
        } else if (key == "scale") {
            n.scale = ReadVec(v);
        } else if (key == "rotation") {
            n.rotation = Number(v);
        } else if (key == "components") {
            // Cleared first so that a repeated key replaces the earlier list instead of adding to
            // it, even when the later value is not an array.
            n.components.clear();
            if (!v.is_array()) continue;
            sj::array a(v);
            n.components.reserve(a.size());
            // Components are loaded from nlohmann JSON, so each is copied out of the simdjson
            // document, which does not outlive the parse.
            for (sj::element c : a) n.components.push_back(Json::Copy(c));
        } else if (key == "children") {
            n.children.clear();
            if (!v.is_array()) continue;
            sj::array a(v);
            n.children.reserve(a.size());
            for (sj::element c : a) n.children.push_back(Decode(c));
        }
    }
    return n;
}
#endif

Vec3 Apply(const PrefabNode::Vec& v, Vec3 own) {
    return {v.v[0].value_or(own.x), v.v[1].value_or(own.y), v.v[2].value_or(own.z)};
}

// Sets what the prefab gives and leaves the rest. "active" is not handled here because Build must
// apply it after the components and children.
void ApplyNodeFields(Node* n, const PrefabNode& p) {
    if (p.name) n->name = *p.name;
    if (p.tag) n->tag = *p.tag;
    if (p.layer) n->layer = *p.layer;
    if (p.isStatic) n->isStatic = *p.isStatic;
    if (p.position.given) n->localPosition = Apply(p.position, n->localPosition);
    if (p.rotation) n->localRotation = *p.rotation;
    if (p.scale.given) n->localScale = Apply(p.scale, n->localScale);
}

}  // namespace

struct PrefabLibrary::Impl {
    // A prefab of a folder is read and parsed on its first use: a start builds only a few
    // of them, and a level only those it shows.
    struct Entry {
        // An entry is in one of three states: parsed is set when it is ready, path is set while it
        // is unread, and both are empty after a failed read, which is not tried again.
        std::shared_ptr<const PrefabNode> parsed;
        std::string path;  // while not yet read
    };
    std::map<std::string, Entry> prefabs;
    std::map<std::string, std::string> aliases;  // bare file name -> full name

    static std::shared_ptr<const PrefabNode> Parse(const std::string& name,
                                                   const std::string& text) {
#ifdef CT_HAVE_SIMDJSON
        simdjson::dom::parser parser;
        simdjson::dom::element doc;
        // When simdjson is built in but cannot deliver an object, the text goes on to the reader
        // below, so a text is refused, with its log line, in one place.
        if (Json::ReadSimd(parser, text, doc) && doc.is_object())
            return std::make_shared<const PrefabNode>(Decode(doc));
#endif
        json j = Json::ParseOrDiscarded(text);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("prefab " + name + ": not a JSON object");
            return nullptr;
        }
        return std::make_shared<const PrefabNode>(Decode(j));
    }
    std::shared_ptr<const PrefabNode> Get(const std::string& name, Entry& e) {
        if (!e.parsed && !e.path.empty()) {
            // The path is taken out of the entry before reading, so a file that is missing or
            // malformed is logged once and not on each later lookup. The clear() is needed because
            // a moved-from string may still hold text.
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

// Holds the state of one build. depth is the nesting at this moment, not a count of nodes, and
// without a library nested prefabs are not found.
struct PrefabBuilder {
    World& world;
    const PrefabLibrary* lib;
    int depth = 0;

    Node* Build(const PrefabNode& p, Node* parent, const std::string& where);
    std::shared_ptr<const PrefabNode> Find(const std::string& name) const {
        if (!lib) return nullptr;
        auto& im = *lib->impl_;
        // The full name wins over an alias. If "ui/Button" is the one file called Button, "Button"
        // leads to it through the aliases. The lookup may read and parse the file, which is
        // possible in a const method because the data sits behind the impl_ pointer.
        auto it = im.prefabs.find(name);
        if (it == im.prefabs.end()) {
            if (auto a = im.aliases.find(name); a != im.aliases.end())
                it = im.prefabs.find(a->second);
        }
        return it == im.prefabs.end() ? nullptr : im.Get(it->first, it->second);
    }
};

// Builds one node and everything below it. The order matters: the nested prefab first, then this
// node's fields over it, then its components, children and active state. Returns nullptr when the
// node is not an object or lies too deep; an unknown component is logged and left out.
Node* PrefabBuilder::Build(const PrefabNode& p, Node* parent, const std::string& where) {
    if (!p.object) {
        Log::Error("prefab " + where + ": a node must be an object");
        return nullptr;
    }
    // Children and nested prefabs both add a level, so 64 levels pass and the 65th is refused.
    // Each way out lowers the count again, or the siblings built afterwards would start too deep.
    if (++depth > 64) {
        Log::Error("prefab " + where + ": nested too deeply (a prefab that contains itself?)");
        --depth;
        return nullptr;
    }
    Node* n = nullptr;
    if (p.prefab) {
        // Nested instance: the other prefab's tree, then this node's overrides.
        if (auto other = Find(*p.prefab))
            n = Build(*other, parent, *p.prefab);
        else
            Log::Error("prefab " + where + ": nested prefab not found: " + *p.prefab);
    }
    // Also reached when the nested prefab was not found or was refused: a plain node takes its
    // place, so this node's own components and children are still built.
    if (!n) n = world.CreateNode("", parent);
    ApplyNodeFields(n, p);

    for (const json& cj : p.components) {
        std::string type = cj.is_object() ? cj.value("type", std::string()) : std::string();
        auto comp = world.components().Create(type);
        if (!comp) {
            Log::Error("prefab " + where + ": unknown component \"" + type + "\" on " + n->name);
            continue;
        }
        // The component is attached before it loads, so during Load its node already has its name,
        // transform and earlier components, but not yet the children listed here.
        n->AddComponentShared(comp);
        comp->Load(cj);
    }
    for (const PrefabNode& ch : p.children) Build(ch, n, where);
    // "active" last, so a prefab saved inactive builds whole and then switches off.
    if (p.active) n->SetActive(*p.active);
    --depth;
    return n;
}

PrefabLibrary::PrefabLibrary() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
PrefabLibrary::~PrefabLibrary() = default;

// A malformed text leaves an earlier prefab of that name in place. The new entry has no path, so
// it replaces a listed file that was not read yet, and that file is then not opened for it.
bool PrefabLibrary::Register(const std::string& name, const std::string& text) {
    auto parsed = Impl::Parse(name, text);
    if (!parsed) return false;
    impl_->prefabs[name] = {std::move(parsed), {}};
    return true;
}

// Lists the .json files below the folder and returns how many it found. None is opened here, so a
// malformed one shows at its first use.
int PrefabLibrary::LoadFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int count = 0;
    std::map<std::string, int> bareCount;
    std::map<std::string, std::string> bareName;
    const fs::path root(dir);
    // With the error code the directory walk does not throw: a folder that does not exist gives 0,
    // and an error on the way ends the walk with the files found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The entries are spelled below the folder as given, so the name is a matter of
        // spelling; resolving links for it (fs::relative) cost a start more than reading.
        std::string rel = it->path().lexically_relative(root).replace_extension().generic_string();
        // For the folder "content" the file "content/ui/Button.json" gets the name "ui/Button",
        // with forward slashes on every platform. An entry already held under that name is
        // replaced.
        impl_->prefabs[rel] = {nullptr, it->path().string()};
        ++count;
        std::string bare = it->path().stem().string();
        bareCount[bare]++;
        bareName[bare] = rel;
    }
    // A bare name becomes an alias when a single file of this folder has it and no prefab is
    // called exactly that. With "ui/Button" and "world/Button" the count is 2, so "Button" alone
    // leads to neither.
    for (auto& [bare, n] : bareCount)
        if (n == 1 && !impl_->prefabs.count(bare)) impl_->aliases[bare] = bareName[bare];
    return count;
}

// Tells that the name is known, not that its file can be read or parsed.
bool PrefabLibrary::Has(const std::string& name) const {
    return impl_->prefabs.count(name) || impl_->aliases.count(name);
}

// Full names in sorted order, without the aliases.
std::vector<std::string> PrefabLibrary::Names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : impl_->prefabs) out.push_back(k);
    return out;
}

Node* PrefabLibrary::Instantiate(World& world, const std::string& name, Node* parent) const {
    PrefabBuilder b{world, this};
    std::shared_ptr<const PrefabNode> keep = b.Find(name);  // held: a hook may re-register it
    if (!keep) {
        WorldScope scope(world);
        Log::Error("prefab not found: " + name);
        return nullptr;
    }
    WorldScope scope(world);
    // Paired with EndDeferAwake below. There is no return between the two, and the end is called
    // even when Build gave nullptr.
    world.BeginDeferAwake();
    Node* n = b.Build(*keep, parent, name);
    // An unnamed root takes the last piece of the prefab's name: "ui/Button" gives "Button".
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is used.
    if (n && n->name.empty()) n->name = name.substr(name.rfind('/') + 1);
    world.EndDeferAwake(n);
    return n;
}

// Decodes its text at each call and keeps nothing. With no library behind it, a "prefab" key
// inside is logged as not found and a plain node is built there.
Node* InstantiateJson(World& world, const std::string& text, Node* parent) {
    json j = Json::ParseOrDiscarded(text);
    if (j.is_discarded()) {
        Log::Error("prefab: not valid JSON");
        return nullptr;
    }
    // Valid JSON that is not an object passes the check above and is reported by Build, which then
    // returns nullptr.
    const PrefabNode p = Decode(j);
    WorldScope scope(world);
    world.BeginDeferAwake();
    PrefabBuilder b{world, nullptr};
    Node* n = b.Build(p, parent, "(inline)");
    world.EndDeferAwake(n);
    return n;
}

}  // namespace eng
