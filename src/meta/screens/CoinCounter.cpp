/*
 * Turns a reward into particle bursts and runs the shown number up as they hit. The RewardCoins
 * overloads settle position, end value and template, then meet in the one that spawns the burst.
 * Collisions raise cachedCoins_, while totalOnDone_ holds the number to finish on. Update watches
 * the live bursts and, once none is left, shows totalOnDone_ and raises OnCountDone. Rewards that
 * overlap share one count, so they also share its start and done events.
 */
#include "meta/screens/CoinCounter.h"

#include <string>

#include "base/ui/UiManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "meta/screens/UiWorldPoint.h"

void CoinCounter::SetValue(int value) {
    totalOnDone_ = value;
    ChangeValue(value);
}

void CoinCounter::ChangeValue(int value) {
    cachedCoins_ = value;
    Show(value);
}

void CoinCounter::Show(int value) {
    if (engine::Text* label = text.Get())
        label->text = std::to_string(value);
}

void CoinCounter::RewardCoins(const engine::Vector3& position, int amount, int endValue,
                              const engine::ParticleSystem& coinsplosionFab) {
    if (!isCounting_)
        OnCountStart.Invoke();
    isCounting_ = true;

    engine::World& world = gameObject().world();
    engine::Transform* parent = transform().parent();
    // The burst becomes a sibling of the counter, or a root object when the counter has no parent.
    engine::Object* copy =
        world.Instantiate(coinsplosionFab.gameObject(), parent ? &parent->gameObject() : nullptr,
                          position, transform().rotation());
    auto* burst = copy != nullptr ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (burst != nullptr) {
        // A template without a positive duration counts as one second, which keeps the division
        // valid. An amount of 10 over 2 seconds gives a rate of 6.
        const float duration = burst->duration > 0.0f ? burst->duration : 1.0f;
        // One particle per coin; the rate leaves room for the count to fill.
        burst->rateOverTime = static_cast<float>(amount + 2) / duration;
        burst->maxParticles = amount;
        if (forceField)
            burst->AddForceField(forceField.Get());
        coinSpawners_.emplace_back(burst);
    }
    totalOnDone_ = endValue;
}

// Builds on totalOnDone_ rather than the shown number, so overlapping rewards add up: from 100,
// rewards of 10 and then 5 end at 110 and then 115, even if no coin has landed yet.
void CoinCounter::RewardCoins(const engine::Vector3& position, int amount,
                              Coinsplosion splosionType) {
    RewardCoins(position, amount, amount + totalOnDone_, splosionType);
}

void CoinCounter::RewardCoins(const engine::Vector3& position, int amount, int endValue,
                              Coinsplosion splosionType) {
    const engine::ParticleSystem* fab = GetCoinSplosionFab(splosionType);
    if (fab == nullptr) {
        // Without a burst the count cannot run; the amount shows at once.
        engine::Log::Error("CoinCounter on '" + name() + "' has no burst template of that kind");
        if (!isCounting_)
            OnCountStart.Invoke();
        isCounting_ = true;
        totalOnDone_ = endValue;
        // Lets Update past its early return although no burst was added. If earlier bursts are
        // still flying, the count ends with them instead.
        finishWithoutBurst_ = true;
        return;
    }
    RewardCoins(position, amount, endValue, *fab);
}

void CoinCounter::RewardCoins(const engine::Vector3& position, int amount,
                              const engine::Camera* camera, Coinsplosion splosionType) {
    engine::Vector3 start = position;
    const auto* ui = Tavrel::Base::UiManager::Find();
    // A null camera means the position is already in interface space, as does the interface
    // camera. With no UiManager to compare against, a given camera is converted.
    if (camera != nullptr && (ui == nullptr || camera != ui->Camera()))
        start = UiWorldPoint(position, camera);
    RewardCoins(start, amount, amount + totalOnDone_, splosionType);
}

const engine::ParticleSystem* CoinCounter::GetCoinSplosionFab(Coinsplosion splosionType) const {
    switch (splosionType) {
        case Coinsplosion::Stream:
            return coinsplosionStream.Get();
        case Coinsplosion::Wide:
            return coinsplosionWide.Get();
        case Coinsplosion::Normal:
            break;
    }
    return coinsplosion.Get();
}

void CoinCounter::SetActive(bool active) {
    if (engine::ParticleSystemForceField* field = forceField.Get())
        field->SetEnabled(active);
    if (engine::Collider* catcher = collider.Get())
        catcher->SetEnabled(active);
}

void CoinCounter::OnParticleCollision(engine::ParticleSystem& system) {
    // One call can bring several hits. The running number need not be exact, since Update replaces
    // it at the end.
    cachedCoins_ += system.GetCollisionEvents(gameObject());
    Show(cachedCoins_);
}

void CoinCounter::Update() {
    if (coinSpawners_.empty() && !finishWithoutBurst_)
        return;
    finishWithoutBurst_ = false;
    engine::World& world = gameObject().world();
    // Walks backwards because erasing an entry shifts only those behind it, which have been
    // visited already.
    for (std::size_t i = coinSpawners_.size(); i-- > 0;) {
        engine::ParticleSystem* burst = coinSpawners_[i].Get();
        if (burst != nullptr && (burst->isPlaying() || burst->particleCount() > 0))
            continue;
        if (burst != nullptr)
            world.Destroy(&burst->gameObject());
        coinSpawners_.erase(coinSpawners_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!coinSpawners_.empty())
        return;
    ChangeValue(totalOnDone_);
    // Cleared before the event, so a listener that starts another reward opens a new count with
    // its own OnCountStart.
    isCounting_ = false;
    OnCountDone.Invoke();
}

// The bursts are not children of the counter, so disabling it would not take them along; they are
// destroyed here.
void CoinCounter::OnDisable() {
    engine::World& world = gameObject().world();
    for (const auto& ref : coinSpawners_) {
        if (engine::ParticleSystem* burst = ref.Get())
            world.Destroy(&burst->gameObject());
    }
    coinSpawners_.clear();
    finishWithoutBurst_ = false;
}
