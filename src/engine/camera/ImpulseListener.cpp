/*
 * Samples the World's ImpulseSystem afresh on each call and scales the sum by `gain`.
 */
#include "engine/camera/ImpulseListener.h"

#include "engine/camera/ImpulseSystem.h"
#include "engine/core/Object.h"

namespace engine {

Vector3 ImpulseListener::Displacement(const Vector3& position) const {
    return gameObject().world().GetSystem<ImpulseSystem>().DisplacementAt(position) * gain;
}

}  // namespace engine
