#pragma once
// The surface the interface is laid out on.
//
// With a camera the canvas stands planeDistance in front of it, facing it and
// exactly filling its view, so interface objects have real world positions
// that the camera projects to the screen. Without one it lies over the whole
// screen in pixel space: world x and y are screen pixels, z = 0.
//
// Canvas units: the canvas's size is the covered pixels divided by the scale
// factor, which follows referenceResolution when one is set (matching width
// at 0, height at 1, in between on a log scale) and is scaleFactor otherwise.
// Canvas space has its origin in the middle of the canvas, +y up.
//
// The placement follows the camera after every frame, when enabled and in
// every hit test; call UpdatePlacement after moving the camera mid-frame
// before reading world corners. The conversions below read the camera
// directly and are always current. Only root canvases place themselves; a
// canvas under another is laid out like any rectangle.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;

class Canvas : public Component {
  public:
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    // Higher orders are drawn (and tapped) over lower ones.
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{0.0f, 0.0f};
    float matchWidthOrHeight = 0.0f;

    // The camera it renders with; null for a screen canvas.
    Camera* camera() const;
    bool isRootCanvas() const;
    // Screen pixels the canvas covers.
    Rect pixelRect() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // In canvas units, as last placed.
    Vector2 size() const;

    // Moves, turns and scales the canvas object to its camera (or the screen)
    // and keeps every rectangle's anchored position when the size changed.
    void UpdatePlacement();

    // Screen pixels <-> canvas space.
    Vector2 ScreenToCanvasPoint(const Vector2& screen) const;
    Vector2 CanvasToScreenPoint(const Vector2& canvas) const;
    // Screen pixels <-> world points: the canvas plane's point under a pixel,
    // and where the canvas's camera shows a world point.
    Vector3 ScreenToWorldPoint(const Vector2& screen) const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // Canvas space <-> world points of the canvas plane.
    Vector3 CanvasToWorldPoint(const Vector2& canvas) const;
    Vector2 WorldToCanvasPoint(const Vector3& world) const;
    // Where a point seen by another camera (the scene's) shows on the canvas.
    Vector2 WorldToCanvasPoint(const Vector3& world, const Camera& seenBy) const;
    // The line of sight through a pixel (from the camera, or straight down +Z
    // from the pixel for a screen canvas).
    Ray ScreenPointToRay(const Vector2& screen) const;

  protected:
    void OnEnable() override { UpdatePlacement(); }
    void LateUpdate() override { UpdatePlacement(); }

  private:
    Vector2 LiveSize() const;

    Vector2 placedSize_{0.0f, 0.0f};
    bool placed_ = false;
};

}  // namespace engine
