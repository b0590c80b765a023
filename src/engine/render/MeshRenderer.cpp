/*
 * Picks the local box that Renderer::bounds() carries into world space, reading the shared mesh so
 * that no private copy is made.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter != nullptr && filter->sharedMesh() != nullptr)
        return filter->sharedMesh()->bounds;
    return localBounds;
}

}  // namespace engine
