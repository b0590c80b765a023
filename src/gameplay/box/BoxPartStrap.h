#pragma once
// A strap: a band around the box with a buckle, its opening. A glue part. A
// tap on the buckle cuts it when nothing lies on the band: it plays its cut,
// falls off the box with a random kick, and shrinks away soon after it first
// hits something. A tap anywhere else on it, or on the buckle while
// something lies on it, tilts the box.

#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/box/MultiCollider.h"
#include "gameplay/startup/AudioSfx.h"

class BoxPartStrap : public BoxPart {
  public:
    static constexpr std::size_t kOverlapBufferSize = 20;

    BoxPartStrap() = default;
    BoxPartStrap(const BoxPartStrap&) = default;

    // Straps keep their own look.
    void SetMaterials(ItemGroupDefinition& /*group*/) override {}
    void SetInteractable(bool interactable) override;
    bool CanFold() override;
    bool OnTap(const engine::Vector3& worldPosition, engine::Collider* tapCollider) override;
    void DoHoldMove(float /*power*/) override {}
    void OnGettingCovered(BoxSideBase* /*otherSide*/) override {}
    // The cut.
    void Fold();

    void GetHoldingParts(std::vector<BoxPart*>& holdingSides);
    int GetNrOfHoldingSides();
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }

    engine::Ref<engine::BoxCollider> opening;   // authored: the buckle
    engine::Ref<MultiCollider> boxColliders;    // authored: the band for contact queries
    engine::Ref<MultiCollider> touchColliders;  // authored: what takes taps
    engine::Ref<engine::FeedbackSequence> wrongFeedback;
    std::shared_ptr<AudioSfx> strapOpenSfx;  // authored: the cut sound
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Animator> animator;
    std::array<engine::Collider*, kOverlapBufferSize> overlapHits{};
    bool hasCollidedWithFloor = false;

  protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Routine ShrinkCo();
};
