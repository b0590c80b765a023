/*
 * Writes the unlock level on the chain and fires its animator triggers; without a text or an
 * animator the matching call does nothing.
 */
#include "meta/house/RoomChain.h"

std::string RoomChain::LevelLabel(int unlocksOnLevel) {
    return "关卡 " + std::to_string(unlocksOnLevel);
}

void RoomChain::SetInfo(int /*itemsLeftBeforeUnlock*/, int unlocksOnLevel) {
    if (engine::Text* text = info.Get())
        text->text = LevelLabel(unlocksOnLevel);
}

void RoomChain::PlayUnlock() {
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(kUnlockTrigger);
}

void RoomChain::PlayBrowse() {
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(kBrowseTrigger);
}
