/*
 * Turns a level number into a state for each slot of the strip and hands it to the slot's
 * animator, then shows or hides the key depending on whether the house still has closed rooms.
 * Awake collects the slots, so a SetLevel before it updates only the key.
 */
#include "meta/screens/IngameWorldProgress.h"

#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "meta/house/House.h"

engine::Animator* WorldProgressSlot::Anim() {
    // Looked up on first use and then kept; while none is found, each call looks again.
    if (!animator_)
        animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    return animator_.Get();
}

void WorldProgressSlot::SetState(State state) {
    // Kept even without an animator, so CurrentState() stays correct. The enum's numbers are what
    // the animator receives, so they must match its "State" values.
    state_ = state;
    if (engine::Animator* anim = Anim())
        anim->SetInteger("State", static_cast<int>(state));
}

void ingameWorldProgressPrize::SetAnimState(int state) {
    if (engine::Animator* anim = animator.Get())
        anim->SetInteger("State", state);
}

void IngameWorldProgress::Awake() {
    slots_.clear();
    // The order found here is the level order: the first slot stands for level 1 of the world.
    for (WorldProgressSlot* slot : gameObject().GetComponentsInChildren<WorldProgressSlot>(true))
        slots_.emplace_back(slot);
}

void IngameWorldProgress::UpdateFromSave() {
    if (const SaveGameManager* save = SaveGameManager::Instance())
        SetLevel(save->Level(), false);
}

void IngameWorldProgress::SetLevel(int levelNr, bool levelCompleted) {
    // Level 1 is slot 0, level 10 slot 9, level 11 slot 0 of the next world.
    int current = levelNr % 10;
    // Level 23 gives 3 and then slot 2, so slots 0 and 1 are completed and 3 to 9 open. Zero and
    // negative levels fall to slot 9, because the remainder keeps the sign.
    current = current <= 0 ? 9 : current - 1;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        WorldProgressSlot* slot = slots_[i].Get();
        // A missing slot still uses up its index, so the others keep their levels.
        if (slot == nullptr)
            continue;
        const int index = static_cast<int>(i);
        if (index < current) {
            slot->SetState(WorldProgressSlot::State::Completed);
        } else if (index == current) {
            slot->SetState(levelCompleted ? WorldProgressSlot::State::Completed
                                          : WorldProgressSlot::State::Current);
        } else {
            slot->SetState(WorldProgressSlot::State::Open);
        }
    }
    ShowPrize(AnyRoomClosed());
}

bool IngameWorldProgress::AnyRoomClosed() const {
    const SaveGameManager* save = SaveGameManager::Instance();
    House* house = itemDB ? itemDB->HouseFab() : nullptr;
    // Without a save or a house the answer is false, which hides the key. With 8 rooms, 7 open
    // gives true and 8 open gives false.
    if (save == nullptr || house == nullptr)
        return false;
    return save->OpenRoomCount() < static_cast<int>(house->Rooms().size());
}

void IngameWorldProgress::ShowPrize(bool show) {
    if (ingameWorldProgressPrize* key = prize.Get()) {
        key->gameObject().SetActive(show);
        // Each showing starts from idle, so AnimatePrize has to come after it.
        if (show)
            key->SetAnimState(0);
    }
}

void IngameWorldProgress::AnimatePrize() {
    if (ingameWorldProgressPrize* key = prize.Get())
        key->SetAnimState(1);
}
