/*
 * Simulates a cord by moving particles and then pulling them back towards the rest lengths of the
 * elements between them. Build lays out positions, velocities, elements and groups, which refer to
 * each other by index and so must be replaced together. Step integrates the free particles, lets
 * the attachments place theirs, relaxes the elements and derives velocities from the movement.
 * RopeAttachment::Attach needs a built rope, since it records where the group's particles lie.
 * RopeCursor changes rest lengths only, leaving it to later steps to move the particles.
 */
#include "engine/rope/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {

void Rope::EnsureBuilt() {
    if (!built_.value && !blueprint.empty())
        Build(blueprint, blueprintSpacing);
}

void Rope::Build(const std::vector<Vector3>& points, float spacing) {
    // Set even for an empty path, so that EnsureBuilt does not replace the result of an explicit
    // Build.
    built_.value = true;
    positions.clear();
    velocities.clear();
    elements.clear();
    groups.clear();
    if (points.empty())
        return;
    // Keeps zero or negative spacing out of the division below.
    spacing = std::max(spacing, 0.01f);
    const Transform& frame = transform();
    positions.push_back(frame.TransformPoint(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = frame.TransformPoint(points[i - 1]);
        const Vector3 b = frame.TransformPoint(points[i]);
        // Rounding up keeps the gaps within the spacing: a stretch of 1.0 at spacing 0.3 gives 4
        // steps with rest length 0.25. The minimum of one step keeps coinciding points joined and
        // the divisions by steps defined.
        const int steps = std::max(1, static_cast<int>(std::ceil(Magnitude(b - a) / spacing)));
        std::vector<int> group;
        // Later groups leave out their starting point, which is already the last particle of the
        // group before, so no particle belongs to two groups.
        if (i == 1)
            group.push_back(0);
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            positions.push_back(a + (b - a) * t);
            const int index = static_cast<int>(positions.size()) - 1;
            elements.push_back({index - 1, index, Magnitude(b - a) / static_cast<float>(steps)});
            group.push_back(index);
        }
        groups.push_back(std::move(group));
    }
    if (points.size() == 1)
        groups.push_back({0});
    velocities.assign(positions.size(), kVector3Zero);
}

float Rope::restLength() const {
    float length = 0.0f;
    for (const Element& e : elements)
        length += e.restLength;
    return length;
}

void Rope::SetRestLength(float length) {
    const float current = restLength();
    // A rope without length has no proportions to scale, and the line below would divide by zero.
    if (current <= 0.0f)
        return;
    const float scale = std::max(length, 0.0f) / current;
    for (Element& e : elements)
        e.restLength *= scale;
}

void Rope::SetSolverVelocity(int particle, const Vector4& velocity) {
    if (particle >= 0 && particle < ParticleCount())
        velocities[static_cast<std::size_t>(particle)] = {velocity.x, velocity.y, velocity.z};
}

Vector4 Rope::SolverVelocity(int particle) const {
    if (particle < 0 || particle >= ParticleCount())
        return kVector4Zero;
    const Vector3& v = velocities[static_cast<std::size_t>(particle)];
    return {v.x, v.y, v.z, 0.0f};
}

void Rope::FixedUpdate() {
    Step(Time::fixedDeltaTime());
}

