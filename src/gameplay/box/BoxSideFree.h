#pragma once
// A loose side: a side without a hinge (a lid on top, an insert). A tap flings
// it off the box when nothing holds or glues it; otherwise the box tilts. It
// is no member of the flap tree: it never registers with a parent, and one
// frame after creation it moves directly under the box's object. Its flight
// starts no fold: it counts for neither the level's progress nor the tapes
// and peanuts.

#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/routine/Routine.h"
#include "gameplay/box/BoxSideBase.h"

class BoxSideFree : public BoxSideBase {
  public:
    static constexpr float kFlingSpeed = 15.0f;
    static constexpr float kFlightDrag = 7.0f;

    BoxSideFree() = default;
    BoxSideFree(const BoxSideFree&) = default;

    void SetMaterials(ItemGroupDefinition& group) override;
    void SetInteractable(bool interactable) override;
    bool OnTap(const engine::Vector3& tapPosition, engine::Collider* tapCollider) override;
    void DoHoldMove(float /*power*/) override {}
    void OnGettingCovered(BoxSideBase* /*otherSide*/) override {}
    // True when the side flies off.
    bool TryFold(const engine::Vector3& tapPosition);

    engine::Ref<engine::MeshCollider> touchCollider;

  protected:
    void Start() override;

  private:
    engine::Routine SetupCo();
};
