/*
 * Sells upgrades of one room for gems and mirrors that room's saved level in its dots, price and
 * button. SetRoom picks the room and redraws from the save; a click reads the level afresh, pays,
 * records the upgrade, redraws and then sends the room id through the event. The level lives in
 * the save and the widget keeps only the room id, so a click acts on whichever room SetRoom was
 * last given.
 */
#include "meta/house/HouseRoomUpgrade.h"

#include <string>

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "meta/screens/HouseOverlay.h"
#include "publisher/MyTipManager.h"

namespace {

// Without a save manager the level counts as 0, so no dot lights and the first price shows.
int SavedLevel(const RoomId& roomId) {
    const SaveGameManager* save = SaveGameManager::Instance();
    return save != nullptr ? save->GetRoomUpgrade(roomId) : 0;
}

}  // namespace

void HouseRoomUpgradeSlot::Awake() {
    if (!dot)
        dot = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void HouseRoomUpgradeSlot::SetOnOrOff(bool on, const engine::Color& onColor,
                                      const engine::Color& offColor) {
    on_ = on;
    if (engine::Image* image = dot.Get())
        image->color = on ? onColor : offColor;
}

void HouseRoomUpgrade::Awake() {
    if (!button)
        button = engine::Ref<TavrelButton>(GetComponent<TavrelButton>());
    if (TavrelButton* own = button.Get())
        own->AddListener(this, &HouseRoomUpgrade::OnUpgradeClicked);
    // The list is rebuilt in the order the child search returns, and that order decides which dot
    // lights first.
    slots.clear();
    for (HouseRoomUpgradeSlot* slot : gameObject().GetComponentsInChildren<HouseRoomUpgradeSlot>())
        slots.emplace_back(slot);
    if (prices.empty())
        engine::Log::Error("HouseRoomUpgrade: no upgrade prices; rooms cannot be upgraded");
}

int HouseRoomUpgrade::PriceAt(int level) const {
    if (prices.empty())
        return 0;
    const int n = UpgradeCount();
    // The double modulo keeps the index within 0 to n-1 for any level. With four prices, level 4
    // wraps to index 0 and level -1 gives index 3, so a fully upgraded room still has a price to
    // print while its button is off.
    return prices[static_cast<std::size_t>(((level % n) + n) % n)];
}

void HouseRoomUpgrade::SetRoom(const RoomId& roomId) {
    currentRoom = roomId;
    const int level = SavedLevel(roomId);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slot i lights while i is below the level: level 2 lights slots 0 and 1.
        if (HouseRoomUpgradeSlot* slot = slots[i].Get())
            slot->SetOnOrOff(static_cast<int>(i) < level, slotReached, slotNotReached);
    }
    SetInfo(level);
}

bool HouseRoomUpgrade::IsUpFull(const RoomId& roomId) const {
    return SavedLevel(roomId) >= UpgradeCount();
}

void HouseRoomUpgrade::SetInfo(int currentLevel) {
    const bool left = currentLevel < UpgradeCount();
    if (engine::Text* text = priceText.Get())
        text->text = std::to_string(PriceAt(currentLevel));
    if (TavrelButton* own = button.Get())
        own->SetInteractable(left);
    if (engine::Image* mark = done.Get())
        mark->gameObject().SetActive(!left);
}

void HouseRoomUpgrade::OnUpgradeClicked() {
    SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        return;
    const int level = save->GetRoomUpgrade(currentRoom);
    const int price = PriceAt(level);
    if (save->Gems() < price) {
        Kz::MyTipManager::inst()->ShowTip(kNotEnoughGemsTip);
        return;
    }
    // A click that arrives at the last level anyway would pay for a level
    // that no room has.
    if (level >= UpgradeCount())
        return;
    // The level must be raised before SetRoom, which reads it back from the save to light the new
    // dot and show the next price.
    save->SpendGems(price);
    save->RoomUpgraded(currentRoom);
    SetRoom(currentRoom);
    if (roomUpgraded != nullptr)
        roomUpgraded->SetValue(currentRoom);
    else
        engine::Log::Warning("HouseRoomUpgrade: no room-upgraded event; the room keeps its look");
    SetInfo(save->GetRoomUpgrade(currentRoom));
    if (HouseOverlay* overlay = GetComponentInParent<HouseOverlay>(true))
        overlay->HideRoomUpgradeIntro();
}
