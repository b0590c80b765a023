/*
 * Hands impulses to the World's ImpulseSystem: the shorter overloads fill in the missing arguments
 * and end in GenerateImpulseAt, which passes `definition` as it stands then.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    gameObject().world().GetSystem<ImpulseSystem>().Emit(definition, position, velocity);
}

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
    GenerateImpulseAt(transform().position(), velocity);
}

void ImpulseSource::GenerateImpulse() {
    GenerateImpulse(Vector3{0.0f, -1.0f, 0.0f});
}

}  // namespace engine
