#pragma once
// A marker that some box templates carry; nothing in the game uses it.

#include "engine/core/Component.h"

class BoxCoin : public engine::Component {
  public:
    BoxCoin() = default;
    BoxCoin(const BoxCoin&) = default;
};
