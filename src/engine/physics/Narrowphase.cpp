/*
 * Decides whether two convex shapes meet, how far apart their cores are, and where a ray or a
 * moving shape first touches one. Overlap picks a direct test for pairs with a box and falls back
 * on CoreDistance, which shrinks a simplex of support points toward the origin. Sweep starts with
 * Overlap and then steps forward by repeated CoreDistance calls. RayCast has closed formulas for
 * boxes, spheres and triangles and hands the other kinds to Sweep as a moving point. Directions
 * must be unit vectors, because distances along them are returned as world units.
 */
#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace engine::shapes {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------- GJK

struct Vertex {
    // The two source points are kept beside their difference so that FromSimplex can turn weights
    // on w back into a nearest point on each shape.
    Vec w{0.0};  // a - b
    Vec a{0.0};
    Vec b{0.0};
};

// The first n entries count. After Reduce returns false, n is at most 3 and the weights sum to 1.
struct Simplex {
    std::array<Vertex, 4> v{};
    std::array<double, 4> lambda{};
    int n = 0;
};

// The part of a simplex nearest to the origin: which vertices and their weights.
struct Sub {
    int count = 0;
    std::array<int, 4> index{};
    std::array<double, 4> lambda{};
    Vec closest{0.0};
};

Sub OneVertex(const Simplex& s, int i) {
    Sub r;
    r.count = 1;
    r.index[0] = i;
    r.lambda[0] = 1.0;
    r.closest = s.v[i].w;
    return r;
}

// Projects the origin onto the edge and clamps to its ends. For a = (-1, 2, 0) and b = (3, 2, 0),
// t = 4 / 16 = 0.25 and the closest point is (0, 2, 0). An edge of no length gives t = 0 and falls
// back to vertex i instead of dividing by zero.
Sub OnSegment(const Simplex& s, int i, int j) {
    const Vec a = s.v[i].w;
    const Vec ab = s.v[j].w - a;
    const double denom = glm::dot(ab, ab);
    const double t = denom > 0.0 ? -glm::dot(a, ab) / denom : 0.0;
    if (t <= 0.0)
        return OneVertex(s, i);
    if (t >= 1.0)
        return OneVertex(s, j);
    Sub r;
    r.count = 2;
    r.index = {i, j, 0, 0};
    r.lambda = {1.0 - t, t, 0.0, 0.0};
    r.closest = a + ab * t;
    return r;
}

Sub Nearer(const Sub& x, const Sub& y) {
    return glm::dot(y.closest, y.closest) < glm::dot(x.closest, x.closest) ? y : x;
}

// Closest point of triangle (i, j, k) to the origin, by Voronoi regions.
Sub OnTriangle(const Simplex& s, int i, int j, int k) {
    // The six dot products d1 to d6 measure the origin along ab and ac as seen from each corner.
    // Corners and edges are ruled out first, so the weights computed at the end belong to a point
    // inside the face.
    const Vec a = s.v[i].w;
    const Vec b = s.v[j].w;
    const Vec c = s.v[k].w;
    const Vec ab = b - a;
    const Vec ac = c - a;
    const double d1 = -glm::dot(ab, a);
    const double d2 = -glm::dot(ac, a);
    if (d1 <= 0.0 && d2 <= 0.0)
        return OneVertex(s, i);
    const double d3 = -glm::dot(ab, b);
    const double d4 = -glm::dot(ac, b);
    if (d3 >= 0.0 && d4 <= d3)
        return OneVertex(s, j);
    // vc, vb and va are the unscaled weights of c, b and a. One that is zero or negative puts the
    // origin beyond the edge opposite that corner, and the two further signs check that it falls
    // between the ends of that edge.
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
        return OnSegment(s, i, j);
    const double d5 = -glm::dot(ab, c);
    const double d6 = -glm::dot(ac, c);
    if (d6 >= 0.0 && d5 <= d6)
        return OneVertex(s, k);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
        return OnSegment(s, i, k);
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0)
        return OnSegment(s, j, k);
    const double sum = va + vb + vc;
    // Written as a negation so that a NaN sum also takes this branch and never reaches the
    // divisions below.
    if (!(sum > 1e-300)) {
        // Flat triangle: the nearest of its edges.
        return Nearer(Nearer(OnSegment(s, i, j), OnSegment(s, i, k)), OnSegment(s, j, k));
    }
    const double v = vb / sum;
    const double w = vc / sum;
    Sub r;
    r.count = 3;
    r.index = {i, j, k, 0};
    r.lambda = {1.0 - v - w, v, w, 0.0};
    r.closest = a + ab * v + ac * w;
    return r;
}

