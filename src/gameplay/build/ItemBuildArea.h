#pragma once
// The row of build slots beside the play field, in which items are put
// together one freed part at a time.
//
// The level hands every freed part to PlacePart: the area finds the slot for
// it, flies the part into the slot's item, keeps the slot in the save and
// then either hands a completed item back to the level or reports the part
// placed. When no slot can take the part, it waits here while the slots offer
// their actions (sell or discard a slot's content, unlock the next slot by
// video) and the auto-build button is highlighted. The save remembers the
// freed part until it has landed, so a part in flight survives a restart.

#include <memory>
#include <span>
#include <vector>

#include "data/db/ItemDB.h"
#include "data/economy/EconomyManager.h"
#include "data/ids/GameIds.h"
#include "data/items/Item.h"
#include "data/items/ItemPart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "gameplay/level/GameState.h"

class BuildOverlay;

class ItemBuildArea : public engine::Component {
  public:
    enum class State { Normal = 0, PlacingPart = 1 };

    ItemBuildArea() = default;
    ItemBuildArea(const ItemBuildArea&) = default;

    // --- placing a freed part
    // A part of no buildable item is dropped (the state becomes PartPlaced);
    // any other starts flying after |delay| seconds, or waits for a slot.
    void PlacePart(ItemPart* part, float delay);
    engine::Routine PlacePartCo(engine::Ref<ItemPart> part, float delay);
    // The slot for the current part (the argument is not consulted): the first
    // open slot building its item without this part, else the first empty open slot.
    bool TryGetSlotForPart(ItemPart* part, ItemBuildSlot*& slot) const;
    // Flies the current part into the slot and records it; simple leaves out
    // the spin.
    engine::Routine OnPlacePartTapped(engine::Ref<ItemBuildSlot> slot, bool simple);
    // A done slot goes to the level's item show; otherwise the part is placed.
    void OnPartPlacedComplete(ItemBuildSlot* slot);

    // --- slot actions while a part waits (listeners of the action events)
    void OnSellSlotTapped(engine::Ref<ItemBuildSlot> slot);
    void OnDiscardSlotTapped(engine::Ref<ItemBuildSlot> slot);
    void OnUnlockSlotTapped(engine::Ref<ItemBuildSlot> slot);
    // Empties a non-empty slot, flying `value` coins to the coin counter, and
    // tries the waiting part again.
    void GetRidOfSlotContent(ItemBuildSlot* slot, int value);
    void UnlockSuccess(engine::Ref<ItemBuildSlot> slot);
    void UnlockFailed();
    // Gives the waiting part up: no coins.
    void OnSellClicked();

    // --- auto-build mode: listeners of the auto-build overlay's flags (the
    // value is not read)
    void OnAutoBuildOn(bool on);
    void OnAutoBuildOff(bool off);
    void OnAutoBuildClosed(bool closed);
    void OnAutoBuildTapped(engine::Ref<ItemBuildSlot> slot);
    // The waiting part completed the item of the slot it landed in during an
    // auto-build: it is handed over once the auto-built item's choice is made.
    void HoldCompletedItem(ItemBuildSlot* slot);
    // Hands a held completed item to the level's item show; false when none.
    bool HandOverHeldItem();
    // The auto-built item's collect or sell choice is handled. Sold, it leaves
    // the house again when only a save written meanwhile had put it there.
    void ForgetAutoBuiltItem(const ItemId& itemId, bool sold);

    // --- all slots
    void UpdateSlots();
    void UpdateSlotsFromSave();
    // Every done slot's item becomes owned and the slot is emptied.
    void MoveFullItemsToHouse();
    void SaveSlots();
    // Act on the first done slot holding the item.
    void HideFullItemProgress(const ItemId& itemId);
    void RemoveFullItem(const ItemId& itemId);

    // --- visibility
    void SetOn();
    void SetOff();
    engine::Tween TweenOn();
    engine::Tween TweenOff();
    bool IsOn() const;
    void ShowUi();
    void HideUi();
    void ShowAllInactive();

    State state() const { return state_; }
    // The freed part being placed or waiting for a slot, or null.
    ItemPart* CurrentPart() const { return currentPart_.Get(); }
    std::span<const engine::Ref<ItemBuildSlot>> Slots() const { return slots_; }

    // --- authored
    engine::Vector3 offPos{0.0f, 0.0f, -8.0f};
    engine::Vector3 onPos{0.0f, 0.0f, -1.0f};
    std::shared_ptr<TapTutorialEvent> showTutorial;  // never raised here
    std::shared_ptr<TapTutorialEvent> hideTutorial;
    std::shared_ptr<ItemDB> itemDB;
    std::shared_ptr<EconomyManager> economyManager;
    std::shared_ptr<GameStateValue> gameState;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // No slot takes the waiting part: the actions and the auto-build button.
    void OfferSlotActions();
    // The part left unplaced when the app stopped goes back into its slot.
    void RestoreFreePart();
    // Ends the current part without a slot: destroyed, forgotten, state PartPlaced.
    void DropCurrentPart();
    void SetGameState(GameState state);
    BuildOverlay* Overlay() const;
    int OpenSlotCount() const;

    // A save written while the auto-built item waits for its choice counts
    // it as owned, as a start counts a completed item left in a slot.
    void RecordAutoBuiltItem();

    std::vector<engine::Ref<ItemBuildSlot>> slots_;
    engine::Ref<ItemPart> currentPart_;
    engine::Ref<Item> autoBuilt_;
    ItemId autoBuiltId_;
    bool autoBuiltRecorded_ = false;
    engine::Ref<ItemBuildSlot> heldCompleted_;
    State state_ = State::Normal;
};
