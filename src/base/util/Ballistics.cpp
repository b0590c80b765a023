/*
 * Aims projectiles by reducing each problem to a closed formula or a polynomial in flight time,
 * then turning the chosen root into a fire velocity. The polynomial solvers hand down to one
 * another: a vanishing leading coefficient drops to the next lower degree, and the quartic also
 * needs a cubic and two quadratics for its own roots. Roots leave in ascending order, which the
 * aiming code relies on to take the earliest hit first. Work is done in double and narrowed to
 * float when a velocity or gravity is returned.
 */
#include "base/util/Ballistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace fts {

namespace {

// Marks an absent root. Comparisons with it are false, so a test such as t > 0 rejects it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sorts the first `count` roots and writes them out, NaN after them.
template <std::size_t N>
int Emit(std::array<double, N> roots, int count, std::array<double*, N> out) {
    // Only the filled part is sorted; the unused slots still hold zeros that would otherwise mix
    // with real roots. One root 3 in a two-slot array comes out as 3, NaN.
    std::sort(roots.begin(), roots.begin() + count);
    for (int i = 0; i < static_cast<int>(N); ++i) {
        *out[static_cast<std::size_t>(i)] = i < count ? roots[static_cast<std::size_t>(i)] : kNaN;
    }
    return count;
}

struct Vec {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Vec ToVec(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}
engine::Vector3 ToVector3(const Vec& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Fire velocity and gravity for a flight of `duration` over the ground to
// `impact` that peaks at `maxHeight`: rising to the peak and falling from it
// must together take the duration.
bool LateralShot(const engine::Vector3& from, const engine::Vector3& impact, double duration,
                 float maxHeight, engine::Vector3& fireVelocity, float& gravity) {
    const double dx = static_cast<double>(impact.x) - from.x;
    const double dz = static_cast<double>(impact.z) - from.z;
    const double ground = std::hypot(dx, dz);
    const double rise = static_cast<double>(maxHeight) - from.y;
    const double fall = static_cast<double>(maxHeight) - impact.y;
    // These tests protect the divisions by ground and duration and both square roots below. On
    // failure the outputs are left untouched.
    if (IsZero(ground) || !(duration > 0.0) || rise < 0.0 || fall < 0.0)
        return false;
    // Falling a height h takes sqrt(2h / g), so the duration is sqrt(2 / g) * (sqrt(rise) +
    // sqrt(fall)), solved here for g. With rise = fall = 5 and duration 2, sum squared is 20, g =
    // 2 * 20 / 4 = 10 and up = sqrt(2 * 10 * 5) = 10: one second up, one down.
    const double sum = std::sqrt(rise) + std::sqrt(fall);
    const double g = 2.0 * sum * sum / (duration * duration);
    const double lateral = ground / duration;
    const double up = std::sqrt(2.0 * g * rise);
    fireVelocity = ToVector3({dx / ground * lateral, up, dz / ground * lateral});
    gravity = static_cast<float>(g);
    return true;
}

}  // namespace

// The band is absolute, not relative to the size of the inputs, so the scale of a polynomial's
// coefficients decides which of them count as zero. NaN is not zero.
bool IsZero(double d) {
    return d > -1e-9 && d < 1e-9;
}

int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1) {
    std::array<double, 2> roots{};
    int count = 0;
    if (IsZero(c0)) {
        // With c1 zero too there is no x left to solve for, and no root is reported, even if c2 is
        // also zero.
        if (!IsZero(c1))
            roots[count++] = -c2 / c1;
        return Emit(roots, count, {&s0, &s1});
    }
    // x^2 + 2px + q = 0
    const double p = c1 / (2.0 * c0);
    const double q = c2 / c0;
    const double d = p * p - q;
    if (IsZero(d)) {
        roots[count++] = -p;
    } else if (d > 0.0) {
        // The root away from zero first, the other from the product of the
        // roots, so that neither loses digits to cancellation.
        const double sq = std::sqrt(d);
        // For x^2 - 5x + 6, p = -2.5 and sq = 0.5, so far = 3 and the other root is 6 / 3 = 2. The
        // signs of -p and sq agree, so far is at least sq in size and the division is never by
        // zero.
        const double far = p >= 0.0 ? -p - sq : -p + sq;
        roots[count++] = far;
        roots[count++] = q / far;
    }
    return Emit(roots, count, {&s0, &s1});
}

int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2) {
    if (IsZero(c0)) {
        // The quadratic fills only two outputs, so the third must be set here.
        s2 = kNaN;
        return SolveQuadric(c1, c2, c3, s0, s1);
    }
    const double a = c1 / c0;
    const double b = c2 / c0;
    const double c = c3 / c0;
    // x = y - a/3 gives y^3 + 3py + 2q = 0.
    const double p = (b - a * a / 3.0) / 3.0;
    const double q = (2.0 * a * a * a / 27.0 - a * b / 3.0 + c) / 2.0;
    const double d = q * q + p * p * p;

    std::array<double, 3> roots{};
    int count = 0;
    // A zero discriminant means repeated roots: a triple one when q is zero too, else a single 2u
    // and a double -u. For x^3 - 3x - 2, p = q = -1 and u = 1, giving 2 and -1.
    if (IsZero(d)) {
        if (IsZero(q)) {
            roots[count++] = 0.0;
        } else {
            const double u = std::cbrt(-q);
            roots[count++] = 2.0 * u;
            roots[count++] = -u;
        }
    } else if (d < 0.0) {
        // Three real roots: the trigonometric form.
        const double ratio = std::clamp(-q / std::sqrt(-p * p * p), -1.0, 1.0);
        const double phi = std::acos(ratio) / 3.0;
        const double t = 2.0 * std::sqrt(-p);
        roots[count++] = t * std::cos(phi);
        roots[count++] = -t * std::cos(phi + std::numbers::pi / 3.0);
        roots[count++] = -t * std::cos(phi - std::numbers::pi / 3.0);
    } else {
        const double sq = std::sqrt(d);
        // One real root, by Cardano's formula. For x^3 + 3x - 4, p = 1, q = -2 and sq is about
        // 2.236, so the root is 1.618 - 0.618 = 1.
        roots[count++] = std::cbrt(sq - q) - std::cbrt(sq + q);
    }
    // Undoes the substitution, turning each y back into x.
    for (int i = 0; i < count; ++i)
        roots[static_cast<std::size_t>(i)] -= a / 3.0;
    return Emit(roots, count, {&s0, &s1, &s2});
}

