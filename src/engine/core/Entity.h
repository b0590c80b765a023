#pragma once
// Base of everything a Ref can point at (objects and components). The World
// hands out a slot and a generation; a destroyed entity's slot bumps its
// generation, so stale handles read as null.

#include <cstdint>

namespace engine {

class World;

struct EntityKey {
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;
    std::uint32_t slot = kNoSlot;
    std::uint32_t generation = 0;

    bool IsNone() const { return slot == kNoSlot; }
    std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | slot; }
    friend bool operator==(const EntityKey&, const EntityKey&) = default;
};

class Entity {
public:
    Entity() = default;
    // A copy is a new entity: it gets its own slot when the World adopts it.
    Entity(const Entity&) {}
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity() = default;

    EntityKey Key() const { return key_; }
    // Marked for destruction at the end of this frame; still usable until then.
    bool IsDestroying() const { return destroying_; }

private:
    friend class World;
    friend class Object;
    EntityKey key_;
    bool destroying_ = false;
};

}  // namespace engine
