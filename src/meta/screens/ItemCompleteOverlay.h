#pragma once
// The finished item: collected into its room when it is new and its room is
// open, otherwise offered for sale. The choice reaches the level mode only
// through the two item events; the level mode then closes the overlay.
//
// Calling order: the screen manager shows it, then SetItemInstance, then
// ShowAction.

#include <memory>

#include "base/ui/BasePanel.h"
#include "data/items/Item.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/ItemEvent.h"
#include "meta/screens/ItemCompleteSellHat.h"

class EconomyManager;

class ItemCompleteOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(ItemCompleteOverlay, "ItemCompleteOverlay");

    static constexpr const char* kCollectPlaque = "level_fail";
    // The pause before a new item collects itself.
    static constexpr float kAutoCollectSeconds = 0.38f;

    ItemCompleteOverlay() = default;
    ItemCompleteOverlay(const ItemCompleteOverlay&) = default;

    // Both offers hidden; the in-level panel's progress too.
    void Show() override;
    // The room sticker and the rarity banner of the item.
    void SetItemInstance(Item* item);
    // Collect or sell, as the item database decides.
    void ShowAction();

    // The collect button, or by itself with autoCollectItem.
    void OnCollectClicked();
    // The sale has paid.
    void OnSellItem();

    Item* ItemInstance() const { return itemInstance_.Get(); }

    // Authored.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> sticker;
    engine::Ref<ItemCompleteSellHat> sellHat;
    engine::Ref<engine::Object> collectHat;
    std::shared_ptr<ItemEvent> itemCollect;
    std::shared_ptr<ItemEvent> itemSell;
    std::shared_ptr<EconomyManager> economyManager;

  private:
    engine::Routine AutoCollectCo();

    engine::Ref<Item> itemInstance_;
};
