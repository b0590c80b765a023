/*
 * Throws a loose side off its box when it is tapped. OnTap hands the tap to TryFold, which either
 * reports a failed tap or sets the state to Folded, takes the side out of play and gives its
 * rigidbody one push. From then on physics moves it, while a tween raises the drag to slow the
 * flight. Once the state is Folded, later taps return false.
 */
#include "gameplay/box/BoxSideFree.h"

#include <cmath>

#include "base/util/Layers.h"
#include "base/util/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/PropertyTweens.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/fx/GameFx.h"

namespace {

// Share of the turn from straight out towards the side's up. With the two at right angles, 0.38 of
// 90 degrees lifts the push by about 34 degrees.
constexpr float kUpShare = 0.38f;
constexpr float kPivotShare = 0.8f;
constexpr float kDragSeconds = 0.34f;

// Spherical interpolation of two directions.
engine::Vector3 SlerpDirection(const engine::Vector3& a, const engine::Vector3& b, float t) {
    const engine::Vector3 na = engine::Normalize(a);
    const engine::Vector3 nb = engine::Normalize(b);
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float dot = engine::Clamp(engine::Dot(na, nb), -1.0f, 1.0f);
    const float omega = std::acos(dot);
    // Nearly equal directions would divide by a sine close to zero, so the first one serves as the
    // result.
    if (omega < 1e-5f)
        return na;
    const float s = std::sin(omega);
    return na * (std::sin((1.0f - t) * omega) / s) + nb * (std::sin(t * omega) / s);
}

}  // namespace

void BoxSideFree::Start() {
    StartRoutine(SetupCo());
}

engine::Routine BoxSideFree::SetupCo() {
    co_await engine::NextFrame{};
    // Out of the walls' objects: a lid stays where it lies when a wall folds.
    if (Box* box = GetComponentInParent<Box>(true))
        transform().SetParent(&box->transform(), true);
}

void BoxSideFree::SetMaterials(ItemGroupDefinition& group) {
    for (engine::MeshRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->enabled())
            BoxPart::SetMaterials(*renderer, group);
    }
}

void BoxSideFree::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    SetTouchable(touchCollider, interactable);
}

bool BoxSideFree::OnTap(const engine::Vector3& tapPosition, engine::Collider* /*tapCollider*/) {
    if (state == State::Folded)
        return false;
    return TryFold(tapPosition);
}

bool BoxSideFree::TryFold(const engine::Vector3& tapPosition) {
    const engine::Vector3 outward = -SideForward();
    if (!CanFold()) {
        DoBoxFail(tapPosition, outward);
        return false;
    }
    state = State::Folded;
    GameFx::PlaySound("Free");
    if (engine::MeshCollider* touch = touchCollider.Get())
        touch->SetEnabled(false);
    LevelModeLink::SetAsRemovedPart(*this);
    Tavrel::Base::TransformExtensions::SetLayerRecursive(transform(),
                                                         Tavrel::Base::Layers::BoxSideOff);

    const engine::Vector3 direction = SlerpDirection(outward, transform().up(), kUpShare);
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr)
        body = gameObject().AddComponent<engine::Rigidbody>();
    // Kinematic bodies ignore forces, so this goes before the push; the centre of mass is reset
    // before it is read below.
    body->SetIsKinematic(false);
    body->ResetCenterOfMass();
    const engine::Vector3 center = body->worldCenterOfMass();
    // Off the centre, so that the side tumbles as it flies.
    const engine::Vector3 point = center + (transform().position() - center) * kPivotShare;
    // VelocityChange leaves mass out, so heavy and light lids get the same push.
    body->AddForceAtPosition(direction * kFlingSpeed, point, engine::ForceMode::VelocityChange);
    const engine::Ref<engine::Rigidbody> bodyRef(body);
    // InCubic adds the drag late: starting from 0, half of the 0.34 seconds brings only 7 / 8 =
    // 0.875 of the final 7.
    engine::TweenValue<float>(
        body->drag(), kFlightDrag, kDragSeconds,
        [bodyRef](const float& drag) {
            if (engine::Rigidbody* b = bodyRef.Get())
                b->SetDrag(drag);
        },
        engine::Ref<engine::Entity>(body))
        .SetEase(engine::Ease::InCubic);
    return true;
}
