// A weak reference to a node or component: reads as null once the object is destroyed.
// Keep these across frames, never raw pointers.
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
        p_.reset();
        return *this;
    }

    T* get() const {
        auto s = p_.lock();
        if (!s || s->IsDestroyed()) return nullptr;
        return s.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { p_.reset(); }

  private:
    void Set(T* obj) {
        if (!obj) {
            p_.reset();
            return;
        }
        p_ = std::static_pointer_cast<T>(obj->SharedSelf());
    }
    std::weak_ptr<T> p_;
};

}  // namespace eng
