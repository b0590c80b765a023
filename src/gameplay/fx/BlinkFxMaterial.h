#pragma once
// A blink that swaps every material of the renderers under the target for
// one material.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/fx/BlinkFxBase.h"

class BlinkFxMaterial : public BlinkFxBase {
  public:
    BlinkFxMaterial() = default;
    BlinkFxMaterial(const BlinkFxMaterial& other) : BlinkFxBase(other), material(other.material) {}

    std::shared_ptr<engine::Material> material;  // authored

  protected:
    void Init() override;
    void SetAsBlink() override;
    void SetAsStandard() override;

  private:
    std::vector<
        std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>>
        stdMaterials_;
};
