#pragma once
// Base of everything drawn on a canvas: a colour and whether taps stop on it.
// A raycast target on top swallows a tap even when it has no button: the
// button under a full-screen backdrop cannot be tapped through it.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::kWhite;
    bool raycastTarget = true;
};

}  // namespace engine
