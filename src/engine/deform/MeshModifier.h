#pragma once
// Mesh deformation: a MeshModifierHost keeps the undeformed vertices of the
// meshes it drives (its own object's, and its children's once told) and,
// whenever something changed or a modifier asks for it every frame, writes
// every vertex through the enabled modifiers of its object, in component
// order, into each object's own mesh copy (MeshFilter::mesh()). Modifiers work
// in the host object's local space, so that the meshes of child objects bend
// together with the host's.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/MeshFilter.h"

namespace engine {

class MeshModifier : public Component {
  public:
    MeshModifier() = default;
    MeshModifier(const MeshModifier&) = default;

    // The vertex `index` at `p` (host local space) as the modifier moves it.
    virtual Vector3 Map(int index, const Vector3& p) = 0;
    // Called once per recompute before the first Map.
    virtual void Prepare() {}
    virtual std::string ModifierName() const = 0;
    virtual std::string GetHelpURL() const { return ""; }

    // Recomputed every frame while enabled, not only when a value changes.
    bool updateEveryFrame = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MeshModifierHost : public Component {
  public:
    MeshModifierHost() = default;
    // A copy takes its meshes afresh when created.
    MeshModifierHost(const MeshModifierHost& other)
        : Component(other), includeChildren_(other.includeChildren_) {}

    // The host's own mesh changed: its undeformed vertices are taken again.
    void MeshChanged();
    // The meshes of the child objects (all depths) are driven too.
    void AddChildMeshes();
    // Asks for a recompute on the next frame (a modifier's value changed).
    void SetDirty() { dirty_ = true; }
    // Deforms now.
    void Recompute();
    int MeshCount() const { return static_cast<int>(entries_.size()); }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    struct Entry {
        Ref<MeshFilter> filter;
        std::vector<Vector3> original;
    };
    void Take(MeshFilter& filter);

    std::vector<Entry> entries_;
    bool includeChildren_ = false;
    bool dirty_ = true;
};

}  // namespace engine
