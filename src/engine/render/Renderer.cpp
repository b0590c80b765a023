/*
 * Manages a renderer's material slots and computes its world box. The lists materials_ and owned_
 * run in parallel, so a change to the number of slots must update both. The shared setters clear
 * the owned flag, while material() and materials() go through InstanceOf, which replaces an
 * unowned slot with a copy on first access and sets the flag.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      localBounds(other.localBounds),
      materials_(other.materials_),
      owned_(other.materials_.size(), false) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        owned_.front() = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : InstanceOf(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which makes sure that slot 0 exists but clears its flag.
    owned_.front() = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(materials_.size());
    for (std::size_t slot = 0; slot < materials_.size(); ++slot)
        out.push_back(InstanceOf(slot));
    return out;
}

std::shared_ptr<Material> Renderer::InstanceOf(std::size_t slot) {
    std::shared_ptr<Material>& current = materials_[slot];
    if (!owned_[slot] && current != nullptr) {
        auto instance = std::make_shared<Material>(*current);
        instance->name += " (Instance)";
        // The slot itself now holds the instance, so sharedMaterial() returns it as well.
        current = std::move(instance);
    }
    owned_[slot] = true;
    return current;
}

Bounds Renderer::bounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Bounds world(MultiplyPoint3x4(toWorld, min), kVector3Zero);
    // Under rotation the extremes can come from any corner, so all eight are needed; corner 0
    // already seeded the box. Bits 1, 2 and 4 choose max over min for x, y and z: corner 5 is
    // (max.x, min.y, max.z).
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 p((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                        (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(MultiplyPoint3x4(toWorld, p));
    }
    return world;
}

}  // namespace engine
