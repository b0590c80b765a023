/*
 * Tests the polynomial solvers and the ballistic functions for aiming a shot. Solver results are
 * compared with known roots, mostly through Solve, which turns the output slots into a vector.
 * Firing solutions are checked by flying them: Flight tells where the shot is after t seconds, and
 * that must be the target's position at that time within a tolerance. The lateral tests fix the
 * ground speed and the peak height and let the function find the gravity.
 */
#include "base/util/Ballistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/MathTestUtil.h"

namespace {

using engine::Vector3;
using engine::test::Near;

constexpr float kGravity = 9.81f;

// Where a shot fired from `from` with `velocity` is after t seconds.
Vector3 Flight(const Vector3& from, const Vector3& velocity, float gravity, float t) {
    return from + velocity * t + Vector3(0.0f, -0.5f * gravity * t * t, 0.0f);
}

TEST(Ballistics, IsZeroIsAnOpenIntervalOfOneBillionth) {
    EXPECT_TRUE(fts::IsZero(0.0));
    EXPECT_TRUE(fts::IsZero(9.9e-10));
    EXPECT_TRUE(fts::IsZero(-9.9e-10));
    EXPECT_FALSE(fts::IsZero(1e-9));
    EXPECT_FALSE(fts::IsZero(-1e-9));
}

struct RootCase {
    std::vector<double> coefficients;
    std::vector<double> roots;
};

// The number of coefficients, highest power first, picks the solver: 3, 4 or 5 of them mean degree
// 2, 3 or 4. The slots start at 0, so a NaN behind the last root shows that the solver itself
// marked the slot unused.
std::vector<double> Solve(const std::vector<double>& c) {
    double s[4] = {0, 0, 0, 0};
    int n = 0;
    if (c.size() == 3)
        n = fts::SolveQuadric(c[0], c[1], c[2], s[0], s[1]);
    if (c.size() == 4)
        n = fts::SolveCubic(c[0], c[1], c[2], c[3], s[0], s[1], s[2]);
    if (c.size() == 5)
        n = fts::SolveQuartic(c[0], c[1], c[2], c[3], c[4], s[0], s[1], s[2], s[3]);
    const int slots = static_cast<int>(c.size()) - 1;
    for (int i = n; i < slots; ++i)
        EXPECT_TRUE(std::isnan(s[i])) << "unused slot " << i;
    return std::vector<double>(s, s + n);
}

// A repeated root is reported once: x^2 + 2x + 1 gives just -1, and (x - 1)^2 (x - 2) gives 1 and
// 2. A leading 0 lowers the degree, so 0, 2, -4 is solved as 2x - 4 = 0.
TEST(Ballistics, PolynomialSolversFindTheRealRootsInAscendingOrder) {
    const RootCase cases[] = {
        {{1, -3, 2}, {1, 2}},
        {{1, 2, 1}, {-1}},
        {{1, 0, 1}, {}},
        {{0, 2, -4}, {2}},
        {{0, 0, 5}, {}},
        {{1, -6, 11, -6}, {1, 2, 3}},
        {{2, -12, 22, -12}, {1, 2, 3}},
        {{1, 0, 0, -8}, {2}},
        {{1, -3, 3, -1}, {1}},
        {{1, -4, 5, -2}, {1, 2}},
        {{0, 1, -3, 2}, {1, 2}},
        {{1, -10, 35, -50, 24}, {1, 2, 3, 4}},
        {{1, -1, -7, 1, 6}, {-2, -1, 1, 3}},
        {{1, 0, -5, 0, 4}, {-2, -1, 1, 2}},
        {{1, 0, 0, 0, -16}, {-2, 2}},
        {{1, 0, 0, 0, 1}, {}},
        {{0, 1, -6, 11, -6}, {1, 2, 3}},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case with " << c.coefficients.size()
                                        << " coefficients, first roots " << c.roots.size());
        const std::vector<double> roots = Solve(c.coefficients);
        ASSERT_EQ(roots.size(), c.roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-7);
    }
}

