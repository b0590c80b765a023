#pragma once
// A trail of positions kept in a fixed ring: the newest points overwrite the
// oldest once the ring is full. Each point knows the path length from the
// first point recorded since the last Reset, so a point some distance back
// along the trail is found by walking back from the newest one.

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace Tavrel::Base {

class Follow : public engine::Component {
  public:
    struct FollowPoint {
        engine::Vector3 Position = engine::kVector3Zero;
        float DistanceFromStart = 0.0f;  // path length from the first recorded point
    };

    static constexpr int kCapacity = 1000;

    Follow() = default;
    Follow(const Follow&) = default;

    // How many points the ring holds before it overwrites the oldest.
    int Capacity() const { return kCapacity; }

    // Empties the trail; the next point starts it again at distance 0.
    void Reset();
    // Appends a point after the newest one, overwriting the oldest when full.
    void AddPosition(const engine::Vector3& position);
    // Path length from the oldest recorded point to the newest; 0 when empty.
    float GetLength() const;
    // The point lying `distance` back along the trail from the newest point:
    // the newest point for a distance of 0 or less, the oldest point kept for
    // a distance beyond the trail. A trail of one point gives that point and
    // an empty trail the origin.
    engine::Vector3 GetPositionFromEnd(float distance) const;

  private:
    int OldestSlot() const;

    std::array<FollowPoint, kCapacity> ringPoints_{};
    int index_ = -1;       // slot of the newest point; -1 when empty
    bool filled_ = false;  // the ring has wrapped round at least once
};

}  // namespace Tavrel::Base
