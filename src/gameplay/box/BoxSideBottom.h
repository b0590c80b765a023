#pragma once
// A bottom: a root of the box tree. It is never tapped (it gets no
// selectable); the box counts as solved when no bottom has an unfolded flap.

#include "gameplay/box/BoxSideBase.h"

class BoxSideBottom : public BoxSideBase {
  public:
    BoxSideBottom() = default;
    BoxSideBottom(const BoxSideBottom&) = default;

    // Only the tap hints: no selectable, no touch collider.
    void SetInteractable(bool interactable) override { BoxPart::SetInteractable(interactable); }
    bool OnTap(const engine::Vector3& /*worldPosition*/,
               engine::Collider* /*tapCollider*/) override {
        return false;
    }
    void OnFingerDown() override {}
    void DoHoldMove(float /*power*/) override {}
    void OnGettingCovered(BoxSideBase* /*otherSide*/) override {}
};
