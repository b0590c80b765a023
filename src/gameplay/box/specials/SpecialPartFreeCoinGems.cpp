/*
 * Throws a shuffled heap of coins and gems, pays out each one tapped, and finishes when the
 * level-complete overlay closes. ExecuteCo resets the run and throws one collectable per step;
 * between steps Update looks for the moment to show the tap hint and OnGemTapped handles pickups.
 * They share collectableInstances_, spawning_ and allCollet_, which tell whether the heap is gone.
 */
#include "gameplay/box/specials/SpecialPartFreeCoinGems.h"

#include <algorithm>

#include "base/ui/UiManager.h"
#include "base/util/ListExtensions.h"
#include "base/util/MoxelRandomHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "gameplay/box/LevelModeLink.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/LevelCompleteOverlay.h"

namespace {

using Tavrel::Base::MoxelRandomHelper::SignedRange;

constexpr float kSpawnStepSeconds = 0.2f;
constexpr float kHintAfterSpawnSeconds = 0.5f;

}  // namespace

LevelCompleteOverlay* SpecialPartFreeCoinGems::Overlay() const {
    const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
    return ui != nullptr ? ui->GetOverlay<LevelCompleteOverlay>() : nullptr;
}

engine::Routine SpecialPartFreeCoinGems::ExecuteCo() {
    transform().SetLocalScale(engine::Vector3{1.0f});
    LevelModeLink::BlendTo(LevelModeLink::Current(), "StandardCam");
    tutorialState_ = TutorialState::Waiting;
    claimShown_ = false;
    claimShownLt_ = false;
    // The largest float stands for "not yet": adding 0.5 leaves it unchanged, so Update's timeout
    // cannot pass before the first throw is done.
    spawnDoneTime_ = std::numeric_limits<float>::max();
    firstPickupTime_ = std::numeric_limits<float>::max();
    allCollet_ = 0;

    const SaveGameManager* save = SaveGameManager::Instance();
    int coins = 5;
    int gems = 1;
    // A save at level 6 keeps 5 coins and 1 gem; level 7 and up, or no save, draws both counts.
    if (save == nullptr || save->Level() >= kFixedHeapBelowLevel) {
        coins = engine::Random::Range(2, 5);
        gems = engine::Random::Range(1, 3);
    }
    std::vector<const CollectableBase*> heap;
    for (int i = 0; i < coins; ++i)
        heap.push_back(coinFab.Get());
    for (int i = 0; i < gems; ++i)
        heap.push_back(gemFab.Get());
    // Unshuffled, the gems would all be thrown last.
    Tavrel::Base::ListExtensions::Shuffle(heap);

    if (auto* ui = Tavrel::Base::UiManager::Instance()) {
        if (LevelCompleteOverlay* overlay = ui->ShowOverlay<LevelCompleteOverlay>())
            overlay->ShowClaimBtn();
    }

    // Set before the first wait: a quick player can empty the list between two throws, and
    // OnGemTapped must not take that for the end.
    spawning_ = true;
    engine::World& world = gameObject().world();
    for (const CollectableBase* fab : heap) {
        // A missing template costs no wait. If both are missing, the list stays empty and the
        // claim follows right after the loop.
        if (fab == nullptr) {
            engine::Log::Error("The coin-and-gem content \"" + gameObject().name() +
                               "\" has no collectable template; that one is left out");
            continue;
        }
        engine::Object* copy = world.Instantiate(
            fab->gameObject(), &gameObject(),
            transform().position() + engine::Vector3{0.0f, 0.5f, 0.0f}, engine::Random::Rotation());
        auto* collectable = copy->GetComponent<CollectableBase>();
        collectable->onTap.AddListener(this, &SpecialPartFreeCoinGems::OnGemTapped);
        collectableInstances_.emplace_back(collectable);
        const float a = engine::Random::Range(12.0f, 30.0f);
        const float b = SignedRange(0.0f, 30.0f);
        const float s = engine::Random::Range(6.0f, 8.0f);
        // The upward vector is tilted by a, then turned by b, and s is the launch speed. With a =
        // 30, b = 0 and s = 8 the kick is about (0, 6.9, 4): mostly up, partly along z.
        const engine::Vector3 kick = engine::Euler(a, b, 0.0f) * engine::Vector3{0.0f, s, 0.0f};
        const float tx = SignedRange(5.0f, 8.0f);
        const float ty = SignedRange(5.0f, 8.0f);
        const float tz = SignedRange(5.0f, 8.0f);
        collectable->AddForce(kick, {tx, ty, tz});
        co_await engine::WaitSeconds{kSpawnStepSeconds};
        // Moved forward after each throw, so the hint's half second counts from the last one.
        spawnDoneTime_ = engine::Time::time();
        // Counted after the wait, so a tap during it lowers the count first: the first collectable
        // can take it to -1, and this line brings it back to 0.
        ++allCollet_;
    }
    spawning_ = false;
    // Everything may have been picked up while it was still being thrown.
    ShowClaimWhenAllCollected();

    engine::WaitWhile overlayOpen{[] {
        const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
        return ui != nullptr && ui->IsOverlayActive<LevelCompleteOverlay>();
    }};
    // Pickups go on during this wait; done depends on the overlay closing, not on the last pickup.
    co_await overlayOpen;
    done = true;
}

