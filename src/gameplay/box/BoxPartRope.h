#pragma once
// A rope: a simulated cord tied around the box with a knot. A glue part that
// glues in all directions: every side its collider touches is glued whatever
// the orientation, and a rip strip it touches is held. A rope is never
// refused: a tap unties it, its two ends spring up and apart, and it
// retracts until it is short, then disappears. A rope already untied takes
// no second tap.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rope/Rope.h"
#include "engine/routine/Routine.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/startup/AudioSfx.h"

class BoxPartRope : public BoxPart {
  public:
    static constexpr float kShortLength = 2.0f;
    static constexpr float kRetractSpeed = 2.7f;  // units per second

    BoxPartRope() = default;
    BoxPartRope(const BoxPartRope&) = default;

    void SetMaterials(ItemGroupDefinition& /*group*/) override {}
    void SetInteractable(bool interactable) override;
    bool CanFold() override { return true; }
    // Unties a tied rope (true); an untied one does nothing (false).
    bool OnTap(const engine::Vector3& worldPosition, engine::Collider* tapCollider) override;
    void DoHoldMove(float /*power*/) override {}
    void OnGettingCovered(BoxSideBase* /*otherSide*/) override {}
    engine::Routine FoldCo();

    engine::Ref<engine::Transform> knot;        // authored: hidden when untied
    engine::Ref<engine::BoxCollider> collider;  // authored: the contact slab around the box
    std::shared_ptr<AudioSfx> sfx;              // authored: the untie sound
    engine::Ref<engine::Rope> rope;
    engine::Ref<engine::RopeExtrudedRenderer> ropeRenderer;
    float ropeThicknessStd = 1.0f;

  protected:
    void Awake() override;
    void Update() override;
};
