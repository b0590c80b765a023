#pragma once
// A flap: a hinged side of a box. Its hinge (rotateAxis) turns about its own
// x axis: the flap's fold angle. Tapping a flap searches its plane for the
// flap to fold; that flap then folds back on its hinge, or is refused with a
// wobble, or swings out and falls back because its parent is pinned down, or
// tilts the whole box because a glue part holds it. A folding flap hides the
// folded flaps it lands on and its own folded children, and may fold its
// parent by itself when its fold ends.
//
// Angles: 0 is the flap lying in its parent's plane; a flap on a bottom opens
// by turning to 0, any other flap by turning to -163 degrees.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/box/BoxSideBase.h"
#include "gameplay/box/BumpaBump.h"
#include "gameplay/level/GameState.h"

class BoxSide : public BoxSideBase {
  public:
    static constexpr float kFoldedAngle = -163.0f;
    static constexpr float kFoldFailAngle = -135.0f;
    static constexpr float kHiddenAngle = 180.0f;

    BoxSide() = default;
    BoxSide(const BoxSide&) = default;

    void SetMaterials(ItemGroupDefinition& group) override;
    // On: the touch collider (made the first time), an enabled selectable.
    // Off: both switched off.
    void SetInteractable(bool interactable) override;
    // A folded flap does nothing; otherwise the flap the search finds tries to fold.
    bool OnTap(const engine::Vector3& tapPosition, engine::Collider* tapCollider) override;
    void DoHoldMove(float power) override;
    void OnGettingCovered(BoxSideBase* otherSide) override;

    // Breadth-first over this flap's plane: the first flap that can fold,
    // else this flap.
    BoxSide* FindSideToFoldOnPlane();
    // True when a fold started.
    bool TryFold(const engine::Vector3& tapPosition);
    void Fold(float timeScale);
    // Swings toward -135 degrees and back: the parent is pinned down.
    void FoldFail();
    // Refused: the box tilts when something glues this flap or one below it,
    // else the holders and the flap wobble.
    void NonFold(const engine::Vector3& tapPosition, bool autoFold);
    void BlinkWrongOnSurface();
    // Whether the parent should fold by itself when this flap's fold ends.
    bool CanAutoFoldParent();
    void OnFoldComplete(bool foldParent);
    void Hide();
    void OnFoldFailedCompleted() {}
    void OnSomeFoldOutStarted(BoxSide* /*otherSide*/) {}
    // Dents the flap's mesh around the given points (mesh local space) along
    // the tuning's try-open curve, with the fail sound and haptic.
    void DoBump(const std::vector<engine::Vector3>& positions);

    // The signed turn of the hinge about its x axis, in degrees (-180, 180].
    float HingeAngle() const;
    // The touch collider was made and is on.
    bool IsTouchable() const;

    engine::Ref<engine::MeshRenderer> joint;    // authored: the hinge mesh
    engine::Ref<engine::Transform> rotateAxis;  // authored: the hinge
    std::shared_ptr<GameStateValue> gameState;  // authored; nothing reads it
    engine::Ref<BumpaBump> bump;                // made by the first DoBump
    engine::Quaternion localRotationStart{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Tween currentFailTween;  // the running fold-fail swing or hold wobble
    engine::Ref<engine::MeshCollider> touchCollider;
    // Result buffer of the cover query, made one frame after start.
    std::vector<engine::Collider*> coverHits;

  protected:
    void Start() override;

  private:
    engine::Routine SetupCo();
    void SetHingeAngle(float degrees);
    void CoverWhatLiesBelow(float startAngle);
    void TurnAwayAndHide(float seconds);
};