int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1,
                 double& s2, double& s3) {
    if (IsZero(c0)) {
        s3 = kNaN;
        return SolveCubic(c1, c2, c3, c4, s0, s1, s2);
    }
    const double a = c1 / c0;
    const double b = c2 / c0;
    const double c = c3 / c0;
    const double d = c4 / c0;
    // x = y - a/4 gives y^4 + p y^2 + q y + r = 0.
    const double a2 = a * a;
    const double p = b - 3.0 * a2 / 8.0;
    const double q = c - a * b / 2.0 + a2 * a / 8.0;
    const double r = d - a * c / 4.0 + a2 * b / 16.0 - 3.0 * a2 * a2 / 256.0;

    std::array<double, 4> roots{};
    int count = 0;
    double r0 = kNaN;
    double r1 = kNaN;
    double r2 = kNaN;
    if (IsZero(r)) {
        // y (y^3 + p y + q) = 0
        roots[count++] = 0.0;
        // The cubic adds at most three roots to the zero above, which fits the four slots. When q
        // is zero as well, it finds y = 0 again.
        const int found = SolveCubic(1.0, 0.0, p, q, r0, r1, r2);
        const std::array<double, 3> cubic{r0, r1, r2};
        for (int i = 0; i < found; ++i)
            roots[count++] = cubic[static_cast<std::size_t>(i)];
    } else {
        // (y^2 + z)^2 = (2z - p) y^2 - q y + z^2 - r; z from the resolvent cubic
        // makes the right side a perfect square (u y - v)^2. Its largest root
        // keeps 2z - p from going negative.
        const int found = SolveCubic(1.0, -p / 2.0, -r, r * p / 2.0 - q * q / 8.0, r0, r1, r2);
        // Roots arrive ascending, so the last one found is the largest. A cubic with leading
        // coefficient 1 has at least one real root, so r0 is set.
        const double z = found == 3 ? r2 : (found == 2 ? r1 : r0);
        // Both radicands are nonnegative in exact arithmetic; the clamps absorb rounding that
        // would otherwise turn the roots into NaN.
        const double u = std::sqrt(std::max(2.0 * z - p, 0.0));
        double v = std::sqrt(std::max(z * z - r, 0.0));
        if (q < 0.0)
            v = -v;  // 2uv = q
        double q0 = kNaN;
        double q1 = kNaN;
        // Equal squares split into y^2 - uy + z + v = 0 and y^2 + uy + z - v = 0. For y^4 - 5y^2 +
        // 4 the largest z is 2, so u = 3 and v = 0, and the two quadratics give 1, 2 and -2, -1.
        int n = SolveQuadric(1.0, -u, z + v, q0, q1);
        if (n > 0)
            roots[count++] = q0;
        if (n > 1)
            roots[count++] = q1;
        n = SolveQuadric(1.0, u, z - v, q0, q1);
        if (n > 0)
            roots[count++] = q0;
        if (n > 1)
            roots[count++] = q1;
    }
    for (int i = 0; i < count; ++i)
        roots[static_cast<std::size_t>(i)] -= a / 4.0;
    return Emit(roots, count, {&s0, &s1, &s2, &s3});
}