// Whether the origin and d lie on opposite sides of plane (a, b, c); a flat
// tetrahedron counts every face as facing the origin.
bool OriginOutside(const Vec& a, const Vec& b, const Vec& c, const Vec& d) {
    // The sign of n depends on the winding, so the origin is compared with d, the fourth corner,
    // and not with a fixed side. The flatness limit is relative: d counts as lying in the plane
    // when its height is at most 1e-12 of its distance from a, whatever the size of the shapes.
    const Vec n = glm::cross(b - a, c - a);
    const double sideOrigin = -glm::dot(a, n);
    const double sideD = glm::dot(d - a, n);
    const double scale = glm::dot(n, n) * glm::dot(d - a, d - a);
    if (sideD * sideD <= 1e-24 * scale)
        return true;
    return sideOrigin * sideD < 0.0;
}

// Replaces the simplex by its part nearest to the origin. True when the
// origin lies inside the tetrahedron.
bool Reduce(Simplex& s, Vec& closest) {
    Sub sub;
    switch (s.n) {
        case 1:
            sub = OneVertex(s, 0);
            break;
        case 2:
            sub = OnSegment(s, 0, 1);
            break;
        case 3:
            sub = OnTriangle(s, 0, 1, 2);
            break;
        default: {
            // Each row holds the three corners of a face and then the corner opposite it. Only
            // faces with the origin on their outer side can hold the nearest point; when there is
            // none, the origin is enclosed and the shapes meet.
            constexpr int faces[4][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}};
            bool any = false;
            for (const auto& f : faces) {
                if (!OriginOutside(s.v[f[0]].w, s.v[f[1]].w, s.v[f[2]].w, s.v[f[3]].w))
                    continue;
                const Sub candidate = OnTriangle(s, f[0], f[1], f[2]);
                sub = any ? Nearer(sub, candidate) : candidate;
                any = true;
            }
            if (!any) {
                closest = Vec(0.0);
                return true;
            }
            break;
        }
    }
    // Built in a separate simplex because sub.index refers to the old slots, which copying in
    // place could overwrite. Dropping the unused vertices frees the slot for the next support
    // point.
    Simplex next;
    next.n = sub.count;
    for (int i = 0; i < sub.count; ++i) {
        next.v[i] = s.v[sub.index[i]];
        next.lambda[i] = sub.lambda[i];
    }
    s = next;
    closest = sub.closest;
    return false;
}

// The weights found for the differences apply equally to the points of A and of B, so one pass
// recovers both nearest points.
Closest FromSimplex(const Simplex& s, double distance) {
    Closest c;
    c.distance = distance;
    for (int i = 0; i < s.n; ++i) {
        c.onA += s.v[i].a * s.lambda[i];
        c.onB += s.v[i].b * s.lambda[i];
    }
    return c;
}

// ---------------------------------------------------------------- SAT

bool SeparatedOn(const Vec& axis, const Convex& box, double lo, double hi, double tolerance) {
    // [lo, hi]: the other shape projected on the axis, relative to the box centre.
    double reach = 0.0;
    // Half the box's width along the axis. Half extents (1, 2, 0.5) on an axis (0.6, 0.8, 0) in
    // the box's own frame reach 0.6 + 1.6 = 2.2. The axis must be a unit vector for the tolerance
    // to be in world units.
    for (int i = 0; i < 3; ++i)
        reach += box.half[i] * std::fabs(glm::dot(box.axis[i], axis));
    return lo > reach + tolerance || hi < -reach - tolerance;
}

