#pragma once
// A coin or gem thrown onto the play field by the coin-and-gem content. It
// knows how to be kicked, how to tell a tap on itself and how to report it;
// the content decides what a pickup is worth.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/input/FingerTap.h"
#include "engine/input/ScreenQuery.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

class CollectableBase : public engine::Component {
  public:
    CollectableBase() = default;
    // A copy keeps the authored burst; its body, detector and listeners are its own.
    CollectableBase(const CollectableBase& other)
        : Component(other), currencySplosion(other.currencySplosion) {}

    // An instant velocity change and an instant angular velocity change
    // (radians per second) of the body.
    void AddForce(const engine::Vector3& force, const engine::Vector3& torque);
    // Raises onTap when the tap's ray meets this collectable first.
    void OnTap(engine::Vector2 screenPosition);

    engine::ParticleSystem* CurrencySplosion() const { return currencySplosion.Get(); }
    engine::Rigidbody* Body() const { return body_.Get(); }

    // Authored: the burst played when it is collected.
    engine::Ref<engine::ParticleSystem> currencySplosion;
    engine::Event<engine::Ref<CollectableBase>> onTap;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::FingerTap> tap_;
    engine::ScreenQuery screenQuery_;
};

// The type tells a coin from a gem.
class CollectableCoin : public CollectableBase {
  public:
    CollectableCoin() = default;
    CollectableCoin(const CollectableCoin&) = default;
};

class CollectableGem : public CollectableBase {
  public:
    CollectableGem() = default;
    CollectableGem(const CollectableGem&) = default;
};
