#pragma once
// The rectangle of an interface object, laid out in its parent's rectangle.
//
// - The anchors (0..1 of the parent's rectangle) give the area the rectangle
//   hangs from; when both anchors meet, the size is sizeDelta, otherwise the
//   anchored span of the parent plus sizeDelta.
// - The pivot (0..1 of the own rectangle) is the point that sits at the
//   object's Transform position; rect() is given around it, in local units.
// - The position lives in the Transform: anchoredPosition is the local
//   position measured from the anchors' reference point, so tweens that move
//   the Transform move the rectangle too.
// - Changing anchors, pivot or size keeps the anchored positions of this
//   rectangle and of every rectangle below it.
// - Under a root Canvas, the canvas object's rectangle is the canvas itself
//   (its size, the pivot in the middle).

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class Object;

class RectTransform : public Component {
  public:
    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& sizeDelta);
    // Anchors over the whole parent, no margins: fills the parent.
    void Stretch();

    Vector2 anchoredPosition() const;
    // Writes the Transform's local x and y; z stays.
    void SetAnchoredPosition(const Vector2& position);

    // In local units.
    Vector2 size() const;
    // In local space, around the pivot.
    Rect rect() const;

    // The root canvas above (itself included), or null.
    Canvas* canvas() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Bounds of the corners in the root canvas's space (centre origin,
    // canvas units) and on the screen (pixels, origin bottom-left).
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // The local point of this rectangle's plane under the screen point;
    // false when the plane is not met in front of the canvas's camera.
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

  private:
    struct Frame {
        Vector2 size{0.0f, 0.0f};
        Vector2 pivot{0.5f, 0.5f};
    };
    static bool FrameOf(const Object& object, Frame& frame);
    Frame ParentFrame() const;
    Vector2 AnchorReference(const Frame& parent) const;
    Vector2 Pivot() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

namespace ui {
// Runs `change` and then puts every rectangle below `root` (and root itself
// when asked) back at the anchored position it had before.
void KeepAnchoredPositions(Object& root, bool includeRoot, const std::function<void()>& change);
}  // namespace ui

}  // namespace engine