float ballistic_range(float speed, float gravity, float initial_height) {
    // Both velocity components of a 45 degree shot.
    const float component = speed * 0.70710677f;
    // Horizontal speed times air time, where the air time is the later root of the height
    // equation. With component = 10 and gravity = 10, a height of 0 gives 1 * (10 + 10) = 20 and a
    // height of 15 gives 1 * (10 + 20) = 30. Gravity must not be zero.
    return (component / gravity) *
           (component + std::sqrt(component * component + 2.0f * gravity * initial_height));
}

int solve_ballistic_arc(const engine::Vector3& proj_pos, float proj_speed,
                        const engine::Vector3& target, float gravity, engine::Vector3& s0,
                        engine::Vector3& s1) {
    s0 = engine::kVector3Zero;
    s1 = engine::kVector3Zero;
    if (!(proj_speed > 0.0f) || !(gravity > 0.0f))
        return 0;
    const double speed = proj_speed;
    const double g = gravity;
    const double dx = static_cast<double>(target.x) - proj_pos.x;
    const double dy = static_cast<double>(target.y) - proj_pos.y;
    const double dz = static_cast<double>(target.z) - proj_pos.z;
    const double ground = std::hypot(dx, dz);

    // A vertical line has no ground direction to divide by, so it is handled apart. A target at
    // the start itself has dy = 0 and gets no solution.
    if (IsZero(ground)) {
        if (dy < 0.0) {
            s0 = ToVector3({0.0, -speed, 0.0});
            s1 = ToVector3({0.0, speed, 0.0});
            return 2;
        }
        // A shot straight up climbs speed^2 / (2g), which must reach dy.
        if (dy > 0.0 && speed * speed >= 2.0 * g * dy) {
            s0 = ToVector3({0.0, speed, 0.0});
            return 1;
        }
        return 0;
    }

    const double speed2 = speed * speed;
    // The tangent of the launch angle is (speed^2 -/+ root) / (g * ground). With speed 10, g 10,
    // ground 8 and dy 0 this is 10000 - 6400 = 3600, so root = 60 and the tangents are 40 / 80 and
    // 160 / 80, about 26.6 and 63.4 degrees.
    const double discriminant = speed2 * speed2 - g * (g * ground * ground + 2.0 * dy * speed2);
    if (discriminant < 0.0)
        return 0;
    const double root = std::sqrt(discriminant);
    const auto shot = [&](double rise) {
        const double angle = std::atan2(rise, g * ground);
        const double across = std::cos(angle) * speed / ground;
        return ToVector3({dx * across, std::sin(angle) * speed, dz * across});
    };
    s0 = shot(speed2 - root);
    // At the very limit of reach both angles coincide, so one shot is reported and s1 stays zero.
    if (IsZero(root))
        return 1;
    s1 = shot(speed2 + root);
    return 2;
}