// Tries up to 15 axes: three face normals of each box and the nine cross products of their edges.
// One separating axis settles the answer, so the cheaper face axes go first.
bool BoxBox(const Convex& a, const Convex& b, double tolerance) {
    const Vec t = b.center - a.center;
    auto separated = [&](Vec axis) {
        const double length = glm::length(axis);
        if (length < 1e-9)
            return false;  // parallel edges: covered by the face axes
        axis /= length;
        double reachB = 0.0;
        for (int i = 0; i < 3; ++i)
            reachB += b.half[i] * std::fabs(glm::dot(b.axis[i], axis));
        const double mid = glm::dot(t, axis);
        return SeparatedOn(axis, a, mid - reachB, mid + reachB, tolerance);
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a.axis[i]) || separated(b.axis[i]))
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(a.axis[i], b.axis[j])))
                return false;
        }
    }
    return true;
}

// Tries up to 13 axes: the box's three face normals, the triangle's normal and nine edge cross
// products. Corners are taken relative to the box centre, as SeparatedOn expects.
bool BoxTriangle(const Convex& box, const Convex& tri, double tolerance) {
    const std::array<Vec, 3> q = {tri.p[0] - box.center, tri.p[1] - box.center,
                                  tri.p[2] - box.center};
    auto separated = [&](Vec axis) {
        const double length = glm::length(axis);
        // A cross product of parallel edges, or the normal of a flat triangle, has no direction to
        // test. It is passed over, since dividing by its length would spoil the projections.
        if (length < 1e-12)
            return false;
        axis /= length;
        const double p0 = glm::dot(q[0], axis);
        const double p1 = glm::dot(q[1], axis);
        const double p2 = glm::dot(q[2], axis);
        return SeparatedOn(axis, box, std::min({p0, p1, p2}), std::max({p0, p1, p2}), tolerance);
    };
    const std::array<Vec, 3> edges = {q[1] - q[0], q[2] - q[1], q[0] - q[2]};
    for (int i = 0; i < 3; ++i) {
        if (separated(box.axis[i]))
            return false;
    }
    if (separated(glm::cross(edges[0], edges[1])))
        return false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(box.axis[i], edges[j])))
                return false;
        }
    }
    return true;
}

// Sums the squared excess beyond each pair of faces, which is the squared distance to the box.
// Half extents of 1 and an offset of (3, 0.5, -2) give 4 + 0 + 1 = 5, so a radius of 2 misses and
// 2.5 touches.
bool BoxPoint(const Convex& box, const Convex& point, double tolerance) {
    const Vec d = point.p[0] - box.center;
    double sq = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double along = glm::dot(d, box.axis[i]);
        const double outside = std::fabs(along) - box.half[i];
        if (outside > 0.0)
            sq += outside * outside;
    }
    const double reach = point.radius + tolerance;
    return sq <= reach * reach;
}

// ---------------------------------------------------------------- rays

bool RayBox(const Convex& box, const Vec& origin, const Vec& dir, double maxDistance,
            CastHit& hit) {
    // Clips the ray against three pairs of parallel faces; it is in the box from the latest entry
    // to the earliest exit. From -3 along an axis with half extent 1, t0 = 2 and t1 = 4, and the
    // normal points back along that axis.
    const Vec rel = origin - box.center;
    double enter = -kInf;
    double exit = kInf;
    int enterAxis = -1;
    double enterSign = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double o = glm::dot(rel, box.axis[i]);
        const double d = glm::dot(dir, box.axis[i]);
        // A ray parallel to a pair of faces never crosses them, so it must already run between
        // them. This also keeps the divisions below away from zero.
        if (std::fabs(d) < 1e-15) {
            if (std::fabs(o) > box.half[i])
                return false;
            continue;
        }
        double t0 = (-box.half[i] - o) / d;
        double t1 = (box.half[i] - o) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = d > 0.0 ? -1.0 : 1.0;
        }
        exit = std::min(exit, t1);
        if (enter > exit)
            return false;
    }
    // A negative entry means that the box holds the origin or lies behind it; neither counts as a
    // hit.
    if (enterAxis < 0 || enter < 0.0 || enter > maxDistance)
        return false;
    hit.distance = enter;
    hit.point = origin + dir * enter;
    hit.normal = box.axis[enterAxis] * enterSign;
    return true;
}

