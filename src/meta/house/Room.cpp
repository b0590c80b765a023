/*
 * Switches a room between its locked and open looks and shows items, pets and labels by what the
 * player owns. The item and pet lists fill on first use; Awake builds the labels from them.
 * SetLocked hides the items, records the shaders and greys the room; SetOpen puts the recorded
 * shaders back but leaves the items hidden until UpdateRoom or a reveal activates them. OpenCo
 * plays the unlock over time and calls SetOpen midway. Objects are held through refs that are
 * tested before use, since they may be gone by then.
 */
#include "meta/house/Room.h"

#include <algorithm>

#include "data/save/SaveGameManager.h"
#include "data/tuning/HapticPreset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "gameplay/fx/GameFx.h"
#include "meta/house/House.h"
#include "meta/house/HouseFx.h"
#include "meta/house/RoomDecorator.h"
#include "meta/screens/HouseOverlay.h"

namespace {

SaveGameManager* Save() {
    return SaveGameManager::Instance();
}

bool Contains(const std::vector<ItemId>& ids, const ItemId& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Has to run before SetOpen, which looks up the upgrade level in the save under this id.
void Room::InitWithId(int itemsToOpen, int unlocksOnLevelIn) {
    id = RoomId(gameObject().name());
    totalItemsToOpen = itemsToOpen;
    unlocksOnLevel = unlocksOnLevelIn;
}

engine::Vector3 Room::UICenter() const {
    const engine::Transform* anchor = uiCenter.Get();
    return anchor != nullptr ? anchor->position() : transform().position();
}

const std::vector<engine::Ref<Item>>& Room::Items() {
    // An empty list counts as not searched yet, so a room without items searches again on each
    // call. Once filled, the list does not notice items added later.
    if (items.empty())
        FindItemsAndPets();
    return items;
}

const std::vector<engine::Ref<Pet>>& Room::Pets() {
    // Tests items rather than pets because one search fills both lists; a room with items but no
    // pets is then not searched again.
    if (items.empty())
        FindItemsAndPets();
    return pets;
}

void Room::FindItemsAndPets() {
    items.clear();
    // Inactive objects must be included: SetLocked switches the items off, and a search made after
    // that would otherwise miss them.
    for (Item* item : gameObject().GetComponentsInChildren<Item>(true))
        items.emplace_back(item);
    pets.clear();
    for (Pet* pet : gameObject().GetComponentsInChildren<Pet>(true))
        pets.emplace_back(pet);
}

// Goes by each object's own active flag, not by the save, so the count is 0 right after SetLocked.
int Room::OpenItemCount() {
    int count = 0;
    for (const auto& item : Items()) {
        if (item && item->gameObject().activeSelf())
            ++count;
    }
    return count;
}

House* Room::OwnerHouse() const {
    return GetComponentInParent<House>(true);
}

void Room::Awake() {
    engine::World& world = gameObject().world();
    itemsToRarityTags.clear();
    const RarityTagRoom* fab = rarityTag.Get();
    if (fab == nullptr && !Items().empty()) {
        engine::Log::Warning("Room " + gameObject().name() +
                             " has no rarity label template; missing items show no label");
    }
    for (const auto& item : Items()) {
        if (!item || fab == nullptr)
            continue;
        // The label stands kTagHeight above its item: an item at y 1.0 gets its label at y 1.25.
        const engine::Vector3 at =
            item->transform().position() + engine::Vector3(0.0f, kTagHeight, 0.0f);
        engine::Object* copy =
            world.Instantiate(fab->gameObject(), &gameObject(), at, engine::kQuaternionIdentity);
        auto* tag = copy->GetComponent<RarityTagRoom>();
        if (tag == nullptr)
            continue;
        // Starts hidden; UpdateRoom or the unlock sequence decides later whether it shows.
        tag->SetAndHide(item->Rarity());
        itemsToRarityTags.emplace_back(item, engine::Ref<RarityTagRoom>(tag));
    }
    roomElementsOnDemand.clear();
    for (RoomElementOnDemand* element :
         gameObject().GetComponentsInChildren<RoomElementOnDemand>(true)) {
        // Recorded before being switched off, so that SetRoomElementsOnDemand can bring it back.
        roomElementsOnDemand.emplace_back(element);
        element->gameObject().SetActive(false);
    }
}

RarityTagRoom* Room::GetRarityTag(const Item& item) const {
    for (const auto& [key, tag] : itemsToRarityTags) {
        // Compares the object, not the item id, so two items sharing an id still keep separate
        // labels.
        if (key.Get() == &item)
            return tag.Get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- looks

void Room::SetOpen(bool open) {
    if (open)
        SetOpen();
    else
        SetLocked();
}

void Room::SetOpen() {
    state = RoomState::Open;
    if (RoomChain* lock = chain.Get())
        lock->gameObject().SetActive(false);
    UpdateRoomUpgradeFromSave();
    // Does nothing for a room that was never locked, as no shaders are recorded yet.
    SetStandardShaders();
}

void Room::SetLocked() {
    state = RoomState::Locked;
    if (RoomChain* lock = chain.Get()) {
        lock->gameObject().SetActive(true);
        const SaveGameManager* save = Save();
        const int owned = save != nullptr ? save->OwnedItemCount() : 0;
        // Clamped because the player may own more than the threshold: 12 to open with 15 owned
        // gives -3, passed on as 0. Without a save the player counts as owning nothing.
        lock->SetInfo(std::max(0, totalItemsToOpen - owned), unlocksOnLevel);
    }
    // Comes before the capture and the greying: the records then describe the level 0 materials,
    // and the decorators cannot replace materials that are already grey.
    SetRoomUpgradeLevel(0);
    // Also ahead of the capture, which skips inactive children; items directly below the room
    // therefore stay out of the records and are not greyed.
    for (const auto& item : Items()) {
        if (item)
            item->gameObject().SetActive(false);
    }
    // Captured once: a second lock would otherwise record the grey shaders as
    // the authored ones, and opening could never restore the colours.
    if (!stdShadersCaptured_) {
        CaptureStandardShaders();
        stdShadersCaptured_ = true;
    }
    SetGrayscaleShaders();
}

void Room::CaptureStandardShaders() {
    stdShaders.clear();
    // The chain is left out of the records, so it keeps its own colours while the room behind it
    // turns grey.
    const engine::Object* lock = chain ? &chain->gameObject() : nullptr;
    for (engine::Transform* child : transform().children()) {
        engine::Object& object = child->gameObject();
        if (&object == lock || !object.activeSelf())
            continue;
        for (engine::MeshRenderer* renderer :
             object.GetComponentsInChildren<engine::MeshRenderer>()) {
            ShaderRecord record{engine::Ref<engine::MeshRenderer>(renderer), {}};
            // An empty slot is recorded as null to keep positions aligned: slots A, empty, C give
            // A, null, C, and C still goes back to slot 2.
            for (const auto& material : renderer->sharedMaterials())
                record.shaders.push_back(material != nullptr ? material->shader : nullptr);
            stdShaders.push_back(std::move(record));
        }
    }
}

void Room::SetGrayscaleShaders() {
    const House* house = OwnerHouse();
    const std::shared_ptr<engine::Shader> grey =
        house != nullptr ? house->vars.grayscaleShader : nullptr;
    // With no house or no grey shader the room keeps its colours, although its state is Locked.
    if (grey == nullptr)
        return;
    for (const ShaderRecord& record : stdShaders) {
        engine::MeshRenderer* renderer = record.renderer.Get();
        if (renderer == nullptr)
            continue;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
        for (const auto& material : materials) {
            if (material != nullptr)
                material->shader = grey;
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Room::SetStandardShaders() {
    for (const ShaderRecord& record : stdShaders) {
        engine::MeshRenderer* renderer = record.renderer.Get();
        if (renderer == nullptr)
            continue;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->materials();
        // Bounded by both lengths, since a decorator may have changed the number of materials
        // after the capture. With one recorded shader and two materials, slot 0 is restored and
        // slot 1 is left as it is.
        for (std::size_t k = 0; k < materials.size() && k < record.shaders.size(); ++k) {
            if (materials[k] != nullptr)
                materials[k]->shader = record.shaders[k];
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Room::UpdateRoom(const std::vector<ItemId>& owned) {
    // Returns before touching the items, so those switched off by SetLocked stay off whatever the
    // player owns.
    if (state == RoomState::Locked) {
        for (const auto& [item, tag] : itemsToRarityTags) {
            if (tag)
                tag->Hide();
        }
        return;
    }
    for (const auto& item : Items()) {
        if (item)
            ShowItem(*item, Contains(owned, item->Id()));
    }
    const SaveGameManager* save = Save();
    for (const auto& pet : Pets()) {
        // Pets go by the save, not by the owned list, so ShowAllItems does not bring out pets the
        // player lacks.
        if (pet)
            pet->gameObject().SetActive(save != nullptr && save->OwnsPet(pet->Id()));
    }
}

void Room::ShowItem(Item& item, bool show) {
    item.gameObject().SetActive(show);
    if (RarityTagRoom* tag = GetRarityTag(item)) {
        if (show)
            tag->Hide();
        else
            tag->Show(false);
    }
}

void Room::ShowAllItems() {
    // Must come first: on a locked room UpdateRoom would only hide the labels.
    SetOpen();
    std::vector<ItemId> all;
    for (const auto& item : Items()) {
        if (item)
            all.push_back(item->Id());
    }
    // Passing every id as owned shows the items without writing anything to the save.
    UpdateRoom(all);
}

void Room::HideAllItemsAndTags() {
    SetOpen();
    for (const auto& item : Items()) {
        // Switched off directly, because ShowItem with false would bring up the label.
        if (item)
            item->gameObject().SetActive(false);
    }
    for (const auto& [item, tag] : itemsToRarityTags) {
        if (tag)
            tag->Hide();
    }
}

void Room::SetRoomElementsOnDemand(bool active) {
    for (const auto& element : roomElementsOnDemand) {
        if (element)
            element->gameObject().SetActive(active);
    }
}

// ---------------------------------------------------------------- items and pets

bool Room::HasItem(const ItemId& itemId) {
    return GetItem(itemId) != nullptr;
}

Item* Room::GetItem(const ItemId& itemId) {
    for (const auto& item : Items()) {
        if (item && item->Id() == itemId)
            return item.Get();
    }
    return nullptr;
}

bool Room::HasPet(const PetId& petId) {
    for (const auto& pet : Pets()) {
        if (pet && pet->Id() == petId)
            return true;
    }
    return false;
}

void Room::RevealItem(const ItemId& itemId) {
    Item* item = GetItem(itemId);
    if (item == nullptr)
        return;
    const House* house = OwnerHouse();
    if (house != nullptr && house->vars.itemReveal != nullptr)
        house->vars.itemReveal->Play();
    // The item becomes visible and loses its label before the tween starts moving it.
    ShowItem(*item, true);

    engine::Transform& t = item->transform();
    // The current position and scale are where the tween ends. An item at local y 1.0 and scale 1
    // jumps to y 1.5 and scale 1.2, then returns to both values within 0.1 seconds.
    const engine::Vector3 p = t.localPosition();
    const engine::Vector3 s = t.localScale();
    t.SetLocalScale(s * 1.2f);
    t.SetLocalPosition(p + engine::Vector3(0.0f, 0.5f, 0.0f));
    // The callback runs after this method has returned, so it holds refs and does nothing if the
    // item or the room has gone by then.
    const engine::Ref<Item> revealed(item);
    const engine::Ref<Room> self(this);
    engine::Sequence::Create()
        .Append(engine::TweenLocalMoveY(t, p.y, kRevealSeconds).SetEase(engine::Ease::InExpo))
        .Join(engine::TweenScale(t, s, kRevealSeconds).SetEase(engine::Ease::InExpo))
        .SetTarget(engine::Ref<engine::Entity>(&t))
        .OnComplete([revealed, self] {
            if (!revealed || !self)
                return;
            GameFx::PlayHaptic(HapticPreset::LightImpact);
            GameFx::Shake("PlaceItemInRoom");
            if (const House* owner = self->OwnerHouse()) {
                const engine::Transform& at = revealed->transform();
                HouseFx::SpawnBurst(owner->vars.fxPlacePartInRoom, at.position(), at.rotation(),
                                    self->gameObject());
            }
        });
}

// Changes only the object, not the save; the next UpdateRoom on an open room hides the pet again
// unless the save owns it.
void Room::RevealPet(const PetId& petId) {
    for (const auto& pet : Pets()) {
        if (!pet || pet->Id() != petId)
            continue;
        pet->gameObject().SetActive(true);
        if (const House* house = OwnerHouse()) {
            const engine::Transform& at = pet->transform();
            HouseFx::SpawnBurst(house->vars.fxPlacePartInRoom, at.position(), at.rotation(),
                                gameObject());
        }
        return;
    }
}

// ---------------------------------------------------------------- opening and upgrades

engine::Routine Room::OpenCo() {
    // The room may go while the sequence waits; every step after a wait
    // checks that it is still there.
    const engine::Ref<Room> self(this);
    House* house = OwnerHouse();
    const engine::Ref<HouseOverlay> ui(house != nullptr ? house->ShowOverlay() : nullptr);
    if (ui)
        ui->ShowBackBtn(false);
    if (RoomChain* lock = chain.Get())
        lock->PlayUnlock();
    // The chain object stays active through this pause so that its unlock animation can play
    // before it is switched off.
    co_await engine::WaitSeconds{kUnlockChainSeconds};
    if (!self)
        co_return;

    if (RoomChain* lock = chain.Get())
        lock->gameObject().SetActive(false);
    if (engine::Object* fx = fxChainOpen.Get())
        fx->SetActive(true);
    if (roomCompleteSfx != nullptr)
        roomCompleteSfx->Play();
    if (ui)
        ui->HideUi(*this);
    GameFx::PlayHaptic(HapticPreset::HeavyImpact);
    GameFx::Shake("RoomChainOpen");
    co_await engine::WaitSeconds{kChainBrokenSeconds};
    if (!self)
        co_return;

    // The state changes only here, 0.9 + 0.4 = 1.3 seconds in; an UpdateRoom call before that
    // still takes the locked branch.
    SetOpen();
    co_await engine::WaitSeconds{kOpenLookSeconds};
    if (!self)
        co_return;

    if (ui)
        ui->Enter(*this);
    co_await engine::WaitSeconds{kBadgeSeconds};
    if (!self)
        co_return;

    // The loop waits between steps, and Awake may rebuild the member list; iterating over a copy
    // keeps the indices valid across those waits.
    const auto tags = itemsToRarityTags;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Ownership is not checked here; a later UpdateRoom hides the labels of owned items.
        if (RarityTagRoom* tag = tags[i].second.Get())
            tag->Show(true);
        if (itemTagSpawnSfx != nullptr)
            itemTagSpawnSfx->Play();
        // No pause follows the last label: four labels take 3 × 0.08 = 0.24 seconds.
        if (i + 1 < tags.size()) {
            co_await engine::WaitSeconds{kTagStepSeconds};
            if (!self)
                co_return;
        }
    }
    // Needs no check afterwards, as nothing of the room is used again.
    co_await engine::WaitSeconds{kTagsDoneSeconds};
}

// Returns without waiting for the sequence, so a locked room still reports Locked right after this
// call.
void Room::Open() {
    StartRoutine(OpenCo());
}

void Room::SetRoomUpgradeLevel(int level) {
    // Inactive objects are included because RoomDecoratorObject can switch off its own object; it
    // would otherwise never be found again to be switched back on.
    for (RoomDecorator* decorator : gameObject().GetComponentsInChildren<RoomDecorator>(true))
        decorator->SetState(level);
}

void Room::UpdateRoomUpgradeFromSave() {
    const SaveGameManager* save = Save();
    SetRoomUpgradeLevel(save != nullptr ? save->GetRoomUpgrade(id) : 0);
}

void Room::OnUpgrade() {
    if (engine::ParticleSystem* burst = fxUpgrade.Get()) {
        burst->gameObject().SetActive(false);
        burst->gameObject().SetActive(true);
        burst->Play();
    }
    if (auto* bounce = GetComponent<engine::TweenAnimation>())
        bounce->Restart();
    // Reads the level from the save, so the new level must be stored before OnUpgrade is called.
    UpdateRoomUpgradeFromSave();
}

// ---------------------------------------------------------------- scrolling

void Room::ScrollSnapStarted() {
    if (state != RoomState::Locked)
        return;
    if (RoomChain* lock = chain.Get())
        lock->PlayBrowse();
}
