/*
 * Builds a separately owned box from a collider: the centre passes through the whole transform,
 * while the extents take scale alone because the rotation is stored beside them.
 */
#include "base/util/BoxColliderExtensions.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Tavrel::Base::BoxColliderExtensions {

std::shared_ptr<Box> GetWorldBox(const engine::BoxCollider& collider) {
    const engine::Transform& t = collider.transform();
    return std::make_shared<Box>(t.TransformPoint(collider.center()),
                                 collider.size() * t.lossyScale() * 0.5f, t.rotation());
}

}  // namespace Tavrel::Base::BoxColliderExtensions
