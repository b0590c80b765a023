/*
 * Gives the first part of each of the four special items the component and objects that make up
 * its reward. AddSpecialContents runs four independent steps; each gets its part from
 * FirstPartObject and drops out alone when there is none, so one missing item does not hold up the
 * rest. SpecialContentPart reads the result back by looking for a SpecialPartFree component, so it
 * depends on those steps having run.
 */
#include "content/specials/SpecialContent.h"

#include <algorithm>
#include <string>

#include "base/util/Layers.h"
#include "content/JsonFields.h"
#include "content/ShapeContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/box/specials/Bomb.h"
#include "gameplay/box/specials/CollectableBase.h"
#include "gameplay/box/specials/SpecialPartFreeBomb.h"
#include "gameplay/box/specials/SpecialPartFreeCoinGems.h"
#include "gameplay/box/specials/SpecialPartFreePet.h"
#include "gameplay/box/specials/SpecialPartFreeWrench.h"
#include "gameplay/build/Wrench.h"
#include "meta/house/PetCarrier.h"

namespace content {

namespace {

using engine::Object;
using engine::Ref;
using Tavrel::Base::Layers;

// The first part object of a special item, or null (with an error).
Object* FirstPartObject(const Ref<Item>& itemRef, const char* what) {
    // An empty Ref and an item without parts are both caught before front(), which must not be
    // called on an empty list.
    Item* item = itemRef.Get();
    ItemPart* part =
        item != nullptr && !item->Parts().empty() ? item->Parts().front().Get() : nullptr;
    // Covers three cases at once: no item, no parts, or a first part that no longer exists.
    if (part == nullptr) {
        engine::Log::Error(std::string("The ") + what +
                           " item has no part to carry its content; its boxes pay coins and gems");
        return nullptr;
    }
    return &part->gameObject();
}

Shape MakeShape(Shape::Kind kind, const engine::Vector3& size, const char* hex) {
    Shape shape;
    shape.kind = kind;
    shape.size = size;
    // ReadColor takes a JSON value, so the hex text is wrapped in one first.
    ReadColor(nlohmann::json(hex), shape.color);
    return shape;
}

// A physical coin or gem the player taps up: a ball on the Collectable layer.
template <class C>
C* CollectableTemplate(engine::World& world, const char* name, const Shape& shape,
                       AssetLibrary& library) {
    Object* object = world.CreateTemplate(name);
    object->SetLayer(Layers::Collectable);
    AddShape(*object, shape, library);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    // The ball takes the wider horizontal extent and ignores the height: a coin of 0.3 by 0.06 by
    // 0.3 gets a radius of 0.15, a gem of 0.25 gets 0.125. A coin thus rests on a ball much
    // thicker than its shape.
    collider->SetRadius(0.5f * std::max(shape.size.x, shape.size.z));
    collider->SetMaterial({0.6f, 0.3f});  // a short bounce, then it settles
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(0.1f);
    body->SetDrag(0.5f);
    body->SetAngularDrag(0.5f);
    return object->AddComponent<C>();
}

void AddCoinGems(engine::World& world, const ItemCatalog& catalog,
                 const SpecialContentAssets& assets, AssetLibrary& library) {
    Object* part = FirstPartObject(catalog.coinGems, "coin-and-gem");
    if (part == nullptr)
        return;
    auto* content = part->AddComponent<SpecialPartFreeCoinGems>();
    content->coinFab = Ref<CollectableCoin>(CollectableTemplate<CollectableCoin>(
        world, "CollectableCoin", MakeShape(Shape::Kind::Cylinder, {0.3f, 0.06f, 0.3f}, "#F2C94C"),
        library));
    CollectableGem* gem = CollectableTemplate<CollectableGem>(
        world, "CollectableGem", MakeShape(Shape::Kind::Sphere, {0.25f, 0.25f, 0.25f}, "#3CC8E8"),
        library);
    Object* burst = world.CreateTemplate("GemBurst");
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.5f;
    particles->startLifetime = 1.0f;
    gem->currencySplosion = Ref<engine::ParticleSystem>(particles);
    content->gemFab = Ref<CollectableGem>(gem);
    content->pickupSfx = library.Sound("CollectablePickup");
    // The economy and the two tutorial events are handed on unchecked; a null in the assets
    // reaches the content as it is.
    content->economyManager = assets.economy;
    content->showTutorial = assets.showTutorial;
    content->hideTutorial = assets.hideTutorial;
}

void AddWrench(engine::World& world, const ItemCatalog& catalog, AssetLibrary& library) {
    Object* part = FirstPartObject(catalog.wrench, "wrench");
    if (part == nullptr)
        return;
    // The wrench object leaves the content for its flight to the button.
    Object* tool = world.CreateObject("Wrench", part);
    // Set 0.1 off the part's own origin; the shape goes on this child, not on the part, so it
    // travels with the wrench.
    tool->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    AddShape(*tool, MakeShape(Shape::Kind::Cube, {0.4f, 0.05f, 0.1f}, "#C8D0D6"), library);
    auto* content = part->AddComponent<SpecialPartFreeWrench>();
    content->wrench = Ref<Wrench>(tool->AddComponent<Wrench>());
}

void AddPetCarrier(const ItemCatalog& catalog, const Ref<PetCarrier>& carrier) {
    Object* part = FirstPartObject(catalog.petCarrier, "pet");
    if (part == nullptr)
        return;
    // Unlike a missing part, a missing carrier does not stop the step: the content is still added
    // with an empty carrier, so SpecialContentPart finds the pet part all the same.
    if (!carrier)
        engine::Log::Error("There is no pet carrier for the pet box; its pet cannot be adopted");
    part->AddComponent<SpecialPartFreePet>()->petCarrierFab = carrier;
}

void AddBomb(engine::World& world, const ItemCatalog& catalog) {
    Object* part = FirstPartObject(catalog.bomb, "bomb");
    if (part == nullptr)
        return;
    // The bomb and its animator share one child object and are linked by hand here; no shape is
    // added to it.
    Object* fuse = world.CreateObject("Bomb", part);
    auto* bomb = fuse->AddComponent<Bomb>();
    bomb->animator = Ref<engine::Animator>(fuse->AddComponent<engine::Animator>());
    part->AddComponent<SpecialPartFreeBomb>()->bomb = Ref<Bomb>(bomb);
}

}  // namespace

// Looks through the items in the order listed and returns the first match; items missing from the
// catalog are skipped.
const ItemPart* SpecialContentPart(const ItemCatalog& catalog, const std::string& partId) {
    for (const Ref<Item>* special :
         {&catalog.coinGems, &catalog.wrench, &catalog.petCarrier, &catalog.bomb}) {
        Item* item = special->Get();
        if (item == nullptr)
            continue;
        for (const Ref<ItemPart>& ref : item->Parts()) {
            const ItemPart* part = ref.Get();
            // The id alone is not enough. Content is added to first parts only, so the id of an
            // item's second part passes the first test but fails on the component.
            if (part != nullptr && part->Id() == partId &&
                part->GetComponent<SpecialPartFree>() != nullptr)
                return part;
        }
    }
    return nullptr;
}

// The steps touch different items, so their order does not matter. None checks for content that is
// already there, so this belongs once to each catalog.
void AddSpecialContents(engine::World& world, const ItemCatalog& catalog,
                        const SpecialContentAssets& assets, AssetLibrary& library) {
    AddCoinGems(world, catalog, assets, library);
    AddWrench(world, catalog, library);
    AddPetCarrier(catalog, assets.petCarrier);
    AddBomb(world, catalog);
}

}  // namespace content
