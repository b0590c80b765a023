#pragma once
// A renderer whose box comes from the MeshFilter's mesh on the same object
// when there is one, else from its own localBounds.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    Bounds LocalBounds() const override;
};

}  // namespace engine
