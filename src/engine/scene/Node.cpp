/*
 * Maintains the node tree, its cached active state and the conversion between local and world
 * transforms. A change of parent or active flag first refreshes hierarchyActive_ down the subtree,
 * then UpdateEnableState walks the same subtree to deliver the component hooks, so a hook already
 * sees the new state throughout. World values are computed on demand by walking up the parents.
 * Those walks stop below the root, whose own transform does not count for its descendants.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {

Node::Node(World& world, std::string n) : name(std::move(n)), world_(&world) {}
Node::~Node() = default;

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (!parent) parent = world_->root();
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // upward walks endless.
    if (parent == parent_ || parent == this || parent->IsChildOf(this)) return;
    Affine2 oldWorld = WorldMatrix();
    bool wasActive = activeInHierarchy();
    // The parent's list holds the owning pointer, so this reference keeps the node alive between
    // removal and insertion.
    std::shared_ptr<Node> self = shared_from_this();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    parent->children_.push_back(self);
    RefreshHierarchyActive();
    if (worldPositionStays) {
        // Taking the new parent's transform out of the old world matrix gives the local one: under
        // an unrotated, unscaled parent at x = 10, a node at world x = 13 gets local x = 3.
        Affine2 local = parent->WorldMatrix().Inverse() * oldWorld;
        localPosition = {local.tx, local.ty, local.z};
        localRotation = local.RotationDeg();
        Vec2 s = local.Scale();
        localScale = {s.x, s.y, localScale.z};
    }
    if (wasActive != activeInHierarchy()) UpdateEnableState(parent->activeInHierarchy());
}

void Node::RemoveChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::shared_ptr<Node>& c) { return c.get() == child; });
    if (it != children_.end()) children_.erase(it);
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "/A/B" find the same node as "A/B".
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDeep(std::string_view n) const {
    // Each child's subtree is searched before the next sibling, so a deep match under the first
    // child wins over a direct second child.
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name == n) return c.get();
        if (Node* d = c->FindDeep(n)) return d;
    }
    return nullptr;
}

int Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int cur = GetSiblingIndex();
    auto self = v[cur];
    v.erase(v.begin() + cur);
    // The index is clamped after the removal, so it names the final place: in A, B, C, moving A to
    // 1 gives B, A, C. A huge index means last.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, self);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

std::string Node::Path() const {
    // The root contributes an empty string, so its name is not part of the path.
    if (!parent_) return "";
    std::string up = parent_->Path();
    return up.empty() ? name : up + "/" + name;
}

void Node::RefreshHierarchyActive() {
    // Reads the parent's cached flag, so the refresh must run from the top down.
    bool now = active_ && (!parent_ || parent_->hierarchyActive_);
    if (now == hierarchyActive_) return;  // the subtree below depends only on this
    hierarchyActive_ = now;
    for (auto& ch : children_) ch->RefreshHierarchyActive();
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    RefreshHierarchyActive();
    UpdateEnableState(parentActive);
}

// Delivers OnEnable / OnDisable to every component below whose effective state changed.
void Node::UpdateEnableState(bool parentActive) {
    bool activeHere = parentActive && active_;
    for (size_t i = 0; i < components_.size(); ++i) {
        // The copied pointer keeps the component alive while its hooks run, and the index loop
        // tolerates hooks that add components to this node.
        auto c = components_[i];
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            if (activeHere) world_->Awaken(c);  // first activation: Awake, then OnEnable
            continue;
        }
        bool on = activeHere && c->enabledSelf();
        if (on && !c->enableNotified_) {
            world_->MarkEnabled(*c, true);
            c->OnEnable();
        } else if (!on && c->enableNotified_) {
            world_->MarkEnabled(*c, false);
            c->OnDisable();
            world_->NotifyComponentDisabled(*c);
        }
    }
    auto kids = children_;  // hooks may reparent
    for (auto& ch : kids) ch->UpdateEnableState(activeHere);
}

Affine2 Node::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    for (const Node* n = parent_; n && n->parent_; n = n->parent_) m = n->LocalMatrix() * m;
    return m;
}

Vec3 Node::position() const {
    Affine2 m = WorldMatrix();
    return {m.tx, m.ty, m.z};
}

void Node::SetPosition(Vec3 p) {
    // For the root and its direct children, local and world positions are the same.
    if (!parent_ || !parent_->parent_) {
        localPosition = p;
        return;
    }
    Affine2 inv = parent_->WorldMatrix().Inverse();
    Vec2 l = inv.Apply(p.xy());
    localPosition = {l.x, l.y, p.z + inv.z};
}

float Node::rotation() const {
    return WorldMatrix().RotationDeg();
}

void Node::SetRotation(float deg) {
    float parentRot = (parent_ && parent_->parent_) ? parent_->rotation() : 0.0f;
    // Under a parent turned 30 degrees, a world angle of 90 is stored as 60.
    localRotation = deg - parentRot;
}

Vec3 Node::lossyScale() const {
    // Multiplies the scales axis by axis and ignores rotation, so under rotated, unevenly scaled
    // parents it can differ from the scale in WorldMatrix().
    Vec3 s = localScale;
    for (const Node* n = parent_; n && n->parent_; n = n->parent_) {
        s.x *= n->localScale.x;
        s.y *= n->localScale.y;
        s.z *= n->localScale.z;
    }
    return s;
}

Component* Node::Attach(std::shared_ptr<Component> c) {
    // The back pointer is set before the World is told, since the component's node() and world()
    // read through it.
    c->node_ = this;
    Component* raw = c.get();
    components_.push_back(c);
    world_->OnComponentAdded(c);
    return raw;
}

}  // namespace eng
