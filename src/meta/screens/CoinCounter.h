#pragma once
// The currency counter: a reward is shown as a burst of coin (or gem)
// particles flying into the counter, each one that hits the counter's
// collider raising the shown number by one. When the last burst has died out
// the counter shows the exact end value and reports that the count is done;
// whoever started the reward credits the save on that report.

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemForceField.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

class CoinCounter : public engine::Component, public engine::ParticleCollisionReceiver {
  public:
    enum class Coinsplosion { Normal = 0, Stream = 1, Wide = 2 };

    CoinCounter() = default;
    CoinCounter(const CoinCounter&) = default;

    // The end value is `value` and the display shows it.
    void SetValue(int value);
    // Display only.
    void ChangeValue(int value);

    // A burst of `amount` particles from a world position of the interface;
    // the count ends showing `endValue` (the latest burst's end value wins).
    void RewardCoins(const engine::Vector3& position, int amount, int endValue,
                     const engine::ParticleSystem& coinsplosionFab);
    // End value: amount + the current end value.
    void RewardCoins(const engine::Vector3& position, int amount, Coinsplosion splosionType);
    void RewardCoins(const engine::Vector3& position, int amount, int endValue,
                     Coinsplosion splosionType);
    // `position` as `camera` sees it, carried over to the interface first unless
    // `camera` is the interface camera itself.
    void RewardCoins(const engine::Vector3& position, int amount, const engine::Camera* camera,
                     Coinsplosion splosionType);
    const engine::ParticleSystem* GetCoinSplosionFab(Coinsplosion splosionType) const;

    // Off: the counter stops catching particles (force field and collider off).
    void SetActive(bool active);

    void OnParticleCollision(engine::ParticleSystem& system) override;

    bool IsCounting() const { return isCounting_; }
    int CachedCoins() const { return cachedCoins_; }
    int TotalOnDone() const { return totalOnDone_; }
    // Bursts still flying.
    int LiveBursts() const { return static_cast<int>(coinSpawners_.size()); }

    // --- authored
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::ParticleSystemForceField> forceField;
    engine::Ref<engine::ParticleSystem> coinsplosion;
    engine::Ref<engine::ParticleSystem> coinsplosionStream;
    engine::Ref<engine::ParticleSystem> coinsplosionWide;

    engine::Event<> OnCountStart;
    engine::Event<> OnCountDone;

  protected:
    void Update() override;
    // Bursts in flight are dropped silently: no done report.
    void OnDisable() override;

  private:
    void Show(int value);

    std::vector<engine::Ref<engine::ParticleSystem>> coinSpawners_;
    int cachedCoins_ = 0;
    int totalOnDone_ = 0;
    bool isCounting_ = false;
    // A reward without a burst template ends its count in the next frame.
    bool finishWithoutBurst_ = false;
};
