#pragma once
// A flat picture in the scene: a sprite name and a tint. Nothing is drawn.

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::string sprite;
    Color color = Color::kWhite;
};

}  // namespace engine
