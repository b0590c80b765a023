#pragma once
// What a screen point shows: the ray of a camera through the point (the main
// camera when none is given) cast against some layers; the nearest collider
// hit decides.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Camera;
class Collider;

class ScreenQuery {
  public:
    ScreenQuery() = default;
    explicit ScreenQuery(int layerMask, Camera* camera = nullptr, float maxDistance = kInfinity);

    // The nearest collider under the point, or null (also without any camera).
    Collider* Query(const Vector2& screen) const;
    // The first T on the hit collider's object or above it, or null.
    template <class T>
    T* Query(const Vector2& screen) const;

    int layerMask = kDefaultRaycastLayers;
    float maxDistance = kInfinity;
    Ref<Camera> camera;

  private:
    Object* HitObject(const Vector2& screen) const;
};

template <class T>
T* ScreenQuery::Query(const Vector2& screen) const {
    Object* object = HitObject(screen);
    return object != nullptr ? object->GetComponentInParent<T>(true) : nullptr;
}

}  // namespace engine
