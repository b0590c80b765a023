#pragma once
// Holds the mesh of an object. Like materials on a renderer, `mesh()` makes
// the object its own copy on first access, while `sharedMesh` is the asset
// every user shares.

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    MeshFilter() = default;
    // The copy shares the mesh; it makes its own copy on its first mesh().
    MeshFilter(const MeshFilter& other) : Component(other), sharedMesh_(other.sharedMesh_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        sharedMesh_ = std::move(mesh);
        ownsMesh_ = false;
    }
    // This object's own copy of the mesh (null without a mesh).
    std::shared_ptr<Mesh> mesh() {
        if (sharedMesh_ != nullptr && !ownsMesh_) {
            sharedMesh_ = std::make_shared<Mesh>(*sharedMesh_);
            ownsMesh_ = true;
        }
        return sharedMesh_;
    }

  private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool ownsMesh_ = false;
};

}  // namespace engine
