/*
 * Dresses a crate for a room group and opens it by throwing its lid off. SetRoom recolours body
 * and lid and swaps the sticker; Open hands the lid to the level, sees that it can collide and
 * pushes it. From then on the lid no longer hangs below the crate, so flungLid_ remembers it for
 * OnDestroy. Renderers, burst and sounds may each be missing, and that step is then skipped.
 */
#include "gameplay/supply/Container.h"

#include <string>

#include "data/items/ItemGroupDefinition.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/level/Level.h"

void Container::SetRoom(const ItemGroupDefinition* roomGroup) {
    if (roomGroup == nullptr)
        return;
    const engine::Color color = roomGroup->ContainerColor();
    if (engine::MeshRenderer* renderer = body.Get()) {
        if (const std::shared_ptr<engine::Material> material = renderer->material())
            material->SetColor(color);
    }
    if (engine::MeshRenderer* renderer = lid.Get()) {
        // Only the first material slot of the lid is tinted; the whole list is handed back so that
        // the other slots keep their materials.
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
        if (!materials.empty() && materials.front() != nullptr) {
            materials.front()->SetColor(color);
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
    if (engine::MeshRenderer* renderer = sticker.Get()) {
        if (const std::shared_ptr<engine::Material>& material = roomGroup->GetStickerMaterial())
            renderer->SetMaterial(material);
    }
}

engine::Vector3 Container::LidFlingDirection() {
    // Spherical interpolation from back to up: a turn about the axis between them.
    const engine::Vector3 back = engine::kVector3Back;
    const engine::Vector3 up = engine::kVector3Up;
    // 90 * 0.27925268 is about 25.1 degrees, which gives a direction of about 0.42 up and 0.91
    // back.
    const float degrees = 90.0f * kLidFlingUpShare;
    return engine::AngleAxis(degrees, engine::Cross(back, up)) * back;
}

// A lid without a collider would fall through the ground for ever: it gets a
// box around its mesh before it flies.
void Container::GiveLidACollider(engine::Object& lidObject) {
    if (lidObject.GetComponent<engine::Collider>() != nullptr)
        return;
    const engine::MeshFilter* filter = lidObject.GetComponent<engine::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        engine::Log::Warning("The lid of the crate " + gameObject().name() +
                             " has neither collider nor mesh; it flies through everything");
        return;
    }
    const engine::Bounds& bounds = filter->sharedMesh()->bounds;
    auto* box = lidObject.AddComponent<engine::BoxCollider>();
    box->SetCenter(bounds.center);
    box->SetSize(bounds.Size());
}

void Container::Open() {
    if (engine::MeshRenderer* renderer = lid.Get()) {
        engine::Object& lidObject = renderer->gameObject();
        engine::Transform& lidTransform = lidObject.transform();
        Level* level = GetComponentInParent<Level>(true);
        if (level == nullptr)
            engine::Log::Warning("The crate " + gameObject().name() +
                                 " opens outside a level; its lid flies from the scene root");
        // The lid is moved out before it is pushed, so that it flies free of the crate's own
        // movement; a null parent means the scene root.
        lidTransform.SetParent(level != nullptr ? &level->transform() : nullptr, true);
        flungLid_ = engine::Ref<engine::Object>(&lidObject);
        GiveLidACollider(lidObject);
        auto* rigidbody = lidObject.GetComponent<engine::Rigidbody>();
        if (rigidbody == nullptr)
            rigidbody = lidObject.AddComponent<engine::Rigidbody>();
        // VelocityChange ignores the lid's mass, so the speed is the same for light and heavy
        // lids. The push acts 0.2 above the lid's position and can therefore set it spinning too.
        rigidbody->AddForceAtPosition(LidFlingDirection() * kLidFlingSpeed,
                                      lidTransform.position() + kLidPushOffset,
                                      engine::ForceMode::VelocityChange);
    } else {
        engine::Log::Warning("The crate " + gameObject().name() + " has no lid to fling");
    }
    if (openSfx)
        openSfx->Play();
}

void Container::Land() {
    if (engine::ParticleSystem* fx = fxLand.Get())
        fx->gameObject().SetActive(true);
}

void Container::PlayLandSfx() const {
    if (landSfx)
        landSfx->Play();
}

void Container::OnDestroy() {
    engine::Object* lidObject = flungLid_.Get();
    // A lid that is still below the crate goes down with the hierarchy, so only one that has left
    // it is destroyed here.
    if (lidObject == nullptr || lidObject->transform().IsChildOf(transform()))
        return;
    gameObject().world().Destroy(lidObject);
}
