// Prefabs: JSON node trees with components and their fields, registered by name and
// instantiated into a World. Behaviours are made from the World's ComponentRegistry by class
// name; the whole tree is built and its fields loaded before any Awake runs.
//
// Format of one node:
//   { "name": "Griddle", "active": true, "tag": "", "layer": "Station",
//     "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//     "static": true,   // optional: nothing drawn under it moves or changes in play
//     "components": [ { "type": "SpriteRenderer", "sprite": "luzao_1", ... } ],
//     "children": [ ...nodes... ],
//     "prefab": "OtherPrefab" }   // optional: this node is an instance of another prefab,
//                                 // with name/active/transform overridden by the fields here
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;
class World;

class PrefabLibrary {
  public:
    PrefabLibrary();
    ~PrefabLibrary();

    // Registers (or replaces) a prefab from JSON text. False with a log line when malformed.
    bool Register(const std::string& name, const std::string& jsonText);
    // Registers every *.json below a folder; the name is the path relative to the folder
    // without the extension ("screens/UIMain"), and also the bare file name when unique. Each
    // file is read and parsed when it is first instantiated (a malformed one is logged then).
    int LoadFolder(const std::string& dir);
    bool Has(const std::string& name) const;
    std::vector<std::string> Names() const;

    // nullptr with a log line when the prefab is unknown.
    Node* Instantiate(World& world, const std::string& name, Node* parent = nullptr) const;

    // For a program on its way out: the parsed prefabs (content only, nothing to save or
    // close) are left to the system instead of being freed one by one, and the library is
    // empty afterwards. A build under a leak checker frees them as usual.
    void LeaveAtExit();

  private:
    friend struct PrefabBuilder;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Builds a node tree from JSON text directly (tests, tools).
Node* InstantiateJson(World& world, const std::string& jsonText, Node* parent = nullptr);

}  // namespace eng