TEST(Ballistics, QuadricKeepsTheSmallRootExactBesideAHugeOne) {
    // 1e-8 x^2 + x + 1: the textbook formula loses the root near -1 to cancellation.
    double s0 = 0.0;
    double s1 = 0.0;
    ASSERT_EQ(fts::SolveQuadric(1e-8, 1.0, 1.0, s0, s1), 2);
    EXPECT_NEAR(s0, -1e8 + 1.0, 1e-6);
    // The formula's -1 + sqrt(1 - 4e-8) subtracts nearly equal numbers and keeps only about half
    // of the digits, which this tight limit would expose.
    EXPECT_NEAR(s1, -1.00000001, 1e-15);
}

TEST(Ballistics, RangeOfA45DegreeShotMatchesItsFlight) {
    for (const float height : {0.0f, 5.0f}) {
        const float range = fts::ballistic_range(10.0f, kGravity, height);
        const float v = 10.0f * 0.70710677f;
        // The positive root of height + v * t - g * t * t / 2 = 0, when the shot is down at y = 0.
        // From the ground the range becomes 2 * v * v / g = 100 / 9.81, about 10.19.
        const float t = (v + std::sqrt(v * v + 2.0f * kGravity * height)) / kGravity;
        const Vector3 landing = Flight({0.0f, height, 0.0f}, {v, v, 0.0f}, kGravity, t);
        EXPECT_NEAR(landing.y, 0.0f, 1e-4f);
        EXPECT_NEAR(range, landing.x, 1e-4f);
    }
    EXPECT_NEAR(fts::ballistic_range(10.0f, kGravity, 0.0f), 100.0f / kGravity, 1e-4f);
}

TEST(Ballistics, StaticTargetIsHitByTheFlatAndTheLoftedArc) {
    const Vector3 from(0.0f, 1.0f, 0.0f);
    const Vector3 target(20.0f, 3.0f, 5.0f);
    Vector3 s0;
    Vector3 s1;
    ASSERT_EQ(fts::solve_ballistic_arc(from, 20.0f, target, kGravity, s0, s1), 2);
    EXPECT_LT(s0.y, s1.y) << "s0 is the flat arc";
    for (const Vector3& v : {s0, s1}) {
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 20.0f, 1e-4f);
        const float t = std::hypot(20.0f, 5.0f) / std::hypot(v.x, v.z);
        EXPECT_TRUE(Near(Flight(from, v, kGravity, t), target, 1e-3f));
    }

    // The target is out of reach at this speed. The call also has to clear s0, which still holds
    // the flat arc from above.
    EXPECT_EQ(fts::solve_ballistic_arc(from, 5.0f, {1000.0f, 0.0f, 0.0f}, kGravity, s0, s1), 0);
    EXPECT_EQ(s0, Vector3(0.0f));
    EXPECT_EQ(fts::solve_ballistic_arc(from, 20.0f, target, 0.0f, s0, s1), 0);
    // A target straight overhead has no direction over the ground, so the one answer is a shot
    // straight up at full speed. A target at the firing point has no answer.
    EXPECT_EQ(fts::solve_ballistic_arc(from, 20.0f, from + Vector3(0, 5, 0), kGravity, s0, s1), 1);
    EXPECT_EQ(s0, Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(fts::solve_ballistic_arc(from, 20.0f, from, kGravity, s0, s1), 0);
}

