/*
 * Builds the convex primitives and answers geometric questions about them: the farthest point in a
 * direction, some point inside, and the bounding box. A shape is a core (point, segment, triangle,
 * box or hull) plus a rounding radius. Support and AnyPoint describe the core alone, whereas Aabb
 * includes the radius.
 */
#include "engine/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace engine::shapes {

namespace {
// Linear scan for the largest dot product; on a tie the earlier point wins. The span must not be
// empty, which is why Support checks a hull first.
Vec BestOf(std::span<const Vec> points, const Vec& d) {
    Vec best = points.front();
    double bestDot = glm::dot(best, d);
    for (const Vec& q : points.subspan(1)) {
        const double value = glm::dot(q, d);
        if (value > bestDot) {
            bestDot = value;
            best = q;
        }
    }
    return best;
}
}  // namespace

Vec Convex::Support(const Vec& d) const {
    switch (kind) {
        case Kind::Point:
            return p[0];
        case Kind::Segment:
            return glm::dot(p[1] - p[0], d) > 0.0 ? p[1] : p[0];
        case Kind::Triangle:
            return BestOf(std::span<const Vec>(p.data(), 3), d);
        case Kind::Box: {
            Vec out = center;
            for (int i = 0; i < 3; ++i) {
                // Each axis independently picks the face on the side of d: for an unrotated box
                // with half (1, 2, 3) and d = (1, -1, 0), the corner is center + (1, -2, 3), as a
                // zero dot counts as positive.
                const double s = glm::dot(axis[i], d) >= 0.0 ? 1.0 : -1.0;
                out += axis[i] * (s * half[i]);
            }
            return out;
        }
        case Kind::Hull:
            return hull.empty() ? Vec(0.0) : BestOf(hull, d);
    }
    return p[0];
}

Vec Convex::AnyPoint() const {
    if (kind == Kind::Box)
        return center;
    if (kind == Kind::Hull)
        return hull.empty() ? Vec(0.0) : hull.front();
    return p[0];
}

void Convex::Aabb(Vec& min, Vec& max) const {
    const double inf = std::numeric_limits<double>::infinity();
    min = Vec(inf);
    max = Vec(-inf);
    auto add = [&](const Vec& q) {
        min = glm::min(min, q);
        max = glm::max(max, q);
    };
    switch (kind) {
        case Kind::Point:
            add(p[0]);
            break;
        case Kind::Segment:
            add(p[0]);
            add(p[1]);
            break;
        case Kind::Triangle:
            add(p[0]);
            add(p[1]);
            add(p[2]);
            break;
        case Kind::Box: {
            // Sums how far the three half axes extend along each world axis. A box of half size 1
            // turned 45 degrees about Z reaches 0.707 + 0.707 = 1.414 in X and Y, and 1 in Z.
            Vec reach(0.0);
            for (int i = 0; i < 3; ++i)
                reach += glm::abs(axis[i]) * half[i];
            add(center - reach);
            add(center + reach);
            break;
        }
        case Kind::Hull:
            for (const Vec& q : hull)
                add(q);
            if (hull.empty())
                add(Vec(0.0));
            break;
    }
    // The core's box grows by the radius on all sides, which is exact for a rounded shape.
    min -= Vec(radius);
    max += Vec(radius);
}

Convex MakePoint(const Vec& p, double radius) {
    Convex c;
    c.kind = Kind::Point;
    c.p[0] = p;
    c.radius = std::max(0.0, radius);
    return c;
}

Convex MakeSegment(const Vec& a, const Vec& b, double radius) {
    Convex c;
    c.kind = Kind::Segment;
    c.p[0] = a;
    c.p[1] = b;
    c.radius = std::max(0.0, radius);
    return c;
}

Convex MakeTriangle(const Vec& a, const Vec& b, const Vec& c3) {
    Convex c;
    c.kind = Kind::Triangle;
    c.p = {a, b, c3};
    return c;
}

Convex MakeBox(const Vec& center, const std::array<Vec, 3>& axes, const Vec& half) {
    Convex c;
    c.kind = Kind::Box;
    c.center = center;
    for (int i = 0; i < 3; ++i) {
        const double length = glm::length(axes[i]);
        // Axes are normalised because Support and Aabb multiply them by the half sizes. A
        // zero-length axis would divide by zero, so the matching world axis replaces it.
        c.axis[i] = length > 0.0 ? axes[i] / length
                                 : Vec(i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0, i == 2 ? 1.0 : 0.0);
    }
    c.half = glm::abs(half);
    return c;
}

Convex MakeHull(std::span<const Vec> points) {
    Convex c;
    c.kind = Kind::Hull;
    // Only a view is stored: the points must outlive the Convex and must not be reallocated
    // meanwhile.
    c.hull = points;
    return c;
}

}  // namespace engine::shapes
