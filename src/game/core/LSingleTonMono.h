// Base of every scene manager: Instance() finds the one object of T in the current World's
// scene, or creates a node named after T with a new T on it. Each World has its own instance.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace ct {

std::string DemangledTypeName(const char* mangled);

template <class T>
class LSingleTonMono : public eng::Behaviour {
  public:
    static T* Instance() {
        eng::World* w = eng::World::Current();
        if (!w) return nullptr;
        return Instance(*w);
    }
    static T* Instance(eng::World& w) {
        auto& slot = w.Service<Slot>();
        if (T* t = slot.instance.get()) return t;
        if (T* found = w.root()->GetComponentInChildren<T>()) {
            slot.instance = found;
            return found;
        }
        eng::Node* n = w.CreateNode(DemangledTypeName(typeid(T).name()));
        T* t = n->AddComponent<T>();
        slot.instance = t;
        return t;
    }
    // The instance if there is one, without creating it.
    static T* Existing(eng::World& w) {
        auto* slot = w.FindService<Slot>();
        return slot ? slot->instance.get() : nullptr;
    }

    void InitSingleTon() { world().template Service<Slot>().instance = static_cast<T*>(this); }
    virtual void Init() { InitSingleTon(); }

  private:
    struct Slot {
        eng::Ref<T> instance;
    };
};

}  // namespace ct