TEST(Ballistics, MovingTargetIsMetWhereItWillBe) {
    const Vector3 from(0.0f, 0.0f, 0.0f);
    const Vector3 target(10.0f, 2.0f, 0.0f);
    const Vector3 velocity(0.0f, 0.0f, 3.0f);
    Vector3 s0;
    Vector3 s1;
    const int count = fts::solve_ballistic_arc(from, 25.0f, target, velocity, kGravity, s0, s1);
    ASSERT_EQ(count, 2);
    for (const Vector3& v : {s0, s1}) {
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 25.0f, 1e-3f);
        // The target moves along z alone, so the shot meets it when x reaches 10. The larger v.x
        // therefore means the earlier hit.
        const float t = 10.0f / v.x;
        EXPECT_TRUE(Near(Flight(from, v, kGravity, t), target + velocity * t, 1e-3f));
    }
    EXPECT_GT(s0.x, s1.x) << "s0 arrives first";
    EXPECT_EQ(fts::solve_ballistic_arc(from, 2.0f, target, {0.0f, 0.0f, 30.0f}, kGravity, s0, s1),
              0);
}

TEST(Ballistics, LateralShotPeaksAtTheGivenHeightAndLandsOnTheTarget) {
    const Vector3 from(0.0f, 0.0f, 0.0f);
    const Vector3 target(8.0f, 1.0f, 6.0f);  // 10 away over the ground
    Vector3 fire;
    float gravity = 0.0f;
    // Ten units over the ground at speed 5 take 2 seconds. Height 1 at that time and a peak of 4
    // demand 2 * vy - 2 * g = 1 and vy * vy / (2 * g) = 4, met by g of about 6.96 and vy of about
    // 7.46.
    ASSERT_TRUE(fts::solve_ballistic_arc_lateral(from, 5.0f, target, 4.0f, fire, gravity));
    EXPECT_NEAR(std::hypot(fire.x, fire.z), 5.0f, 1e-5f);
    EXPECT_NEAR(fire.y * fire.y / (2.0f * gravity), 4.0f, 1e-4f) << "peak height";
    EXPECT_TRUE(Near(Flight(from, fire, gravity, 2.0f), target, 1e-4f));

    EXPECT_FALSE(fts::solve_ballistic_arc_lateral(from, 5.0f, target, 0.5f, fire, gravity))
        << "peak below the target";
    EXPECT_FALSE(fts::solve_ballistic_arc_lateral(from, 0.0f, target, 4.0f, fire, gravity));
    EXPECT_FALSE(
        fts::solve_ballistic_arc_lateral(from, 5.0f, {0.0f, 1.0f, 0.0f}, 4.0f, fire, gravity));
}

TEST(Ballistics, LateralShotAtAMovingTargetLandsOnItsImpactPoint) {
    const Vector3 from(0.0f, 0.0f, 0.0f);
    const Vector3 target(10.0f, 0.0f, 0.0f);
    const Vector3 velocity(0.0f, 0.5f, 2.0f);
    Vector3 fire;
    Vector3 impact;
    float gravity = 0.0f;
    ASSERT_TRUE(fts::solve_ballistic_arc_lateral(from, 5.0f, target, velocity, 6.0f, fire, gravity,
                                                 impact));
    // The target starts at z = 0 and moves at 2, so impact.z gives the time. Meeting it requires
    // 100 + 4t^2 = 25t^2, so t is about 2.18 and the impact lies near (10, 1.09, 4.36).
    const float t = impact.z / 2.0f;
    EXPECT_TRUE(Near(impact, target + velocity * t, 1e-4f));
    EXPECT_NEAR(std::hypot(impact.x, impact.z), 5.0f * t, 1e-4f);
    EXPECT_TRUE(Near(Flight(from, fire, gravity, t), impact, 1e-3f));
    EXPECT_NEAR(fire.y * fire.y / (2.0f * gravity), 6.0f, 1e-3f);

    // Here 10 + 10t = 5t is solved by t = -2 alone, so there is no meeting in the future.
    EXPECT_FALSE(fts::solve_ballistic_arc_lateral(from, 5.0f, target, {10.0f, 0.0f, 0.0f}, 6.0f,
                                                  fire, gravity, impact))
        << "it runs away faster than the shot";
}

}  // namespace
