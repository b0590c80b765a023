/*
 * Moves a rectangle's edges or centre and tests points and other rectangles against it, working
 * from the stored corner and size.
 */
#include "engine/math/Rect.h"

namespace engine {

void Rect::SetXMin(float value) {
    // Must be read before x changes, since XMax() is x + width: with x = 2 and width = 8, a new
    // minimum of 5 leaves width 5.
    const float xMax = XMax();
    x = value;
    width = xMax - value;
}

void Rect::SetYMin(float value) {
    const float yMax = YMax();
    y = value;
    height = yMax - value;
}

void Rect::SetCenter(const Vector2& center) {
    x = center.x - width * 0.5f;
    y = center.y - height * 0.5f;
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
}

}  // namespace engine
