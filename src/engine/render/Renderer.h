#pragma once
// What makes an object visible: its materials, its sorting layer and order,
// and the box it covers. Nothing is drawn; the state is kept so that the game
// can set it and tests can read it.
//
// Materials: `sharedMaterial()` is the asset as authored, shared by every
// renderer using it; `material()` gives this renderer its own instance the
// first time it is asked for (so a tint stays on one object) and the same
// instance afterwards.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
  public:
    static constexpr const char* kDefaultSortingLayer = "Default";

    Renderer() = default;
    // The copy shares the materials as they are now; its material() makes
    // instances of its own.
    Renderer(const Renderer& other);

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot, or null without materials.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first slot (adds one when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own instance of the first slot, named "<name> (Instance)",
    // made on first access; null without materials.
    std::shared_ptr<Material> material();
    // Sets the first slot and takes it as this renderer's own (no further copy).
    void SetMaterial(std::shared_ptr<Material> material);
    // Own instances of every slot, made on first access as material() does.
    std::vector<std::shared_ptr<Material>> materials();

    // The covered box in local space: a primitive shape given by its offset
    // (center) and size. Subclasses may take it from their mesh.
    virtual Bounds LocalBounds() const { return localBounds; }
    // The world-space axis-aligned box around LocalBounds() under the object's
    // whole transform chain (position, rotation, scale of every parent).
    Bounds bounds() const;

    std::string sortingLayerName = kDefaultSortingLayer;
    int sortingOrder = 0;
    Bounds localBounds{kVector3Zero, kVector3One};

  private:
    std::shared_ptr<Material> InstanceOf(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    // Per slot: true when the material is this renderer's own instance.
    std::vector<bool> owned_;
};

}  // namespace engine