void Rope::Step(float dt) {
    if (positions.empty() || dt <= 0.0f)
        return;
    // Pinned particles are marked first, so that gravity and the relaxation leave them to their
    // attachments.
    std::vector<bool> pinned(positions.size(), false);
    const std::vector<RopeAttachment*> attachments = gameObject().GetComponents<RopeAttachment>();
    for (const RopeAttachment* a : attachments) {
        if (!a->isActiveAndEnabled() || a->particleGroup < 0 ||
            a->particleGroup >= static_cast<int>(groups.size()))
            continue;
        for (const int p : groups[static_cast<std::size_t>(a->particleGroup)])
            pinned[static_cast<std::size_t>(p)] = true;
    }
    // The final velocities are measured from these positions, so the constraint corrections count
    // as movement too.
    const std::vector<Vector3> before = positions;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (pinned[i])
            continue;
        velocities[i] = (velocities[i] + gravity * dt) * (1.0f - damping);
        positions[i] += velocities[i] * dt;
    }
    // Pinned particles take their new places before the relaxation, so that the free ones are
    // pulled after them within the same step.
    for (const RopeAttachment* a : attachments) {
        if (a->isActiveAndEnabled())
            a->Apply(*this);
    }
    // Correcting one element disturbs its neighbours, so repeated passes are needed to spread the
    // error along the rope.
    for (int pass = 0; pass < kIterations; ++pass) {
        for (const Element& e : elements) {
            const auto i = static_cast<std::size_t>(e.particle1);
            const auto j = static_cast<std::size_t>(e.particle2);
            const Vector3 delta = positions[j] - positions[i];
            const float length = Magnitude(delta);
            // Coinciding particles give no direction to correct along.
            if (length < 1e-6f)
                continue;
            const float wi = pinned[i] ? 0.0f : 1.0f;
            const float wj = pinned[j] ? 0.0f : 1.0f;
            if (wi + wj == 0.0f)
                continue;
            // With length 1.2 and a scaled rest length of 1.0, two free ends move 0.1 each; next
            // to a pinned end, the free one moves the whole 0.2.
            const float error = length - e.restLength * stretchingScale;
            const Vector3 fix = delta / length * (error / (wi + wj));
            positions[i] += fix * wi;
            positions[j] -= fix * wj;
        }
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!pinned[i])
            velocities[i] = (positions[i] - before[i]) / dt;
        else
            velocities[i] = kVector3Zero;
    }
}

void RopeAttachment::Attach(Ref<Transform> to, int group) {
    target = to;
    particleGroup = group;
    // Cleared before the checks, so that a failed attach leaves no old offsets for Apply to use.
    localPositions.clear();
    const Rope* rope = GetComponent<Rope>();
    const Transform* t = target.Get();
    if (rope == nullptr || t == nullptr || group < 0 ||
        group >= static_cast<int>(rope->groups.size()))
        return;
    for (const int p : rope->groups[static_cast<std::size_t>(group)])
        localPositions.push_back(
            t->InverseTransformPoint(rope->positions[static_cast<std::size_t>(p)]));
}

void RopeAttachment::Apply(Rope& rope) const {
    const Transform* t = target.Get();
    if (t == nullptr || particleGroup < 0 || particleGroup >= static_cast<int>(rope.groups.size()))
        return;
    const auto& group = rope.groups[static_cast<std::size_t>(particleGroup)];
    // Stops at the shorter list, since the rope's groups can change after the offsets were
    // recorded.
    for (std::size_t k = 0; k < group.size() && k < localPositions.size(); ++k)
        rope.positions[static_cast<std::size_t>(group[k])] = t->TransformPoint(localPositions[k]);
}

void RopeCursor::ChangeLength(float newLength) {
    Rope* rope = GetComponent<Rope>();
    if (rope == nullptr || rope->elements.empty())
        return;
    float change = std::max(newLength, 0.0f) - rope->restLength();
    // The element under the cursor.
    const float at = std::clamp(cursorMu, 0.0f, 1.0f) * rope->restLength();
    int k = 0;
    float walked = 0.0f;
    const int count = static_cast<int>(rope->elements.size());
    // Ends at the last element at the latest, so k stays valid even if rounding keeps the sum
    // below the target.
    for (; k < count - 1; ++k) {
        walked += rope->elements[static_cast<std::size_t>(k)].restLength;
        if (walked >= at)
            break;
    }
    if (change > 0.0f) {
        // Growth goes whole into this one element; no particle is added.
        rope->elements[static_cast<std::size_t>(k)].restLength += change;
        return;
    }
    const int step = (direction == (sourceMu <= cursorMu)) ? -1 : 1;
    // With four elements of 0.25, a cursorMu of 0.5 picks k = 1. Shrinking to 0.6 with the default
    // source and direction takes 0.25 from element 1, then 0.15 from element 0.
    for (int i = k; change < 0.0f && i >= 0 && i < count; i += step) {
        float& rest = rope->elements[static_cast<std::size_t>(i)].restLength;
        const float taken = std::min(rest, -change);
        rest -= taken;
        change += taken;
    }
    // What one side could not give, the other gives.
    for (int i = k; change < 0.0f && i >= 0 && i < count; i -= step) {
        float& rest = rope->elements[static_cast<std::size_t>(i)].restLength;
        const float taken = std::min(rest, -change);
        rest -= taken;
        change += taken;
    }
}

}  // namespace engine
