// A scene object: name, active flag, transform, children and components. Nodes are owned by
// their parent (the World owns the root); hold them through Ref<Node> across frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Transform.h"

namespace eng {

class World;

class Node : public std::enable_shared_from_this<Node> {
  public:
    Node(World& world, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    std::string layer = "Default";  // named layer for point queries
    // What this node and everything under it draw never moves or changes while a level is
    // played (floors, walls, counters): the front end may keep those pixels between frames.
    bool isStatic = false;

    World& world() const { return *world_; }
    bool IsDestroyed() const { return destroyed_; }
    bool IsDestroyPending() const { return destroyPending_; }
    std::shared_ptr<Node> SharedSelf() { return shared_from_this(); }

    // ---- hierarchy
    Node* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Node* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    // Moves this node under another (nullptr: the World's root). With worldPositionStays the
    // world position, rotation and scale are kept.
    void SetParent(Node* parent, bool worldPositionStays = true);
    // A direct path of child names: "Panel/Button/Text". Empty path finds this node.
    Node* Find(std::string_view path) const;
    // The first descendant (depth first) with this name.
    Node* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node* ancestor) const;
    // Names from the World's root down, joined by '/'.
    std::string Path() const;

    // ---- active state
    bool activeSelf() const { return active_; }
    // Kept up to date on every SetActive and reparenting, so asking costs nothing.
    bool activeInHierarchy() const { return hierarchyActive_; }
    void SetActive(bool active);

    // ---- transform (local fields; world values computed through the parents)
    Vec3 localPosition;
    float localRotation = 0;  // degrees about z
    Vec3 localScale = Vec3::One();

    Affine2 LocalMatrix() const {
        return Affine2::FromTRS(localPosition, localRotation, localScale);
    }
    Affine2 WorldMatrix() const;
    Vec3 position() const;
    void SetPosition(Vec3 worldPos);
    float rotation() const;
    void SetRotation(float worldDeg);
    Vec3 lossyScale() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // ---- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds an already-made component (prefab loading); Awake follows unless deferred.
    Component* AddComponentShared(std::shared_ptr<Component> c) { return Attach(std::move(c)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    Component* Attach(std::shared_ptr<Component> c);
    void RemoveChild(Node* child);
    void UpdateEnableState(bool parentActive);
    void RefreshHierarchyActive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    World* world_;
    Node* parent_ = nullptr;  // the parent owns this node, so it outlives it
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool hierarchyActive_ = true;  // active_ here and on every ancestor
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

inline bool Behaviour::ActiveAndEnabled() const {
    return node_ && !destroyed_ && enabled_ && node_->activeInHierarchy();
}

}  // namespace eng
