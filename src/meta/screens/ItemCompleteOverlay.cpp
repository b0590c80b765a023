/*
 * Presents a finished item and reports the player's choice by setting the item on the collect or
 * sell event. SetItemInstance stores the item that ShowAction judges and that both events later
 * carry. Collecting starts from the button or a timed routine, and both go through
 * OnCollectClicked.
 */
#include "meta/screens/ItemCompleteOverlay.h"

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "engine/log/Log.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"
#include "gameplay/startup/CurrentConfig.h"
#include "publisher/AD.h"

namespace {

IngamePanel* CurrentIngamePanel() {
    auto* ui = Tavrel::Base::UiManager::Instance();
    return ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
}

}  // namespace

void ItemCompleteOverlay::Show() {
    BasePanel::Show();
    // Both offers stay hidden until ShowAction has decided, so one left from an earlier item does
    // not show.
    if (ItemCompleteSellHat* hat = sellHat.Get())
        hat->gameObject().SetActive(false);
    if (engine::Object* hat = collectHat.Get())
        hat->SetActive(false);
    if (IngamePanel* panel = CurrentIngamePanel())
        panel->HideProgress();
}

void ItemCompleteOverlay::SetItemInstance(Item* item) {
    // Stored before the checks below, so ShowAction has the item even when its sticker or banner
    // cannot be set.
    itemInstance_ = engine::Ref<Item>(item);
    const ItemDB* itemDB = economyManager ? economyManager->itemDB.get() : nullptr;
    Item* fab = nullptr;
    if (item == nullptr || itemDB == nullptr || !itemDB->TryGetItemFab(item->Id(), fab) ||
        fab == nullptr)
        return;
    // Room and rarity come from the template found by the item's id, not from the instance.
    // Without a room, neither sticker nor banner is set.
    const std::shared_ptr<ItemGroupDefinition>& room = fab->RoomGroup();
    if (!room)
        return;
    if (engine::Renderer* stickerRenderer = sticker.Get())
        stickerRenderer->SetSharedMaterial(room->GetStickerMaterial());
    engine::Animator* banner = animator.Get();
    // The rarity's title is used as the trigger name, so renaming a title requires renaming the
    // animator's trigger too.
    if (banner != nullptr && fab->Rarity())
        banner->SetTrigger(fab->Rarity()->Title());
}

void ItemCompleteOverlay::ShowAction() {
    Item* item = itemInstance_.Get();
    const ItemDB* itemDB = economyManager ? economyManager->itemDB.get() : nullptr;
    // Returning here leaves both offers as Show() set them: hidden.
    if (item == nullptr || itemDB == nullptr) {
        engine::Log::Error("ItemCompleteOverlay has no item or no item database to decide on");
        return;
    }
    const ItemDB::ItemAction action = itemDB->CompleteItemAction(item->Id());
    const TavrelConfig& config = CurrentConfig();
    const bool autoCollect = config.autoCollectItem;
    if (ItemCompleteSellHat* hat = sellHat.Get())
        hat->gameObject().SetActive(action == ItemDB::ItemAction::Sell);
    // With auto-collect the button stays hidden, as the routine below does the collecting.
    if (engine::Object* hat = collectHat.Get())
        hat->SetActive(action == ItemDB::ItemAction::Collect && !autoCollect);

    if (action == ItemDB::ItemAction::Sell) {
        // economyManager needs no check here: itemDB was read through it and is not null.
        if (ItemCompleteSellHat* hat = sellHat.Get())
            hat->ShowSellBtns(economyManager->ItemDuplicateSellValue(item->Id()), false);
        // A sale waits for the player, so it must not reach the auto-collect below.
        return;
    }
    // Without itemToHouse, the build sub-panel is brought up with its house button, provided the
    // in-level panel is the current one.
    if (!config.itemToHouse) {
        IngamePanel* panel = CurrentIngamePanel();
        if (BuildSubPanel* build =
                panel != nullptr ? panel->ShowSubPanel<BuildSubPanel>() : nullptr)
            build->ShowHouseBtn();
    }
    if (autoCollect)
        StartRoutine(AutoCollectCo());
}

engine::Routine ItemCompleteOverlay::AutoCollectCo() {
    co_await engine::WaitSeconds{kAutoCollectSeconds};
    // Takes the button's path, so both ways of collecting have the same effects.
    OnCollectClicked();
}

void ItemCompleteOverlay::OnCollectClicked() {
    Kz::AD::OpenPlaque(kCollectPlaque);
    // The event receives the stored reference; without an event the hat is still hidden.
    if (itemCollect)
        itemCollect->SetValue(itemInstance_);
    if (engine::Object* hat = collectHat.Get())
        hat->SetActive(false);
}

void ItemCompleteOverlay::OnSellItem() {
    // Only reports the item; the sell hat is not hidden here.
    if (itemSell)
        itemSell->SetValue(itemInstance_);
}
