#pragma once
// The screen templates of the game, one per screen class (authored data,
// built by the content at start-up and shared with the UiManager).

#include <vector>

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"

namespace Tavrel::Base {

struct UiElementsCollection {
    // Screen components on template objects (World::CreateTemplate).
    std::vector<engine::Ref<BasePanel>> panels;
};

}  // namespace Tavrel::Base
