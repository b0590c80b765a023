#pragma once
// World-space shapes as the queries see them: a convex core (a point, a
// segment, a triangle, an oriented box or the hull of a point set) with a
// round margin around it, so that a sphere is a point with a radius and a
// capsule a segment with one. Everything here is in double precision: the
// contact tests decide "touching" to a hundred-thousandth of a unit, and
// rotated float boxes would otherwise disagree with themselves.
//
// Internal to engine/physics; game code uses Physics and the colliders.

#include <array>
#include <glm/vec3.hpp>
#include <span>

namespace engine::shapes {

using Vec = glm::dvec3;

// Distance up to which two shapes still count as touching (world units).
inline constexpr double kTouchTolerance = 1e-5;

enum class Kind { Point, Segment, Triangle, Box, Hull };

struct Convex {
    Kind kind = Kind::Point;
    std::array<Vec, 3> p{};     // Point: p[0]; Segment: p[0..1]; Triangle: p[0..2]
    Vec center{0.0};            // Box: the middle
    std::array<Vec, 3> axis{};  // Box: unit axes
    Vec half{0.0};              // Box: half extents along the axes, never negative
    std::span<const Vec> hull;  // Hull: the points (not owned; outlives the shape)
    double radius = 0.0;        // margin around the core

    // The point of the core farthest along d (any one when several tie).
    Vec Support(const Vec& d) const;
    // Some point of the core.
    Vec AnyPoint() const;
    // Axis-aligned box around the shape, margin included.
    void Aabb(Vec& min, Vec& max) const;
};

Convex MakePoint(const Vec& p, double radius = 0.0);
Convex MakeSegment(const Vec& a, const Vec& b, double radius = 0.0);
Convex MakeTriangle(const Vec& a, const Vec& b, const Vec& c);
// Axes are normalised here; negative half extents count as their size.
Convex MakeBox(const Vec& center, const std::array<Vec, 3>& axes, const Vec& half);
Convex MakeHull(std::span<const Vec> points);

}  // namespace engine::shapes
