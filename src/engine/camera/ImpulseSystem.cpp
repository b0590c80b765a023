/*
 * Computes camera shake on demand from a list of impulses, each holding its own copy of the
 * definition and its start time. Emit appends, DisplacementAt sums without changing the list, and
 * EndFrame erases what has run out.
 */
#include "engine/camera/ImpulseSystem.h"

#include <cmath>
#include <numbers>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace engine {

float ImpulseDefinition::Envelope(float t) const {
    if (t < 0.0f || t >= TotalTime())
        return 0.0f;
    // An attackTime of 0 never reaches the division, since t is at least 0 here.
    if (t < attackTime)
        return SmoothStep(0.0f, 1.0f, t / attackTime);
    t -= attackTime;
    if (t < sustainTime)
        return 1.0f;
    t -= sustainTime;
    return decayTime > 0.0f ? SmoothStep(1.0f, 0.0f, t / decayTime) : 0.0f;
}

void ImpulseSystem::Emit(const ImpulseDefinition& definition, const Vector3& position,
                         const Vector3& velocity) {
    impulses_.push_back({definition, position, velocity, Now()});
}

Vector3 ImpulseSystem::DisplacementAt(const Vector3& position) const {
    Vector3 sum{0.0f, 0.0f, 0.0f};
    const double now = Now();
    for (const Impulse& impulse : impulses_) {
        const ImpulseDefinition& d = impulse.definition;
        const auto t = static_cast<float>(now - impulse.startTime);
        const float distance = Distance(position, impulse.position);
        float reach = 1.0f;
        if (distance > d.impactRadius) {
            // With the defaults, a listener 600 units away gets 1 - 500 / 1000 = 0.5. A
            // dissipationDistance of 0 makes a hard edge and avoids dividing by zero.
            reach = d.dissipationDistance > 0.0f
                        ? 1.0f - Clamp01((distance - d.impactRadius) / d.dissipationDistance)
                        : 0.0f;
        }
        const float wave = std::sin(2.0f * std::numbers::pi_v<float> * d.frequency * t);
        sum += impulse.velocity * (d.amplitude * d.Envelope(t) * wave * reach);
    }
    return sum;
}

void ImpulseSystem::EndFrame() {
    const double now = Now();
    std::erase_if(impulses_, [now](const Impulse& i) {
        // Same bound as in Envelope(), which is already 0 here, so erasing causes no jump.
        return now - i.startTime >= static_cast<double>(i.definition.TotalTime());
    });
}

}  // namespace engine
