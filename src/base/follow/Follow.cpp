#include "base/follow/Follow.h"

#include <algorithm>
#include <cstddef>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace Tavrel::Base {

namespace {
std::size_t Slot(int i) {
    return static_cast<std::size_t>(i);
}
}  // namespace

void Follow::Reset() {
    // Stale points stay in the ring; the index and the wrap flag alone say what is valid.
    index_ = -1;
    filled_ = false;
}

void Follow::AddPosition(const engine::Vector3& position) {
    const bool empty = index_ < 0;
    const float step =
        empty ? 0.0f : engine::Distance(ringPoints_[Slot(index_)].Position, position);
    const float before = empty ? 0.0f : ringPoints_[Slot(index_)].DistanceFromStart;
    const int next = (index_ + 1) % kCapacity;
    if (next < index_)
        filled_ = true;
    ringPoints_[Slot(next)] = FollowPoint{position, step + before};
    index_ = next;
}

float Follow::GetLength() const {
    return index_ < 0 ? 0.0f : ringPoints_[Slot(index_)].DistanceFromStart;
}

int Follow::OldestSlot() const {
    return filled_ ? (index_ + 1) % kCapacity : 0;
}

engine::Vector3 Follow::GetPositionFromEnd(float distance) const {
    if (index_ < 0)
        return engine::kVector3Zero;
    const float target = std::max(GetLength() - distance, 0.0f);
    const int oldest = OldestSlot();
    // At or ahead of the newest point there is no newer one to move towards:
    // the slot after it holds the oldest point or a stale one.
    if (target >= GetLength())
        return ringPoints_[Slot(index_)].Position;

    int current = index_;
    while (current != oldest && target < ringPoints_[Slot(current)].DistanceFromStart)
        current = current == 0 ? kCapacity - 1 : current - 1;

    const FollowPoint& older = ringPoints_[Slot(current)];
    const FollowPoint& newer = ringPoints_[Slot((current + 1) % kCapacity)];
    // Clamped, so a distance beyond the trail gives the oldest point; 0 on a
    // segment of no length.
    const float t = engine::InverseLerp(older.DistanceFromStart, newer.DistanceFromStart, target);
    return engine::Lerp(older.Position, newer.Position, t);
}

}  // namespace Tavrel::Base
