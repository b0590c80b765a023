#pragma once
// A point that pulls particles of the systems that name it: within `range`,
// a particle accelerates toward the field's position by `strength` and loses
// `drag` of its velocity per second, so it settles on the field instead of
// orbiting it.

#include "engine/core/Component.h"
#include "engine/math/Scalar.h"

namespace engine {

class ParticleSystemForceField : public Component {
  public:
    float strength = 20.0f;  // units per second squared
    float drag = 2.0f;       // per second
    float range = kInfinity;
};

}  // namespace engine
