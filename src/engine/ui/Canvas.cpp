/*
 * Works out the canvas's pixel area and scale, places its object in the world and converts points
 * between screen, canvas and world space. UpdatePlacement stores the size that size() then reports
 * to the layout, while the conversions recompute pixelRect() and ScaleFactor() on each call. After
 * a change of camera or screen the two can therefore disagree until UpdatePlacement runs again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* Canvas::camera() const {
    return worldCamera.Get();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr)
            return false;
    }
    return true;
}

Rect Canvas::pixelRect() const {
    if (const Camera* cam = camera())
        return cam->pixelRect();
    const ScreenSize& screen = gameObject().world().screen();
    return Rect(0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height));
}

// Blends the two ratios as logarithms, so doubling one way and halving the other cancel out. With
// a 1000 x 1000 reference, 2000 x 500 pixels and a match of 0.5, the logs 1 and -1 meet at 0 and
// the factor is 1, where a plain average of 2 and 0.5 would give 1.25.
float Canvas::ScaleFactor() const {
    float factor = scaleFactor;
    if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
        const Rect pixels = pixelRect();
        if (pixels.width > 0.0f && pixels.height > 0.0f) {
            const float byWidth = std::log2(pixels.width / referenceResolution.x);
            const float byHeight = std::log2(pixels.height / referenceResolution.y);
            factor = std::exp2(LerpUnclamped(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
        }
    }
    // Callers divide by this, so a zero, negative, infinite or NaN factor becomes 1.
    return factor > 0.0f && std::isfinite(factor) ? factor : 1.0f;
}

Vector2 Canvas::LiveSize() const {
    return pixelRect().Size() / ScaleFactor();
}

Vector2 Canvas::size() const {
    return placed_ ? placedSize_ : LiveSize();
}

void Canvas::UpdatePlacement() {
    if (gameObject().IsTemplate() || !isRootCanvas())
        return;
    const Vector2 live = LiveSize();
    // The size must change inside the callback: anchored positions are read against the old size
    // and written back against the new one. When the width goes from 800 to 1000, a child on the
    // right edge at anchored x -10 moves from local x 390 to 490.
    if (placed_ && live != placedSize_) {
        ui::KeepAnchoredPositions(gameObject(), false, [&] { placedSize_ = live; });
    }
    placedSize_ = live;
    placed_ = true;

    const Vector2 centre = pixelRect().Center();
    Transform& t = transform();
    if (const Camera* cam = camera()) {
        const Vector3 middle = cam->ScreenToWorldPoint({centre.x, centre.y, planeDistance});
        // The world length of one pixel at planeDistance; times pixels per canvas unit, it gives
        // the world size of one unit.
        const Vector3 onePixel =
            cam->ScreenToWorldPoint({centre.x + 1.0f, centre.y, planeDistance}) - middle;
        float unit = glm::length(onePixel) * ScaleFactor();
        // Written as a negation so that NaN is caught too.
        if (!(unit > 0.0f) || !std::isfinite(unit))
            unit = 1.0f;
        t.SetPositionAndRotation(middle, cam->transform().rotation());
        t.SetLocalScale({unit, unit, unit});
    } else {
        const float unit = ScaleFactor();
        t.SetPositionAndRotation({centre.x, centre.y, 0.0f}, kQuaternionIdentity);
        t.SetLocalScale({unit, unit, unit});
    }
}

Vector2 Canvas::ScreenToCanvasPoint(const Vector2& screen) const {
    return (screen - pixelRect().Center()) / ScaleFactor();
}

Vector2 Canvas::CanvasToScreenPoint(const Vector2& canvas) const {
    return pixelRect().Center() + canvas * ScaleFactor();
}

Vector3 Canvas::ScreenToWorldPoint(const Vector2& screen) const {
    if (const Camera* cam = camera())
        return cam->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
    return {screen.x, screen.y, 0.0f};
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    if (const Camera* cam = camera()) {
        const Vector3 screen = cam->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

Vector3 Canvas::CanvasToWorldPoint(const Vector2& canvas) const {
    return ScreenToWorldPoint(CanvasToScreenPoint(canvas));
}

Vector2 Canvas::WorldToCanvasPoint(const Vector3& world) const {
    return ScreenToCanvasPoint(WorldToScreenPoint(world));
}

Vector2 Canvas::WorldToCanvasPoint(const Vector3& world, const Camera& seenBy) const {
    const Vector3 screen = seenBy.WorldToScreenPoint(world);
    return ScreenToCanvasPoint({screen.x, screen.y});
}

Ray Canvas::ScreenPointToRay(const Vector2& screen) const {
    if (const Camera* cam = camera())
        return cam->ScreenPointToRay(screen);
    return Ray({screen.x, screen.y, 0.0f}, kVector3Forward);
}

}  // namespace engine