// Solves t² + 2bt + c = 0 for the nearer root. From 5 units away, aimed at the centre of a sphere
// of radius 2, b = -5, c = 21 and disc = 4, so t = 3.
bool RaySphere(const Convex& sphere, const Vec& origin, const Vec& dir, double maxDistance,
               CastHit& hit) {
    const Vec m = origin - sphere.p[0];
    const double b = glm::dot(m, dir);
    const double c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (c < 0.0)
        return false;  // starts inside
    if (b > 0.0)
        return false;  // pointing away
    const double disc = b * b - c;
    if (disc < 0.0)
        return false;
    const double t = std::max(0.0, -b - std::sqrt(disc));
    if (t > maxDistance)
        return false;
    hit.distance = t;
    hit.point = origin + dir * t;
    const Vec out = hit.point - sphere.p[0];
    const double length = glm::length(out);
    // With radius 0 the hit can be the centre itself, which gives no outward direction; the normal
    // then faces the caster.
    hit.normal = length > 0.0 ? out / length : -dir;
    return true;
}

// Möller-Trumbore test: u and v are the weights of p[1] and p[2] at the crossing. Only the size of
// det is checked, not its sign, so both sides of the triangle can be hit.
bool RayTriangle(const Convex& tri, const Vec& origin, const Vec& dir, double maxDistance,
                 CastHit& hit) {
    const Vec e1 = tri.p[1] - tri.p[0];
    const Vec e2 = tri.p[2] - tri.p[0];
    const Vec pv = glm::cross(dir, e2);
    const double det = glm::dot(e1, pv);
    // The limit scales with the edge lengths, so small triangles are not mistaken for ones
    // parallel to the ray. An edge of no length is rejected here too, before the division.
    if (std::fabs(det) <= 1e-14 * glm::length(e1) * glm::length(e2))
        return false;
    const double inv = 1.0 / det;
    const Vec tv = origin - tri.p[0];
    const double u = glm::dot(tv, pv) * inv;
    if (u < 0.0 || u > 1.0)
        return false;
    const Vec qv = glm::cross(tv, e1);
    const double v = glm::dot(dir, qv) * inv;
    if (v < 0.0 || u + v > 1.0)
        return false;
    const double t = glm::dot(e2, qv) * inv;
    if (t < 0.0 || t > maxDistance)
        return false;
    Vec n = glm::normalize(glm::cross(e1, e2));
    if (glm::dot(n, dir) > 0.0)
        n = -n;
    hit.distance = t;
    hit.point = origin + dir * t;
    hit.normal = n;
    return true;
}

}  // namespace

// Works on the difference of the two cores, where v is the point found nearest to the origin so
// far and its length the distance. The offset is added to A's support points, so Sweep can move A
// without rebuilding it.
Closest CoreDistance(const Convex& a, const Vec& offsetA, const Convex& b) {
    Simplex s;
    Vec v = a.AnyPoint() + offsetA - b.AnyPoint();
    double previous = kInf;
    for (int iteration = 0; iteration < 128; ++iteration) {
        const double vv = glm::dot(v, v);
        if (vv <= 1e-28)
            return s.n > 0 ? FromSimplex(s, 0.0) : Closest{0.0, v, Vec(0.0)};
        Vertex w;
        // A's farthest point against v minus B's farthest along v is the point of the difference
        // that lies farthest toward the origin.
        w.a = a.Support(-v) + offsetA;
        w.b = b.Support(v);
        w.w = w.a - w.b;
        // No support point beyond the current one: |v| is the distance.
        if (s.n > 0 && vv - glm::dot(v, w.w) <= 1e-12 * vv)
            break;
        // Meeting the same support point again means that no progress is left, and adding it twice
        // would only make the simplex flat.
        bool repeated = false;
        for (int i = 0; i < s.n; ++i)
            repeated = repeated || s.v[i].w == w.w;
        if (repeated)
            break;
        // There is always a free slot: Reduce either ended the search or left at most three of the
        // four vertices.
        s.v[s.n] = w;
        s.lambda[s.n] = 0.0;
        ++s.n;
        if (Reduce(s, v))
            return FromSimplex(s, 0.0);
        const double now = glm::dot(v, v);
        if (now >= previous)
            break;  // float noise: no more progress
        previous = now;
    }
    return FromSimplex(s, std::sqrt(glm::dot(v, v)));
}