void SpecialPartFreeCoinGems::Update() {
    if (tutorialState_ != TutorialState::Waiting)
        return;
    // The code below uses the references unchecked, so dead ones must go first. A list that is not
    // empty also ensures that nearest gets set.
    std::erase_if(collectableInstances_, [](const auto& ref) { return !ref; });
    if (collectableInstances_.empty())
        return;
    const bool asleep =
        std::all_of(collectableInstances_.begin(), collectableInstances_.end(), [](const auto& c) {
            const engine::Rigidbody* body = c->Body();
            return body == nullptr || body->IsSleeping();
        });
    // The hint waits until every body sleeps or the timeout passes: with spawnDoneTime_ at 10.0 it
    // comes after 10.5 even if a coin still rolls.
    if (!asleep && engine::Time::time() <= spawnDoneTime_ + kHintAfterSpawnSeconds)
        return;
    CollectableBase* nearest = nullptr;
    for (const auto& ref : collectableInstances_) {
        CollectableBase* c = ref.Get();
        // Nearest means the smallest world z; on a tie the one thrown earlier wins.
        if (nearest == nullptr || c->transform().position().z < nearest->transform().position().z)
            nearest = c;
    }
    tutorialGem_ = engine::Ref<CollectableBase>(nearest);
    if (showTutorial)
        showTutorial->SetValue(engine::Ref<engine::Transform>(&nearest->transform()));
    // Set even without a show asset, so the search runs once per run.
    tutorialState_ = TutorialState::On;
}

void SpecialPartFreeCoinGems::OnGemTapped(engine::Ref<CollectableBase> collectable) {
    // Whichever collectable is tapped, the hint ends. A pickup while still Waiting changes nothing
    // here, so the hint can still come for the rest.
    if (tutorialState_ == TutorialState::On) {
        tutorialState_ = TutorialState::Off;
        if (hideTutorial) {
            CollectableBase* hinted = tutorialGem_.Get();
            hideTutorial->SetValue(hinted != nullptr
                                       ? engine::Ref<engine::Transform>(&hinted->transform())
                                       : engine::Ref<engine::Transform>());
        }
    }
    CollectableBase* picked = collectable.Get();
    if (picked == nullptr)
        return;
    const auto listed =
        std::find(collectableInstances_.begin(), collectableInstances_.end(), collectable);
    if (listed != collectableInstances_.end()) {
        if (pickupSfx)
            pickupSfx->Play();
        collectableInstances_.erase(listed);
    }
    firstPickupTime_ = std::min(firstPickupTime_, engine::Time::time());
    // With the listener gone, another tap on this object cannot pay out twice before Destroy takes
    // effect.
    picked->onTap.RemoveListener(this, &SpecialPartFreeCoinGems::OnGemTapped);

    const engine::Vector3 from = picked->transform().position();
    // The class alone picks the payout: a coin adds CoinGemValue to the overlay, anything else
    // counts as one gem on the ingame panel.
    if (dynamic_cast<CollectableCoin*>(picked) != nullptr) {
        const int value = economyManager != nullptr ? economyManager->CoinGemValue() : 0;
        if (LevelCompleteOverlay* overlay = Overlay())
            overlay->AddCoins(from, value, CoinCounter::Coinsplosion::Stream);
    } else if (const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance()) {
        if (IngamePanel* panel = ui->GetCurrentPanelAs<IngamePanel>())
            panel->RewardGems(from, 1, picked->CurrencySplosion());
    }
    gameObject().world().Destroy(&picked->gameObject());
    --allCollet_;
    // If the last pickup falls within the throw, this takes the ShowClaimS branch, and ExecuteCo
    // calls ShowClaim once the loop ends.
    if (allCollet_ <= 0 && !spawning_ && collectableInstances_.empty())
        ShowClaim();
    else
        ShowClaimS();
}

void SpecialPartFreeCoinGems::ShowClaimWhenAllCollected() {
    if (!spawning_ && collectableInstances_.empty())
        ShowClaim();
}

void SpecialPartFreeCoinGems::ShowClaimS() {
    if (claimShown_)
        return;
    // Lets the first call through and turns later ones away until ExecuteCo clears the flag.
    claimShown_ = true;
    if (LevelCompleteOverlay* overlay = Overlay())
        overlay->ShowClaimBtn();
}

void SpecialPartFreeCoinGems::ShowClaim() {
    if (claimShownLt_)
        return;
    claimShownLt_ = true;
    if (LevelCompleteOverlay* overlay = Overlay())
        overlay->ShowClaimBtns(true);
}
