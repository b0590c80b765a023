#pragma once
// Makes the virtual camera on its object feel the World's impulses: the
// camera's shown position moves by the impulses' displacement times `gain`.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class ImpulseListener : public Component {
  public:
    ImpulseListener() = default;
    ImpulseListener(const ImpulseListener&) = default;

    // The shake for a camera standing at `position`, now.
    Vector3 Displacement(const Vector3& position) const;

    float gain = 1.0f;
};

}  // namespace engine
