/*
 * Applies an upgrade level as one of five authored looks. Each SetState puts its five values in an
 * array and picks one through Look, which keeps the index inside it: 7 gives 2 and -1 gives 4.
 */
#include "meta/house/RoomDecorator.h"

#include "engine/core/Object.h"

void RoomDecoratorObject::SetState(int state) {
    const std::array<bool, kLooks> looks{active0, active1, active2, active3, active4};
    // May switch off the decorator's own object, so callers must search inactive objects too.
    gameObject().SetActive(looks[static_cast<std::size_t>(Look(state))]);
}

void RoomDecoratorMaterial::SetState(int state) {
    // Holds pointers to the members, so no material reference is copied just to pick one.
    const std::array<const std::shared_ptr<engine::Material>*, kLooks> looks{&m0, &m1, &m2, &m3,
                                                                             &m4};
    const std::shared_ptr<engine::Material>& material =
        *looks[static_cast<std::size_t>(Look(state))];
    for (const auto& mesh : meshes) {
        if (engine::MeshRenderer* renderer = mesh.Get())
            renderer->SetSharedMaterial(material);
    }
}

void RoomDecoratorDualMaterials::SetState(int state) {
    const std::array<const DoubleMaterial*, kLooks> looks{&m0, &m1, &m2, &m3, &m4};
    const DoubleMaterial& pair = *looks[static_cast<std::size_t>(Look(state))];
    for (const auto& mesh : meshes) {
        if (engine::MeshRenderer* renderer = mesh.Get())
            renderer->SetSharedMaterials({pair.material0, pair.material1});
    }
}
