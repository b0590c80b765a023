#pragma once
// Ref<T>: the only way to keep an object or component beyond one call. A
// generation-checked handle; reads as null once its target is destroyed.
// While Instantiate copies a tree, copying a Ref remaps targets inside the
// copied tree to their copies.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Entity.h"

namespace engine {

namespace detail {
Entity* ResolveEntity(EntityKey key);
// Returns the key a copied Ref should hold (remapped during Instantiate).
EntityKey RemapKey(EntityKey key);
extern bool g_remapActive;
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr) key_ = static_cast<const Entity*>(target)->Key();
    }
    Ref(const Ref& other) : key_(CopyKey(other.key_)) {}
    Ref& operator=(const Ref& other) = default;
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : key_(CopyKey(other.Key())) {}

    // Null when never set or when the target has been destroyed.
    T* Get() const {
        if (key_.IsNone()) return nullptr;
        return static_cast<T*>(detail::ResolveEntity(key_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return !key_.IsNone(); }
    void Reset() { key_ = EntityKey{}; }

    EntityKey Key() const { return key_; }
    // Same target (both null counts as the same).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static EntityKey CopyKey(EntityKey key) {
        return detail::g_remapActive ? detail::RemapKey(key) : key;
    }
    EntityKey key_;
};

// Checked down-cast of a handle: null when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>{}(r.Key().Packed());
    }
};
