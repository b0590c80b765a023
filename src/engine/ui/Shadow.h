#pragma once
// The coloured drop-shadow effect of the image or text on the same object.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class Shadow : public Component {
  public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};  // canvas units
};

}  // namespace engine
