#pragma once
// The exact tests between two convex shapes: overlap (touching counts),
// distance, ray and sweep. Box against box and box against triangle use the
// separating axis test; everything else the GJK distance between the cores,
// less the margins. Internal to engine/physics.

#include "engine/physics/ConvexShape.h"

namespace engine::shapes {

struct Closest {
    double distance = 0.0;  // between the cores, 0 when they meet
    Vec onA{0.0};           // nearest point of A's core (moved by the offset)
    Vec onB{0.0};           // nearest point of B's core
};

// Distance between the cores of A moved by offsetA and B.
Closest CoreDistance(const Convex& a, const Vec& offsetA, const Convex& b);

// True when the shapes meet or lie within `tolerance` of each other.
bool Overlap(const Convex& a, const Convex& b, double tolerance = kTouchTolerance);

struct CastHit {
    double distance = 0.0;
    Vec point{0.0};   // on the surface of the shape that was hit
    Vec normal{0.0};  // unit, out of the shape that was hit, toward the caster
};

// Ray from origin along the unit direction; a shape that holds the origin is
// not hit (only surfaces seen from outside are).
bool RayCast(const Convex& shape, const Vec& origin, const Vec& direction, double maxDistance,
             CastHit& hit);

enum class SweepResult { Miss, Hit, StartsInside };
// A moved along the unit direction up to maxDistance against B. StartsInside
// when they already overlap (touching included) before moving.
SweepResult Sweep(const Convex& a, const Vec& direction, double maxDistance, const Convex& b,
                  CastHit& hit);

}  // namespace engine::shapes
