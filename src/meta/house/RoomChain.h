#pragma once
// The chain across a locked room, with the level at which the room opens
// written on it. Its animator plays the break ("Unlock") and a rattle when
// the house settles on the room ("Browse").

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class RoomChain : public engine::Component {
  public:
    static constexpr const char* kUnlockTrigger = "Unlock";
    static constexpr const char* kBrowseTrigger = "Browse";

    // The label names only the unlock level; the items still missing are not shown.
    void SetInfo(int itemsLeftBeforeUnlock, int unlocksOnLevel);
    void PlayUnlock();
    void PlayBrowse();

    // "关卡 30" for level 30.
    static std::string LevelLabel(int unlocksOnLevel);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> info;
};
