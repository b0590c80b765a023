#pragma once
// The pack that brings ordered boxes: a crate in its container slot and the
// places of the boxes. While the pack drives past the queue, each box hops
// from its place into the first free queue position, front places first.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/supply/BoxPackSlot.h"
#include "gameplay/supply/Container.h"

class BoxQueue;
class OrderData;

class BoxPack : public engine::Component {
  public:
    // Seconds of a box's hop into the queue (up, then down as long again).
    static constexpr float kHandOverSeconds = 0.4f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopHeight = 1.0f;
    // Each box's drop-off sound plays this many semitones above the one before.
    static constexpr int kSemitonesPerBox = 2;

    BoxPack() = default;
    BoxPack(const BoxPack&) = default;

    // The crate made for this pack, or null.
    Container* GetContainer() const { return container.Get(); }

    // Replaces whatever sits in the container slot with a copy of `fab`,
    // coloured for the order's room group. A null fab leaves the pack bare.
    void CreateContainer(const Container* fab, const OrderData* order);
    // A box in each place for the save's backlog, in order (as many as both
    // have), then the crate opens.
    void Open();
    void LandContainer();
    // One step of the drive: the front place that still holds a box hands it
    // to the queue once it has passed the queue's first free position.
    void OnMoveUpdate(BoxQueue& boxQueue);
    // Every box still in a place goes to the queue now (the drive has ended).
    void HandOverRemaining(BoxQueue& boxQueue);
    // Some place still holds a box that is on its way to the queue.
    bool IsHandingOver() const { return FirstFilledPlace() >= 0; }

    // Authored.
    engine::Ref<engine::Transform> containerSlot;
    std::vector<engine::Ref<BoxPackSlot>> boxSlots;
    std::shared_ptr<AudioSfx> boxDropOffSfx;
    // Made by CreateContainer.
    engine::Ref<Container> container;

  private:
    // The first place that holds a box, or -1.
    int FirstFilledPlace() const;
    void HandOver(int place, BoxQueue& boxQueue);
};
