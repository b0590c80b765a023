#pragma once
// The prize machine's tokens shown as icons, one animator per icon in order.
// This form shows the saved tokens and adds the token of a level.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TokenCounter : public engine::Component {
  public:
    TokenCounter() = default;
    TokenCounter(const TokenCounter&) = default;

    // Icon i is shown exactly when i < count.
    void SetTokens(int count);
    void UpdateFromSave();
    // One more saved token and the next icon shown; nothing at the cap.
    void AddToken();

    std::vector<engine::Ref<engine::Animator>> tokens;  // authored
};
