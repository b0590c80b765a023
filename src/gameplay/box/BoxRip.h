#pragma once
// A rip strip: a tear-off strip made of pieces laid end to end. Each piece
// (a BoxRip of its own with a box collider) glues the flaps it touches. A tap
// on the strip's root tears it off with a bend, the camera cutting to the rip
// view and zooming, when nothing lies on any piece; otherwise the box tilts.
// Only the root keeps a finger selectable.

#include <array>
#include <memory>
#include <vector>

#include "base/values/FloatValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "engine/core/Ref.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "gameplay/box/BoxPart.h"

class BoxRip : public BoxPart {
  public:
    static constexpr float RipAngle = 88.0f;  // degrees of the tear bend
    static constexpr std::size_t kOverlapBufferSize = 10;
    static constexpr float kSecondsPerPiece = 0.22f;

    BoxRip() = default;
    BoxRip(const BoxRip&) = default;

    void SetMaterials(ItemGroupDefinition& group) override;
    void SetInteractable(bool interactable) override;
    // Nothing lies on any piece.
    bool CanFold() override;
    bool OnTap(const engine::Vector3& tapPosition, engine::Collider* tapCollider) override;
    void DoHoldMove(float /*power*/) override {}
    void OnGettingCovered(BoxSideBase* /*otherSide*/) override {}
    void PlayWrong() { PlayWrongFeedback(wrongFeedback.Get()); }

    void GetHoldingParts(std::vector<BoxPart*>& holdingSides);
    int GetNrOfHoldingSides();
    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }

    float bendDirection = 0.0f;  // authored: degrees; also turns where the strip flies
    engine::Ref<engine::FeedbackSequence> wrongFeedback;
    engine::Ref<engine::BoxCollider> collider;
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> ripTarget;
    std::shared_ptr<Tavrel::Base::FloatValue> ripZoomIn;
    std::shared_ptr<Tavrel::Base::FloatValue> ripZoomOut;
    std::array<engine::Collider*, kOverlapBufferSize> overlapHits{};
    // This strip and its pieces, by the local y of their positions.
    std::vector<engine::Ref<BoxRip>> ripChildren;

  protected:
    void Awake() override;

  private:
    engine::Routine TearCo();
};
