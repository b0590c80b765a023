/*
 * Sells and applies wall decorations through three options that report to one shop. A click on an
 * option pays or plays a video and then raises onBought; the shop records the option as open and
 * puts it to use at once. Putting one to use writes the choice to the save, redraws the options
 * from the saved data and refreshes the room. The options take their open and selected marks from
 * that data on each Set. The shop's Awake must run before SetRoom, since it fills the option list
 * and hands out the indices.
 */
#include "meta/house/RoomDecorationShop.h"

#include <algorithm>
#include <string>

#include "base/ui/UiManager.h"
#include "data/economy/EconomyManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "meta/house/Room.h"
#include "meta/screens/IngamePanel.h"
#include "publisher/GameCtrl.h"

namespace {

// Price used when an option has no economy manager.
constexpr int kDefaultWallPaperPrice = 500;

bool IsOpen(const RoomDecorationSaveData& data, int index) {
    return std::find(data.open.begin(), data.open.end(), index) != data.open.end();
}

}  // namespace

// ---------------------------------------------------------------- option

void RoomDecorationShopOption::Awake() {
    if (TavrelButton* use = useButton.Get())
        use->AddListener(this, &RoomDecorationShopOption::OnUseClicked);
    if (TavrelButton* coins = coinsUnlockButton.Get())
        coins->AddListener(this, &RoomDecorationShopOption::OnCoinsUnlockClicked);
    if (TavrelButton* rv = rvUnlockButton.Get())
        rv->AddListener(this, &RoomDecorationShopOption::OnRvUnlockClicked);
    // Which button is active at this moment decides how the option is sold; coins win if both are.
    // This has to be settled before Set, which hides the chosen button once the option is open.
    if (TavrelButton* coins = coinsUnlockButton.Get();
        coins != nullptr && coins->gameObject().activeSelf())
        currentBuyButton = coinsUnlockButton;
    else if (TavrelButton* rv = rvUnlockButton.Get();
             rv != nullptr && rv->gameObject().activeSelf())
        currentBuyButton = rvUnlockButton;
    if (engine::Text* text = coinsPriceText.Get())
        text->text = std::to_string(Price());
}

int RoomDecorationShopOption::Price() const {
    return economyManager != nullptr ? economyManager->RoomWallPaperPrice()
                                     : kDefaultWallPaperPrice;
}

void RoomDecorationShopOption::SetRoom(const std::shared_ptr<ItemGroupDefinition>& group,
                                       const RoomDecorationSaveData& data) {
    if (engine::MeshRenderer* renderer = sample.Get(); renderer != nullptr && group)
        renderer->SetSharedMaterial(group->GetDecorationSample(optionIndex));
    Set(data);
}

// With options 0 and 2 open and 2 current, option 1 shows its lock and buy button, while option 2
// shows the selected mark.
void RoomDecorationShopOption::Set(const RoomDecorationSaveData& data) {
    const bool open = IsOpen(data, optionIndex);
    const SaveGameManager* save = SaveGameManager::Instance();
    if (engine::Image* mark = selected.Get())
        mark->gameObject().SetActive(optionIndex == data.current);
    if (engine::Image* mark = locked.Get())
        mark->gameObject().SetActive(!open);
    // Having exactly the price is enough. The button keeps this answer until the next Set, so the
    // click checks the money again.
    if (TavrelButton* coins = coinsUnlockButton.Get())
        coins->SetInteractable(save != nullptr && save->Money() >= Price());
    if (TavrelButton* rv = rvUnlockButton.Get())
        rv->SetInteractable(Kz::GameCtrl::inst()->IsVideoReady());
    if (TavrelButton* use = useButton.Get())
        use->SetInteractable(open);
    if (TavrelButton* buy = currentBuyButton.Get())
        buy->gameObject().SetActive(!open);
}

void RoomDecorationShopOption::OnUseClicked() {
    onUse.Invoke(this);
}

