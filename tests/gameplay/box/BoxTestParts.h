#pragma once
// Small stand-alone parts for the contact rule tests: a side to query and
// plain parts to lie against it, each with one box collider on layer
// BoxSide placed exactly where a test needs it.

#include <vector>

#include "base/util/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/box/BoxSideBase.h"
#include "gameplay/box/BoxSideBottom.h"

namespace box_test {

// A part that records what the rules do to it.
class TestPart : public BoxPart {
  public:
    TestPart() = default;
    TestPart(const TestPart&) = default;

    void SetMaterials(ItemGroupDefinition& /*group*/) override {}
    bool CanFold() override { return true; }
    bool OnTap(const engine::Vector3& /*p*/, engine::Collider* /*c*/) override { return false; }
    void DoHoldMove(float power) override { holdMoves.push_back(power); }
    void OnGettingCovered(BoxSideBase* /*otherSide*/) override { ++covered; }
    // A tape of one side: it does not glue that side.
    bool OnlyGlues(const BoxPart& side) const override { return onlyGlues == &side; }

    const BoxPart* onlyGlues = nullptr;
    std::vector<float> holdMoves;
    int covered = 0;
};

inline constexpr float kSlabThickness = 0.04f;

// A thin 1 x 1 slab on layer BoxSide, its forward along +z of `rotation`.
// The collider's centre sits `colliderOffset` from the object's pivot.
inline engine::BoxCollider* AddSlab(engine::Object& object,
                                    const engine::Vector3& colliderOffset = {0.0f, 0.0f, 0.0f}) {
    object.SetLayer(Tavrel::Base::Layers::BoxSide);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 1.0f, kSlabThickness});
    box->SetCenter(colliderOffset);
    return box;
}

// A side to query: a bottom whose mesh object (renderer and collider) is at
// `position` facing `rotation`'s forward.
template <class Side = BoxSideBottom>
Side* MakeSide(engine::World& world, const char* name, const engine::Vector3& position,
               const engine::Quaternion& rotation = engine::kQuaternionIdentity,
               engine::Object* parent = nullptr) {
    engine::Object* object = world.CreateObject(name, parent);
    object->SetActive(false);
    engine::Object* mesh = world.CreateObject(std::string(name) + "_Mesh", object);
    mesh->transform().SetPosition(position);
    mesh->transform().SetRotation(rotation);
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    renderer->localBounds = engine::Bounds({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, kSlabThickness});
    AddSlab(*mesh);
    auto* side = object->AddComponent<Side>();
    side->mesh = engine::Ref<engine::MeshRenderer>(renderer);
    object->SetActive(true);
    return side;
}

// A plain part whose pivot is at `pivot`, turned by `rotation`, its collider
// centred at `colliderAt` (world).
inline TestPart* MakePart(engine::World& world, const char* name, const engine::Vector3& pivot,
                          const engine::Quaternion& rotation, const engine::Vector3& colliderAt,
                          bool glue = false) {
    engine::Object* object = world.CreateObject(name);
    object->transform().SetPosition(pivot);
    object->transform().SetRotation(rotation);
    AddSlab(*object, object->transform().InverseTransformPoint(colliderAt));
    auto* part = object->AddComponent<TestPart>();
    part->glue = glue;
    return part;
}

}  // namespace box_test
