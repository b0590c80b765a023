/*
 * Implements the box on top of its centre and extents: most operations derive the min and max
 * corners, work on those, and go back through SetMinMax when the box changes. SqrDistance builds
 * on ClosestPoint, and the ray test clips the ray against one pair of faces at a time.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Ray.h"
#include "engine/math/Scalar.h"

namespace engine {

Bounds::Bounds(const Vector3& centerIn, const Vector3& size)
    : center(centerIn), extents(size * 0.5f) {}

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // The extents come first because the centre is derived from them: min 2 and max 6 give extents
    // 2, then centre 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// A default box is the single point at the origin, not "nothing", so growing one from there keeps
// the origin inside. Start from the first point instead when that is unwanted.
void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    extents += Vector3(amount * 0.5f);
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, Min(), Max());
}

float Bounds::SqrDistance(const Vector3& point) const {
    const Vector3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the latest entry and the
    // earliest exit over the three axes.
    distance = 0.0f;
    const Vector3 min = Min();
    const Vector3 max = Max();
    float enter = kNegativeInfinity;
    float exit = kInfinity;
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin()[axis];
        const float direction = ray.Direction()[axis];
        // Nearly parallel to this pair of faces, the ray never crosses them usefully and the
        // division would blow up; only the origin's position between them matters.
        if (std::fabs(direction) < 1e-12f) {
            if (origin < min[axis] || origin > max[axis])
                return false;
            continue;
        }
        float t0 = (min[axis] - origin) / direction;
        float t1 = (max[axis] - origin) / direction;
        // A negative direction component meets the max face first, so the two are swapped to keep
        // t0 as the entry.
        if (t0 > t1)
            std::swap(t0, t1);
        // For a box from -1 to 1 and a ray from x = -3 along +x, t0 is 2 and t1 is 4, so enter
        // becomes 2 and exit 4.
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit)
            return false;
    }
    if (exit < 0.0f)
        return false;
    // An origin inside the box has a negative entry, which is reported as 0.
    distance = std::max(enter, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

}  // namespace engine
