#pragma once
// The active virtual cameras of a World in activation order, and which of
// them is live.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class VirtualCamera;

class VirtualCameraRegistry : public WorldSystem {
  public:
    explicit VirtualCameraRegistry(World& /*world*/) {}

    // Called by the cameras when enabled and disabled.
    void Add(VirtualCamera& camera);
    void Remove(const VirtualCamera& camera);

    bool Contains(const VirtualCamera& camera) const;
    // The active camera of highest priority; among equals the one activated
    // last. Null when none is active.
    VirtualCamera* Live() const;
    // Active cameras, oldest activation first.
    std::vector<VirtualCamera*> ActiveCameras() const;

  private:
    struct Entry {
        Ref<VirtualCamera> camera;
        std::uint64_t order = 0;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace engine