// The box tests are symmetric, so the arguments are swapped to put the box first. Two boxes, or a
// box and a triangle, are compared without their margins, which MakeBox and MakeTriangle do not
// take.
bool Overlap(const Convex& a, const Convex& b, double tolerance) {
    if (a.kind == Kind::Box && b.kind == Kind::Box)
        return BoxBox(a, b, tolerance);
    if (a.kind == Kind::Box && b.kind == Kind::Triangle)
        return BoxTriangle(a, b, tolerance);
    if (b.kind == Kind::Box && a.kind == Kind::Triangle)
        return BoxTriangle(b, a, tolerance);
    if (a.kind == Kind::Box && b.kind == Kind::Point)
        return BoxPoint(a, b, tolerance);
    if (b.kind == Kind::Box && a.kind == Kind::Point)
        return BoxPoint(b, a, tolerance);
    const Closest c = CoreDistance(a, Vec(0.0), b);
    return c.distance <= a.radius + b.radius + tolerance;
}

bool RayCast(const Convex& shape, const Vec& origin, const Vec& direction, double maxDistance,
             CastHit& hit) {
    switch (shape.kind) {
        case Kind::Box:
            return RayBox(shape, origin, direction, maxDistance, hit);
        case Kind::Point:
            return RaySphere(shape, origin, direction, maxDistance, hit);
        case Kind::Triangle:
            return RayTriangle(shape, origin, direction, maxDistance, hit);
        // Segments and hulls are swept against by a point of radius 0. A start inside is reported
        // as no hit, in line with the other kinds.
        default:
            return Sweep(MakePoint(origin), direction, maxDistance, shape, hit) == SweepResult::Hit;
    }
}

// For two spheres of radius 1 with centres 10 apart, moving head-on, the gap is 8. The first step
// goes to just short of 8, the next pass finds the gap small enough, and the remainder is added to
// give 8.
SweepResult Sweep(const Convex& a, const Vec& direction, double maxDistance, const Convex& b,
                  CastHit& hit) {
    if (Overlap(a, b))
        return SweepResult::StartsInside;
    // Conservative advancement: the plane through the nearest points separates
    // the shapes, so moving up to it can never pass through B. Each move aims
    // a little short of contact, where the nearest points are still well
    // defined; the last bit is added from the final gap.
    constexpr double kAim = 0.25 * kTouchTolerance;
    double t = 0.0;
    Vec normal(0.0);
    Vec onB(0.0);
    double gap = kInf;
    double closing = 0.0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        const Closest c = CoreDistance(a, direction * t, b);
        gap = c.distance - a.radius - b.radius;
        // Once the cores meet, their nearest points give no direction, so the normal and contact
        // point of the previous step are kept.
        if (c.distance > 1e-12) {
            normal = (c.onB - c.onA) / c.distance;
            onB = c.onB;
        }
        // The share of each unit of travel that narrows the gap. Zero or less means A slides past
        // or moves away, and since both shapes are convex it cannot meet B later.
        closing = glm::dot(direction, normal);
        if (gap <= 0.5 * kTouchTolerance)
            break;
        if (closing <= 1e-12)
            return SweepResult::Miss;
        t += (gap - kAim) / closing;
        if (t > maxDistance)
            return SweepResult::Miss;
    }
    // Reached with a wide gap only when the iterations ran out; a small remainder is still
    // accepted as contact.
    if (gap > 1e-3)
        return SweepResult::Miss;
    if (closing > 1e-12)
        t = std::min(maxDistance, t + std::max(0.0, gap) / closing);
    hit.distance = t;
    hit.normal = -normal;
    // onB lies on B's core, so it is moved back toward A by B's margin to reach the surface.
    hit.point = onB - normal * b.radius;
    return SweepResult::Hit;
}

}  // namespace engine::shapes
