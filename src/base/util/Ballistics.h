#pragma once
// Polynomial root solvers and ballistic aiming: at what velocity to fire so a
// projectile under gravity meets a target. World axes: y is up, gravity pulls
// toward -y and is given as a positive magnitude.
//
// Roots come back in ascending order; out parameters past the count are set
// to NaN (roots) or zero vectors (velocities).

#include "engine/math/Types.h"

namespace fts {

// True for -1e-9 < d < 1e-9.
bool IsZero(double d);

// Real roots of c0 x^2 + c1 x + c2 = 0 (coefficients from the highest power
// down; a zero leading coefficient solves the lower degree). A double root
// counts once. Returns how many were found.
int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1);
// Real roots of c0 x^3 + c1 x^2 + c2 x + c3 = 0.
int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2);
// Real roots of c0 x^4 + c1 x^3 + c2 x^2 + c3 x + c4 = 0. A repeated root
// may be listed twice.
int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1,
                 double& s2, double& s3);

// Horizontal distance of a shot at 45 degrees with `speed`, fired from
// `initial_height` above the ground it lands on.
float ballistic_range(float speed, float gravity, float initial_height);

// Fire velocities (of length proj_speed) that hit a static target: s0 the
// flat arc, s1 the lofted one. Returns 0 (out of reach, or speed or gravity
// not positive), 1 or 2. A target straight below gives the shot down and the
// one up; straight above, the shot up when it reaches.
int solve_ballistic_arc(const engine::Vector3& proj_pos, float proj_speed,
                        const engine::Vector3& target, float gravity, engine::Vector3& s0,
                        engine::Vector3& s1);
// The same for a target moving at constant velocity: s0 the earliest hit.
int solve_ballistic_arc(const engine::Vector3& proj_pos, float proj_speed,
                        const engine::Vector3& target_pos, const engine::Vector3& target_velocity,
                        float gravity, engine::Vector3& s0, engine::Vector3& s1);

// A shot that flies at `lateral_speed` over the ground and peaks at the
// absolute height `max_height` on its way: the fire velocity and the gravity
// it needs. False when the target is not beside the start, the speed is not
// positive, or the peak is below the start or the target.
bool solve_ballistic_arc_lateral(const engine::Vector3& proj_pos, float lateral_speed,
                                 const engine::Vector3& target_pos, float max_height,
                                 engine::Vector3& fire_velocity, float& gravity);
// The same against a target moving at constant velocity; impact_point is
// where it is met. False also when it runs away faster than lateral_speed.
bool solve_ballistic_arc_lateral(const engine::Vector3& proj_pos, float lateral_speed,
                                 const engine::Vector3& target,
                                 const engine::Vector3& target_velocity, float max_height,
                                 engine::Vector3& fire_velocity, float& gravity,
                                 engine::Vector3& impact_point);

}  // namespace fts
