/*
 * Refits a mesh's box to its vertices, starting at the first one so that the origin is not drawn
 * in.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Bounds box(vertices.front(), kVector3Zero);
    for (const Vector3& v : vertices)
        box.Encapsulate(v);
    bounds = box;
}

}  // namespace engine
