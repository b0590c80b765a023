#pragma once
// A 2D rectangle from its corner (x, y) and its size; on screen y grows up
// from the bottom-left. Contains takes the min edges in and leaves the max
// edges out, so rectangles laid side by side never both claim a point.

#include "engine/math/Types.h"

namespace engine {

struct Rect {
    Rect() = default;
    Rect(float xIn, float yIn, float widthIn, float heightIn)
        : x(xIn), y(yIn), width(widthIn), height(heightIn) {}
    Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }

    float XMin() const { return x; }
    float XMax() const { return x + width; }
    float YMin() const { return y; }
    float YMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value);
    void SetYMax(float value) { height = value - y; }

    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Moves the rectangle so its centre is `center`; the size stays.
    void SetCenter(const Vector2& center);

    // XMin <= p.x < XMax and YMin <= p.y < YMax; a rectangle of negative
    // width or height contains nothing.
    bool Contains(const Vector2& point) const;
    // The same on (point.x, point.y).
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    // True when the two share some area; touching edges do not overlap.
    bool Overlaps(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace engine
