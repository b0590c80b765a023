#pragma once
// A camera with a real perspective projection over the screen of its World.
// The main camera is the first active, enabled camera tagged "MainCamera".

#include "engine/core/Component.h"
#include "engine/math/CameraProjection.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // Null when no camera qualifies.
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport of the screen
    int cullingMask = -1;

    // Pixel rectangle on the World's screen.
    Rect pixelRect() const;
    float aspect() const;
    CameraProjection Projection() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
};

}  // namespace engine
