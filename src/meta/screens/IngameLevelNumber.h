#pragma once
// The level label of the in-level panel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class IngameLevelNumber : public engine::Component {
  public:
    IngameLevelNumber() = default;
    IngameLevelNumber(const IngameLevelNumber&) = default;

    // "关卡 " and the number.
    void SetLevel(int levelNr);

    engine::Ref<engine::Text> lvlText;  // authored
};