void RoomDecorationShopOption::OnCoinsUnlockClicked() {
    SaveGameManager* save = SaveGameManager::Instance();
    // Spending floors at 0: without this check too few coins would buy it.
    if (save == nullptr || save->Money() < Price()) {
        engine::Log::Warning("RoomDecorationShopOption: not enough coins for the wall paper");
        return;
    }
    save->SpendMoney(Price());
    // The coin display is refreshed only when the in-game panel is the current one.
    const Tavrel::Base::UiManager* screens = Tavrel::Base::UiManager::Find();
    if (IngamePanel* panel =
            screens != nullptr ? screens->GetCurrentPanelAs<IngamePanel>() : nullptr)
        panel->SetCoinsFromSave();
    onBought.Invoke(this);
}

void RoomDecorationShopOption::OnRvUnlockClicked() {
    Kz::GameCtrl* ctrl = Kz::GameCtrl::inst();
    // The video may have stopped being ready since the button was last updated.
    if (!ctrl->IsVideoReady()) {
        RvFail();
        return;
    }
    // The video can outlast this option, so the callbacks hold a ref and do nothing once the
    // option is gone.
    const engine::Ref<RoomDecorationShopOption> self(this);
    ctrl->ShowRewardVideo(
        RV_ID,
        [self] {
            if (RoomDecorationShopOption* option = self.Get())
                option->RvSuccess();
        },
        [self] {
            if (RoomDecorationShopOption* option = self.Get())
                option->RvFail();
        });
}

void RoomDecorationShopOption::RvSuccess() {
    onBought.Invoke(this);
}

// Buys nothing; the button only follows whether another video is ready.
void RoomDecorationShopOption::RvFail() {
    if (TavrelButton* rv = rvUnlockButton.Get())
        rv->SetInteractable(Kz::GameCtrl::inst()->IsVideoReady());
}

// ---------------------------------------------------------------- shop

void RoomDecorationShop::Awake() {
    allOptions = {option0, option1, option2};
    for (std::size_t i = 0; i < allOptions.size(); ++i) {
        RoomDecorationShopOption* option = allOptions[i].Get();
        if (option == nullptr)
            continue;
        // The index is what the save stores, so it follows the slot: with option1 missing, the
        // others still get 0 and 2. It is set before any SetRoom, as the default 0 would make the
        // options look alike.
        option->Init(static_cast<int>(i));
        option->onUse.AddListener(this, &RoomDecorationShop::OnRoomDecorationUse);
        option->onBought.AddListener(this, &RoomDecorationShop::OnRoomDecorationBought);
    }
}

void RoomDecorationShop::SetAll(const RoomDecorationSaveData& data) {
    for (const auto& ref : allOptions) {
        if (RoomDecorationShopOption* option = ref.Get())
            option->Set(data);
    }
}

void RoomDecorationShop::SetRoom(Room& room) {
    // Until this is set, the use and bought handlers return without saving anything.
    currentRoom = engine::Ref<Room>(&room);
    const SaveGameManager* save = SaveGameManager::Instance();
    // Without a save the options are drawn from a fresh record for this room.
    const RoomDecorationSaveData data = save != nullptr ? save->GetRoomDecorationData(room.Id())
                                                        : RoomDecorationSaveData(room.Id());
    for (const auto& ref : allOptions) {
        if (RoomDecorationShopOption* option = ref.Get())
            option->SetRoom(room.Group(), data);
    }
}

void RoomDecorationShop::OnRoomDecorationBought(RoomDecorationShopOption* option) {
    SaveGameManager* save = SaveGameManager::Instance();
    Room* room = currentRoom.Get();
    if (save == nullptr || room == nullptr || option == nullptr)
        return;
    // Stored before the option is put to use, because the redraw there reads the open list back
    // from the save.
    save->AddOpenRoomDecoration(room->Id(), option->Index());
    OnRoomDecorationUse(option);
}

void RoomDecorationShop::OnRoomDecorationUse(RoomDecorationShopOption* option) {
    SaveGameManager* save = SaveGameManager::Instance();
    Room* room = currentRoom.Get();
    if (save == nullptr || room == nullptr || option == nullptr)
        return;
    save->SetCurrentRoomDecoration(room->Id(), option->Index());
    // Read again after the write, and applied to all options so that the one used before loses its
    // mark.
    SetAll(save->GetRoomDecorationData(room->Id()));
    room->UpdateRoomUpgradeFromSave();
}