int solve_ballistic_arc(const engine::Vector3& proj_pos, float proj_speed,
                        const engine::Vector3& target_pos, const engine::Vector3& target_velocity,
                        float gravity, engine::Vector3& s0, engine::Vector3& s1) {
    s0 = engine::kVector3Zero;
    s1 = engine::kVector3Zero;
    if (!(proj_speed > 0.0f) || !(gravity > 0.0f))
        return 0;
    // The projectile at p + u t - g t^2 / 2 meets the target at h + w t when
    // u t = (h - p) + w t + (0, g t^2 / 2, 0); |u| = speed gives a quartic in t.
    const Vec h{static_cast<double>(target_pos.x) - proj_pos.x,
                static_cast<double>(target_pos.y) - proj_pos.y,
                static_cast<double>(target_pos.z) - proj_pos.z};
    const Vec w = ToVec(target_velocity);
    const double g = gravity;
    const double speed = proj_speed;
    std::array<double, 4> times{};
    // Coefficients come from squaring both sides of the equation above and collecting powers of t,
    // from t^4 down to the constant.
    const int found =
        SolveQuartic(g * g / 4.0, g * w.y, Dot(w, w) + g * h.y - speed * speed, 2.0 * Dot(h, w),
                     Dot(h, h), times[0], times[1], times[2], times[3]);
    int count = 0;
    // Times are ascending, so the first two usable ones are the earliest hits; later ones are
    // ignored.
    for (int i = 0; i < found && count < 2; ++i) {
        const double t = times[static_cast<std::size_t>(i)];
        // Negative times lie in the past, and a time near zero would blow up the divisions by t
        // below.
        if (!(t > 0.0) || IsZero(t))
            continue;
        const engine::Vector3 velocity = ToVector3(
            {(h.x + w.x * t) / t, (h.y + w.y * t) / t + g * t / 2.0, (h.z + w.z * t) / t});
        (count == 0 ? s0 : s1) = velocity;
        ++count;
    }
    return count;
}

bool solve_ballistic_arc_lateral(const engine::Vector3& proj_pos, float lateral_speed,
                                 const engine::Vector3& target_pos, float max_height,
                                 engine::Vector3& fire_velocity, float& gravity) {
    if (!(lateral_speed > 0.0f))
        return false;
    // Flight time follows from the ground distance alone. A target straight above or below gives
    // zero, which LateralShot rejects.
    const double ground = std::hypot(static_cast<double>(target_pos.x) - proj_pos.x,
                                     static_cast<double>(target_pos.z) - proj_pos.z);
    return LateralShot(proj_pos, target_pos, ground / lateral_speed, max_height, fire_velocity,
                       gravity);
}

bool solve_ballistic_arc_lateral(const engine::Vector3& proj_pos, float lateral_speed,
                                 const engine::Vector3& target,
                                 const engine::Vector3& target_velocity, float max_height,
                                 engine::Vector3& fire_velocity, float& gravity,
                                 engine::Vector3& impact_point) {
    if (!(lateral_speed > 0.0f))
        return false;
    // Over the ground the shot covers lateral_speed * t; the target's ground
    // position after t must lie that far away.
    const double hx = static_cast<double>(target.x) - proj_pos.x;
    const double hz = static_cast<double>(target.z) - proj_pos.z;
    const double wx = target_velocity.x;
    const double wz = target_velocity.z;
    const double speed = lateral_speed;
    double t0 = kNaN;
    double t1 = kNaN;
    // Squares |h + w t| = speed * t over the ground. A target 30 ahead, running away at 5 from a
    // shot at 20, gives -375t^2 + 300t + 900 = 0 with roots -1.2 and 2, and 2 is 30 / (20 - 5).
    // Equal speeds zero the leading coefficient, and the solver then treats it as linear.
    const int found = SolveQuadric(wx * wx + wz * wz - speed * speed, 2.0 * (hx * wx + hz * wz),
                                   hx * hx + hz * hz, t0, t1);
    double t = kNaN;
    // Roots ascend, so t0 is the earlier meeting when positive; otherwise t1 is the only
    // candidate.
    if (found > 0 && t0 > 0.0) {
        t = t0;
    } else if (found > 1 && t1 > 0.0) {
        t = t1;
    }
    if (std::isnan(t))
        return false;
    // Vertical motion plays no part in finding t but does move the impact, so the peak is checked
    // against the target's height at time t, not its present one.
    const engine::Vector3 impact =
        ToVector3({target.x + wx * t, target.y + target_velocity.y * t, target.z + wz * t});
    if (!LateralShot(proj_pos, impact, t, max_height, fire_velocity, gravity))
        return false;
    // Written only on success; a failed call leaves the caller's value alone.
    impact_point = impact;
    return true;
}

}  // namespace fts
