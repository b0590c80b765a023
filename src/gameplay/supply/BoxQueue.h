#pragma once
// The row of closed boxes that wait beside the play field. Each box sits in a
// holder (BoxQueueSlot); a holder's place in `slots` is its queue position,
// front first. Position i lies on guide i (the children of `guidesHat`, in
// child order); beyond the last guide the row goes on in the step between the
// last two guides, with the last guide's rotation and scale.

#include <vector>

#include "base/util/Prs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "gameplay/supply/BoxQueueSlot.h"
#include "meta/orders/PuzzleDefinition.h"

class Box;
class IngamePanel;

class BoxQueue : public engine::Component {
  public:
    static constexpr const char* kSlotName = "BoxQueueSLot";
    // Where a parked queue waits, out of every camera's sight.
    static constexpr engine::Vector3 kParkedPosition{-500.0f, 0.0f, 0.0f};
    static constexpr float kOnOffSeconds = 0.3f;

    BoxQueue() = default;
    BoxQueue(const BoxQueue&) = default;

    // A box for each puzzle in order, from the box database, with its part,
    // appended and laid out.
    void Add(const std::vector<PuzzleDefinition>& puzzles);
    // Appends a holder named "BoxQueueSLot" holding the box. With
    // keepTransform the holder starts where the box is (world position and
    // rotation, the box's world scale as its local scale), else on the pose of
    // its queue position.
    BoxQueueSlot* AddBox(Box* box, bool keepTransform);

    int Count() const { return static_cast<int>(slots.size()); }
    int FirstFreeIndex() const { return Count(); }
    bool IsSlotFree(int index) const { return index >= Count(); }

    // The front box, or null; the queue keeps it.
    Box* PeekNextBox() const;
    // The front box, or null on an empty queue. Its holder leaves the queue
    // and is destroyed at the end of the frame: take the box out of it before.
    Box* GetNextBox();
    // The front holder rests exactly on the pose of position 0.
    bool HasBoxInFirstSlot() const;
    // No holder holds a box (true without holders).
    bool IsEmpty() const;

    // Every holder at once on the pose of its queue position.
    void SetQueuePositions();
    // Every holder moves to the pose of its queue position: one sequence.
    engine::Sequence TweenContent();

    // The local pose of queue position `position` under the queue.
    Tavrel::Base::Prs GetSlotPrs(int position) const;
    // The pose position of `index` taken through the queue's world-to-local
    // transformation; the pack compares it with world positions as its
    // hand-over threshold.
    engine::Vector3 GetSlotWorldPosition(int index) const;

    // On: active at `stdPosition`. Off: parked at kParkedPosition, still active.
    void SetOn();
    void SetOff();
    // In from z = offZ to stdPosition.z.
    engine::Tween TweenOn();
    // Out to z = offZ, then parked.
    engine::Tween TweenOff();
    bool IsOn() const;

    // Authored.
    engine::Ref<engine::Transform> guidesHat;
    float offZ = 15.0f;
    float boxTweenDuration = 0.2f;
    engine::Ease boxTweenEase = engine::Ease::OutSine;
    // Gathered when the queue is created.
    engine::Vector3 stdPosition{0.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::Transform>> guides;
    // Front first.
    std::vector<engine::Ref<BoxQueueSlot>> slots;
    engine::Ref<IngamePanel> ingamePanel;

  protected:
    void Awake() override;

  private:
    void KillOnOffMoves();
};
