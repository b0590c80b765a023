/*
 * Decides whether a tap cuts the strap, then drops it and shrinks it. Holders are looked up afresh
 * by contact queries on each call, so the answer follows the current state of the box. OnTap leads
 * either to Fold or to the box tilt with the wrong blink. Fold sets `state` to Folded, which arms
 * OnCollisionEnter, and the first hit after that starts ShrinkCo.
 */
#include "gameplay/box/BoxPartStrap.h"

#include <algorithm>

#include "base/util/Layers.h"
#include "base/util/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "gameplay/box/BoxContacts.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/fx/GameFx.h"

namespace {

constexpr float kMinKickAngle = 12.5f;
constexpr float kMaxKickAngle = 30.0f;
constexpr float kMinKickSpeed = 7.5f;
constexpr float kMaxKickSpeed = 20.0f;
constexpr float kFirstWait = 1.7f;
constexpr float kSecondWait = 0.6f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShrunk = 0.01f;

// Glue parts do not hold a strap, so a rope or another strap across it leaves it free to be cut.
// Other parts hold it when they face the same way closely enough and their depth is under the
// holder limit.
bool HoldsStrap(const BoxContacts::Contact& c) {
    return !c.part->glue && c.facing > BoxContacts::kFacingSame &&
           c.depth < BoxContacts::kHolderDepth;
}

}  // namespace

void BoxPartStrap::Start() {
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    overlapHits.fill(nullptr);
    hasCollidedWithFloor = false;
    glue = true;
}

void BoxPartStrap::GetHoldingParts(std::vector<BoxPart*>& holdingSides) {
    // Cleared before the null check, so a strap without a band reports no holders and can be cut.
    holdingSides.clear();
    const MultiCollider* group = boxColliders.Get();
    if (group == nullptr)
        return;
    for (const auto& ref : group->Colliders()) {
        if (const engine::BoxCollider* c = ref.Get())
            BoxContacts::Collect(*c, overlapHits, this, holdingSides, HoldsStrap);
    }
}

int BoxPartStrap::GetNrOfHoldingSides() {
    std::vector<BoxPart*> holders;
    GetHoldingParts(holders);
    return static_cast<int>(holders.size());
}

bool BoxPartStrap::CanFold() {
    return !HasHoldingSides();
}

void BoxPartStrap::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    if (interactable)
        CreateSelectable(true);
}

bool BoxPartStrap::OnTap(const engine::Vector3& worldPosition, engine::Collider* tapCollider) {
    if (tapCollider != nullptr && tapCollider == opening.Get() && CanFold()) {
        Fold();
        return true;
    }
    // The tilt needs a surface normal: the reverse of the tapped collider's forward, or the world
    // forward when the ray met no collider.
    const engine::Vector3 normal =
        tapCollider != nullptr ? -tapCollider->transform().forward() : engine::kVector3Forward;
    DoBoxFail(worldPosition, normal);
    PlayWrongFeedback(wrongFeedback.Get());
    return false;
}

void BoxPartStrap::Fold() {
    GameFx::PlayHaptic(HapticPreset::LightImpact);
    if (strapOpenSfx)
        strapOpenSfx->Play();
    // Set while `state` is still Standard and the band's objects are not yet switched off.
    if (onFoldStarted)
        onFoldStarted->SetValue(engine::Ref<BoxPart>(this));

    for (MultiCollider* group : {touchColliders.Get(), boxColliders.Get()}) {
        if (group != nullptr)
            group->gameObject().SetActive(false);
    }
    if (engine::BoxCollider* buckle = opening.Get())
        buckle->gameObject().SetActive(false);
    state = State::Folded;

    LevelModeLink::SetAsRemovedPart(*this);
    Tavrel::Base::TransformExtensions::SetLayerRecursive(transform(),
                                                         Tavrel::Base::Layers::BoxSideOff);

    if (engine::Animator* a = animator.Get())
        a->SetTrigger("Cut");
    engine::Rigidbody* b = body.Get();
    // Must come before AddForce, since a kinematic body does not respond to forces.
    if (b != nullptr)
        b->SetIsKinematic(false);
    const float angle = engine::Random::Range(kMinKickAngle, kMaxKickAngle);
    const float speed = engine::Random::Range(kMinKickSpeed, kMaxKickSpeed);
    const engine::Vector3 down = -transform().up();
    // The strap's own down, swung 12.5 to 30 degrees about its right axis. At 30 degrees and speed
    // 20 that is about 17.3 downwards and 10 sideways; VelocityChange applies it whatever the
    // mass.
    const engine::Vector3 kick =
        engine::Rotate(engine::AngleAxis(angle, transform().right()), down);
    if (b != nullptr)
        b->AddForce(kick * speed, engine::ForceMode::VelocityChange);
}

void BoxPartStrap::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Hits while the strap is still on the box do not count, and the flag keeps later bounces from
    // starting a second shrink.
    if (state != State::Folded || hasCollidedWithFloor)
        return;
    hasCollidedWithFloor = true;
    StartRoutine(ShrinkCo());
}

engine::Routine BoxPartStrap::ShrinkCo() {
    // Together the two waits leave the strap lying for 2.3 seconds.
    co_await engine::WaitSeconds{kFirstWait};
    co_await engine::WaitSeconds{kSecondWait};
    const float t0 = engine::Time::time();
    const engine::Vector3 s0 = transform().localScale();
    while (transform().localScale().x > kShrunk) {
        const float p = engine::Clamp01((engine::Time::time() - t0) / kShrinkSeconds);
        // Half way through the 0.3 seconds InQuad gives 0.25, so the factor is 1 - 0.99 * 0.25 =
        // 0.7525. It multiplies the starting scale, not the current one, so the frames do not
        // compound.
        const float e =
            engine::LerpUnclamped(1.0f, kShrunk, engine::EvaluateEase(engine::Ease::InQuad, p));
        transform().SetLocalScale(s0 * e);
        co_await engine::NextFrame{};
    }
}
