#pragma once
// Groups the box colliders of a part made of several pieces (a strap's band):
// those on its object and its active descendants, taken on creation.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

class MultiCollider : public engine::Component {
  public:
    MultiCollider() = default;
    MultiCollider(const MultiCollider&) = default;

    const std::vector<engine::Ref<engine::BoxCollider>>& Colliders() const { return colliders; }

    std::vector<engine::Ref<engine::BoxCollider>> colliders;

  protected:
    void Awake() override;
};
