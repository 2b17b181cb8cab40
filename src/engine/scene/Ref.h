// A weak reference to a node or component: reads as null once the object is destroyed.
// Keep these across frames, never raw pointers. The game runs on one thread, so a reference
// that has not expired can hand out its pointer without taking a share of the object: reading it
// is a load, not the two atomic updates of locking the weak pointer (a level reads thousands a
// frame).
#pragma once

#include <memory>

namespace eng {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) { Set(obj); }
    Ref& operator=(T* obj) {
        Set(obj);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    T* get() const {
        if (!raw_ || p_.expired() || raw_->IsDestroyed()) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        p_.reset();
        raw_ = nullptr;
    }

  private:
    void Set(T* obj) {
        if (!obj) {
            reset();
            return;
        }
        p_ = std::static_pointer_cast<T>(obj->SharedSelf());
        raw_ = obj;
    }
    std::weak_ptr<T> p_;
    T* raw_ = nullptr;  // valid only while p_ has not expired
};

}  // namespace eng
