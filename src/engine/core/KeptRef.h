#pragma once
// A Ref kept in a static for the life of the process: it also remembers the
// World it was taken in, so after that World is gone it reads as null instead
// of resolving its slot in the next World.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class KeptRef {
  public:
    KeptRef() = default;

    // Null when never set, when the target was destroyed or when its World is
    // not the current one.
    T* Get() const {
        const World* world = World::TryCurrent();
        if (world == nullptr || world->serial() != serial_)
            return nullptr;
        return ref_.Get();
    }
    void Set(T* target) {
        const World* world = World::TryCurrent();
        serial_ = world != nullptr && target != nullptr ? world->serial() : 0;
        ref_ = Ref<T>(target);
    }
    void Reset() { Set(nullptr); }

  private:
    Ref<T> ref_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
