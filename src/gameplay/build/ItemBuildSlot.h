#pragma once
// One build slot of the build area: the item being built here (an instance of
// the item's template, a child of the slot) and the slot's record, which is
// the very record the save holds once the slot has been saved, so every part
// added to it is in the save at once.
//
// A slot is open while its Index is below the save's BuildSlotsOpen, locked
// otherwise; it is empty exactly when it has no item instance, and done when
// its record holds at least as many parts as the item has.

#include <memory>
#include <string>

#include "data/db/ItemDB.h"
#include "data/ids/GameIds.h"
#include "data/items/Item.h"
#include "data/items/ItemPart.h"
#include "data/save/SlotData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/FingerTap.h"
#include "engine/input/ScreenQuery.h"
#include "engine/math/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/build/ItemBuildSlotEvent.h"

class ItemBuildSlot : public engine::Component {
  public:
    ItemBuildSlot();
    // A copy keeps the authored fields and the shown item; its record is its own copy.
    ItemBuildSlot(const ItemBuildSlot& other);

    // The item instance built here, or null.
    Item* GetItem() const { return item_.Get(); }
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // Open: the save's record for this index (a new empty one when it names no
    // item), shown; locked: a new empty record, shown, and "Locked" on.
    void SetFromSave();
    // Takes `data` as the slot's record and shows it: the item instance (made
    // afresh when missing or of another item) with exactly the parts the record
    // holds, then the progress label. An empty or unknown item changes nothing
    // but the label.
    void UpdateContent(std::shared_ptr<SlotData> data);
    void UpdateContent();
    void UpdateFromSave(std::shared_ptr<SlotData> data, bool updateContent);
    // Starts building `item` here (a new record unless the record names it).
    void SetItem(Item* item);
    // An instance of the template as a child of the slot, every part hidden.
    void PlaceItem(Item* itemFab);
    // Adds the part's position to the record when the part belongs to the
    // record's item.
    void AddPart(const ItemPart& itemPart);
    // World placement of the first part with that id in the item instance;
    // the zero matrix without one.
    engine::Matrix4x4 GetPartPlacement(const std::string& partId) const;
    bool HasItem(const ItemId& itemId) const;
    // The part with the part's name is already shown in the item instance.
    bool OwnsPart(const ItemPart& part) const;
    bool IsEmpty() const { return !item_; }
    bool IsDone() const;
    int PartCount() const { return static_cast<int>(data_->parts.size()); }
    const std::shared_ptr<SlotData>& GetSlotData() const { return data_; }

    // Destroys the item instance while it is still a child of the slot, then an
    // empty record; the label is refreshed in every case.
    void Clear();
    // An empty record and no item instance; the instance itself is left alone.
    void ClearData();
    void Save();
    // Switches the effect object.
    void SetActive(bool active);
    void UpdateProgress();
    void HideProgress();

    // --- auto-build mode
    void ShowAutoBuild();
    void HideAutoBuild();
    // A tap on this non-empty slot with a wrench in the save spends the wrench
    // and raises autoBuildTapped.
    void OnTap(engine::Vector2 screenPosition);

    // --- authored
    engine::Ref<engine::MeshRenderer> slotBase;
    engine::Ref<engine::Object> fxActive;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::SpriteRenderer> progressBg;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider> touchCollider;
    std::shared_ptr<ItemBuildSlotEvent> autoBuildTapped;
    std::shared_ptr<ItemDB> itemDB;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // The instance goes when it is still ours; record and label stay.
    void DropItemInstance();

    engine::Ref<Item> item_;
    std::shared_ptr<SlotData> data_;
    int index_ = 0;
    engine::ScreenQuery screenQuery_;
    engine::Ref<engine::FingerTap> fingerTap_;
};
