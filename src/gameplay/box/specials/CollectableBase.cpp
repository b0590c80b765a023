/*
 * Gives a collectable its body, its tap detector and its ray test. Awake fetches the body and
 * Start adds the detector, whose taps reach OnTap and go out through onTap if the ray agrees.
 */
#include "gameplay/box/specials/CollectableBase.h"

#include "base/util/Layers.h"
#include "engine/core/Object.h"

void CollectableBase::Awake() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void CollectableBase::Start() {
    auto* tap = gameObject().AddComponent<engine::FingerTap>();
    tap_ = engine::Ref<engine::FingerTap>(tap);
    // The mask limits the ray to the Collectable layer, so objects on other layers cannot block a
    // tap.
    screenQuery_ = engine::ScreenQuery(Tavrel::Base::Layers::Collectable.Mask());
    tap->onScreenTap.AddListener(this, &CollectableBase::OnTap);
}

void CollectableBase::OnDestroy() {
    if (engine::FingerTap* tap = tap_.Get())
        tap->onScreenTap.RemoveAllListeners();
    onTap.RemoveAllListeners();
}

void CollectableBase::AddForce(const engine::Vector3& force, const engine::Vector3& torque) {
    engine::Rigidbody* body = body_.Get();
    if (body == nullptr)
        return;
    // VelocityChange ignores mass: the same force gives a light and a heavy body the same speed.
    body->AddForce(force, engine::ForceMode::VelocityChange);
    body->AddTorque(torque, engine::ForceMode::VelocityChange);
}

void CollectableBase::OnTap(engine::Vector2 screenPosition) {
    // Every collectable hears every tap: only the one the ray meets first answers.
    if (screenQuery_.Query<CollectableBase>(screenPosition) != this)
        return;
    onTap.Invoke(engine::Ref<CollectableBase>(this));
}
