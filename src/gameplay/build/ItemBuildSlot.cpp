/*
 * Keeps an item under construction in two forms that must agree: the instance shown in the slot
 * and the record of its part positions. Loading goes from SetFromSave through UpdateContent, which
 * makes or reuses the instance, switches on the recorded parts and refreshes the label. During
 * play, AddPart changes only the record, so the picture and label follow when UpdateContent or
 * UpdateProgress is called, and a replaced record reaches the save through Save. In auto-build
 * mode a tap spends a wrench and raises an event carrying this slot.
 */
#include "gameplay/build/ItemBuildSlot.h"

#include <string>
#include <utility>
#include <vector>

#include "base/util/Layers.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

// The record pointer is never null: it starts here, and every later assignment puts in a new
// record or one already checked for null. PartCount, AddPart and IsDone dereference it unchecked
// on that ground.
ItemBuildSlot::ItemBuildSlot() : data_(std::make_shared<SlotData>()) {}

ItemBuildSlot::ItemBuildSlot(const ItemBuildSlot& other)
    : Component(other),
      slotBase(other.slotBase),
      fxActive(other.fxActive),
      progressText(other.progressText),
      progressBg(other.progressBg),
      animator(other.animator),
      touchCollider(other.touchCollider),
      autoBuildTapped(other.autoBuildTapped),
      itemDB(other.itemDB),
      item_(other.item_),
      data_(std::make_shared<SlotData>(*other.data_)),
      index_(other.index_),
      screenQuery_(other.screenQuery_),
      fingerTap_(other.fingerTap_) {}

void ItemBuildSlot::Awake() {
    // The empty record comes with the constructor: the area may already have
    // shown the save's record before this slot wakes.
    // A copy of a live slot brings its detector along; a second one would double every tap.
    engine::FingerTap* tap = GetComponent<engine::FingerTap>();
    if (tap == nullptr)
        tap = gameObject().AddComponent<engine::FingerTap>();
    fingerTap_ = engine::Ref<engine::FingerTap>(tap);
}

void ItemBuildSlot::Start() {
    engine::MeshRenderer* base = slotBase.Get();
    const Variables* variables = CurrentVariables();
    if (base == nullptr || variables == nullptr)
        return;
    const EnvironmentData& environment = variables->GetCurrentEnvironment();
    // The vector is a copy, but its pointers lead to the base's own materials, so SetColor changes
    // what is drawn. A base with one material gets only buildAreaB.
    const std::vector<std::shared_ptr<engine::Material>> materials = base->materials();
    if (materials.size() > 0)
        materials[0]->SetColor(environment.buildAreaB);
    if (materials.size() > 1)
        materials[1]->SetColor(environment.buildAreaA);
}

void ItemBuildSlot::SetFromSave() {
    const SaveGameManager* save = SaveGameManager::Instance();
    // With two open slots, indices 0 and 1 are open and 2 is locked. No save manager counts as
    // locked, which is why save can be used unchecked past the early return.
    const bool open = save != nullptr && index_ < save->BuildSlotsOpen();
    engine::Animator* anim = animator.Get();
    if (!open) {
        UpdateContent(std::make_shared<SlotData>());
        if (anim != nullptr)
            anim->SetBool("Locked", true);
        return;
    }
    if (anim != nullptr)
        anim->SetBool("Locked", false);
    std::shared_ptr<SlotData> stored;
    if (!save->TryGetSlotData(index_, stored) || stored == nullptr || stored->itemId.empty())
        stored = std::make_shared<SlotData>();
    UpdateContent(std::move(stored));
}

void ItemBuildSlot::UpdateContent(std::shared_ptr<SlotData> data) {
    if (data == nullptr)
        data = std::make_shared<SlotData>();
    Item* fab = nullptr;
    if (!data->itemId.empty() && itemDB != nullptr &&
        itemDB->TryGetItemFab(ItemId(data->itemId), fab)) {
        Item* shown = item_.Get();
        // An instance of the right item is kept, and only its parts are refreshed below. Otherwise
        // the old one has to go before PlaceItem overwrites the reference to it.
        if (shown == nullptr || shown->Id() != fab->Id()) {
            Clear();
            PlaceItem(fab);
        }
        // This assignment must come after Clear, which puts an empty record in place. The by-value
        // parameter keeps the wanted record alive meanwhile, even when it was this slot's own.
        data_ = data;
        if (Item* instance = item_.Get()) {
            const std::vector<int> indices(data_->parts.begin(), data_->parts.end());
            instance->ActivePartsFromIndices(indices);
        }
    } else {
        data_ = data;
    }
    UpdateProgress();
}

void ItemBuildSlot::UpdateContent() {
    UpdateContent(data_);
}

// Without updateContent only the record changes: the instance and label keep showing the former
// state until UpdateContent runs.
void ItemBuildSlot::UpdateFromSave(std::shared_ptr<SlotData> data, bool updateContent) {
    if (data == nullptr)
        data = std::make_shared<SlotData>();
    data_ = data;
    if (updateContent)
        UpdateContent(data_);
}

void ItemBuildSlot::SetItem(Item* item) {
    if (item == nullptr)
        return;
    // A record already naming this item is kept with its parts. PlaceItem still hides every part,
    // so UpdateContent is needed to show those the record holds.
    if (data_->itemId != item->Id().Id())
        data_ = std::make_shared<SlotData>(item->Id(), std::span<const int>());
    PlaceItem(item);
}

