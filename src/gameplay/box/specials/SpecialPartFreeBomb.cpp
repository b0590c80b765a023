/*
 * Sets the bomb burning at the origin, then waits for the challenge screen to go. A missing bomb
 * skips only the first step, and a missing UI manager ends the wait at once.
 */
#include "gameplay/box/specials/SpecialPartFreeBomb.h"

#include "base/ui/UiManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "meta/challenges/ChallengePlayOverlay.h"

engine::Routine SpecialPartFreeBomb::ExecuteCo() {
    if (Bomb* b = bomb.Get()) {
        b->SetAnimationSpeed(1.0f);
        b->transform().SetPositionAndRotation(engine::Vector3{0.0f}, engine::kQuaternionIdentity);
    }
    engine::WaitWhile playing{[] {
        const Tavrel::Base::UiManager* ui = Tavrel::Base::UiManager::Instance();
        return ui != nullptr && ui->IsOverlayActive<ChallengePlayOverlay>();
    }};
    co_await playing;
    done = true;
}
