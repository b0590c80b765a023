#pragma once
// A tape: a strip stuck across flaps. It glues what it lies on: while it lies
// on a flap that flap cannot fold. A tap peels it off with a bend when
// nothing lies on it and nothing glues it; otherwise the box tilts. A tape on
// one part only glues nothing, and gets out of the way (loses its colliders)
// when that part folds or a folding flap covers it.
//
// Which parts it lies on is taken before its first frame; every tape's box
// collider is on from creation, so that tapes crossing each other see each
// other whichever starts first.

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/routine/Routine.h"
#include "gameplay/box/BoxPart.h"

class BoxTape : public BoxPart {
  public:
    static constexpr float RipAngle = 88.0f;  // degrees of the peel bend
    static constexpr std::size_t kOverlapBufferSize = 10;
    static constexpr float kPeelSpeed = 1.875f;  // units of tape per second

    BoxTape() = default;
    BoxTape(const BoxTape&) = default;

    void SetMaterials(ItemGroupDefinition& group) override;
    void SetInteractable(bool interactable) override;
    // No holder and no glue part.
    bool CanFold() override;
    bool OnTap(const engine::Vector3& tapPosition, engine::Collider* tapCollider) override;
    void DoHoldMove(float /*power*/) override {}
    // A flap folding over the tape: it stops holding and being tapped.
    void OnGettingCovered(BoxSideBase* otherSide) override;
    // It lies on `otherPart` alone.
    bool OnlyGlues(const BoxPart& otherPart) const override;
    // Bound to the fold-started event: the one part it lies on opened.
    void OnOtherPartFolded(engine::Ref<BoxPart> other);

    void GetHoldingParts(std::vector<BoxPart*>& holdingSides);
    int GetNrOfHoldingSides();
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    void GetGlueParts(std::vector<BoxPart*>& glueSides);
    int GetNrOfGlueParts();
    bool HasGlueParts() { return GetNrOfGlueParts() > 0; }

    engine::Ref<engine::FeedbackSequence> wrongFeedback;
    engine::Ref<engine::BoxCollider> collider;        // the body for contact queries
    engine::Ref<engine::MeshCollider> touchCollider;  // the tap target
    std::array<engine::Collider*, kOverlapBufferSize> overlapHits{};
    std::vector<engine::Ref<BoxPart>> gluedParts;  // the parts it lies on, each once

  protected:
    void Awake() override;
    void Start() override;

  private:
    void FindGluedParts();
    void SwitchCollidersOff();
    engine::Routine PeelCo();
};