void ItemBuildSlot::PlaceItem(Item* itemFab) {
    if (itemFab == nullptr)
        return;
    engine::World& world = gameObject().world();
    engine::Object* copy = world.Instantiate(itemFab->gameObject(), &gameObject(),
                                             transform().position(), transform().rotation());
    Item* instance = copy != nullptr ? copy->GetComponent<Item>() : nullptr;
    if (instance == nullptr)
        return;
    // Parts placed in a house template may be switched off; the copy shows its own.
    copy->SetActive(true);
    instance->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    instance->HideAllParts();
    // Set last, so a failed copy leaves the former reference as it was.
    item_ = engine::Ref<Item>(instance);
}

void ItemBuildSlot::AddPart(const ItemPart& itemPart) {
    if (itemDB == nullptr)
        return;
    // The object's name serves as the part id, here and in OwnsPart, so renaming a part object
    // breaks the lookup.
    const std::string& partId = itemPart.gameObject().name();
    Item* owner = nullptr;
    if (!itemDB->TryGetItemFromPartId(partId, owner) || owner->Id().Id() != data_->itemId)
        return;
    // The position comes from the item template, and a negative index means the part was not found
    // there. UpdateContent later hands the same numbers to ActivePartsFromIndices.
    const int index = owner->GetPartIndex(partId);
    if (index >= 0)
        data_->parts.insert(index);
}

engine::Matrix4x4 ItemBuildSlot::GetPartPlacement(const std::string& partId) const {
    Item* instance = item_.Get();
    return instance != nullptr ? instance->GetPartPlacement(partId) : engine::Matrix4x4(0.0f);
}

bool ItemBuildSlot::HasItem(const ItemId& itemId) const {
    const Item* instance = item_.Get();
    return instance != nullptr && instance->Id() == itemId;
}

// Asks the shown instance, not the record: a part just added with AddPart counts here only once it
// has been switched on in the instance.
bool ItemBuildSlot::OwnsPart(const ItemPart& part) const {
    Item* instance = item_.Get();
    return instance != nullptr && instance->PartIsActive(part.gameObject().name());
}

bool ItemBuildSlot::IsDone() const {
    Item* instance = item_.Get();
    // Compares the record with the item's part total, so a five-part item is done at the fifth
    // recorded part, even if that part isn't shown yet.
    return instance != nullptr && PartCount() >= instance->Count();
}

void ItemBuildSlot::DropItemInstance() {
    Item* instance = item_.Get();
    if (instance == nullptr)
        return;
    // The level or an auto-build may have taken the instance over: then it stays.
    if (instance->transform().parent() == &transform())
        gameObject().world().Destroy(&instance->gameObject());
    item_.Reset();
}

void ItemBuildSlot::Clear() {
    if (item_) {
        DropItemInstance();
        // A new record instead of emptying the old one: whoever else holds the old pointer, such
        // as the save, keeps its parts until Save hands over the new one.
        data_ = std::make_shared<SlotData>();
    }
    UpdateProgress();
}

// Used when the instance lives on elsewhere. Neither the label nor the save is touched, so the
// caller has to refresh or store them if needed.
void ItemBuildSlot::ClearData() {
    data_ = std::make_shared<SlotData>();
    item_.Reset();
}

void ItemBuildSlot::Save() {
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->SaveSlot(index_, data_);
}

void ItemBuildSlot::SetActive(bool active) {
    if (engine::Object* fx = fxActive.Get())
        fx->SetActive(active);
}

void ItemBuildSlot::UpdateProgress() {
    Item* instance = item_.Get();
    const bool shown = instance != nullptr;
    if (engine::Text* label = progressText.Get()) {
        label->gameObject().SetActive(shown);
        if (shown) {
            // Three recorded parts of a five-part item read "3/5". The count comes from the
            // record, the total from the instance.
            label->text = std::to_string(PartCount()) + "/" + std::to_string(instance->Count());
            if (const auto& rarity = instance->Rarity())
                label->color = rarity->BuildSlotProgressText();
        }
    }
    if (engine::SpriteRenderer* bg = progressBg.Get()) {
        bg->gameObject().SetActive(shown);
        if (shown) {
            if (const auto& rarity = instance->Rarity())
                bg->color = rarity->BuildSlotProgressBg();
        }
    }
}

void ItemBuildSlot::HideProgress() {
    if (engine::Text* label = progressText.Get())
        label->gameObject().SetActive(false);
    if (engine::SpriteRenderer* bg = progressBg.Get())
        bg->gameObject().SetActive(false);
}

void ItemBuildSlot::ShowAutoBuild() {
    if (engine::Animator* anim = animator.Get())
        anim->SetTrigger("Autobuild");
    // OnTap depends on this query, which is why it is set before the listener is added.
    screenQuery_ = engine::ScreenQuery(Tavrel::Base::Layers::ItemBuildSlot.Mask());
    if (engine::FingerTap* tap = fingerTap_.Get()) {
        // Entering the mode twice must not make one tap spend two wrenches.
        tap->onScreenTap.RemoveListener(this, &ItemBuildSlot::OnTap);
        tap->onScreenTap.AddListener(this, &ItemBuildSlot::OnTap);
    }
}

void ItemBuildSlot::HideAutoBuild() {
    if (engine::Animator* anim = animator.Get())
        anim->SetTrigger("Base");
    if (engine::FingerTap* tap = fingerTap_.Get())
        tap->onScreenTap.RemoveAllListeners();
}

void ItemBuildSlot::OnTap(engine::Vector2 screenPosition) {
    // The query must find this very slot under the finger, so a tap that lands on another slot
    // costs nothing here. Empty slots are turned away before a wrench is spent.
    if (screenQuery_.Query<ItemBuildSlot>(screenPosition) != this || IsEmpty())
        return;
    SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr || save->Wrenches() < 1)
        return;
    // The wrench is paid before the event goes out, so listeners already see the reduced count.
    save->SpendWrench();
    if (autoBuildTapped)
        autoBuildTapped->SetValue(engine::Ref<ItemBuildSlot>(this));
}
