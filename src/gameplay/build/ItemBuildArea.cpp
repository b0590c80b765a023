/*
 * Runs the build slots. A freed part enters through PlacePart, waits in PlacePartCo, gets a slot
 * from TryGetSlotForPart and flies there in OnPlacePartTapped; if no slot fits, the overlay offers
 * actions that make room and then call PlacePart again. currentPart_ holds the part from the end
 * of the delay until it lands or is dropped, and state_ tells auto-build whether a part still
 * waits. Slots are saved before the flight starts, so the animation only follows what is already
 * decided. An auto-built item leaves its slot at once and is tracked apart from the slots.
 */
#include "gameplay/build/ItemBuildArea.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "base/ui/UiManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/build/AutoBuildPlacePartRoutine.h"
#include "gameplay/build/AutoBuildStandardRoutine.h"
#include "gameplay/build/BuildOverlay.h"
#include "gameplay/build/NoBuildItem.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/startup/Main.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/RewardVideo.h"

namespace {

// World pose of a part placement (position, rotation, overall scale).
struct Placement {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f};
};

// The first three columns are the axes times their scale, so their lengths are the scale and the
// divided columns the rotation: a y column of (0, 2, 0) gives scale 2 and axis (0, 1, 0).
Placement Decompose(const engine::Matrix4x4& m) {
    Placement out;
    out.position = engine::GetPosition(m);
    const engine::Vector3 x(m[0]);
    const engine::Vector3 y(m[1]);
    const engine::Vector3 z(m[2]);
    out.scale = {glm::length(x), glm::length(y), glm::length(z)};
    // A zero-length axis cannot be divided out; the rotation then stays at identity.
    if (out.scale.x > 0.0f && out.scale.y > 0.0f && out.scale.z > 0.0f)
        out.rotation = glm::normalize(
            glm::quat_cast(glm::mat3(x / out.scale.x, y / out.scale.y, z / out.scale.z)));
    return out;
}

Tavrel::Base::UiManager* Ui() {
    return Tavrel::Base::UiManager::Instance();
}

IngamePanel* CurrentIngamePanel() {
    const Tavrel::Base::UiManager* ui = Ui();
    return ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
}

void ClearFreePart() {
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->ClearFreePart();
}

}  // namespace

void ItemBuildArea::Awake() {
    slots_.clear();
    for (ItemBuildSlot* slot : gameObject().GetComponentsInChildren<ItemBuildSlot>(true)) {
        // Index and position in slots_ are the same number, which the open-slot checks rely on:
        // with two slots open, 0 and 1 are usable and 2 is the next to unlock.
        slot->SetIndex(static_cast<int>(slots_.size()));
        slots_.emplace_back(slot);
    }
}

void ItemBuildArea::Start() {
    // Lets an auto-built item that sits in no slot be put on record just before a save is written.
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->beforeWrite.AddListener(this, &ItemBuildArea::RecordAutoBuiltItem);
    state_ = State::Normal;
    // The slots must be loaded before RestoreFreePart searches them, and the overlay must be shown
    // before ShowAllInactive can hide its buttons.
    UpdateSlots();
    RestoreFreePart();
    ShowUi();
    ShowAllInactive();
}

void ItemBuildArea::OnDestroy() {
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->beforeWrite.RemoveListener(this, &ItemBuildArea::RecordAutoBuiltItem);
}

int ItemBuildArea::OpenSlotCount() const {
    const SaveGameManager* save = SaveGameManager::Instance();
    // Without a save manager no slot counts as open, so no part finds a place.
    return save != nullptr ? save->BuildSlotsOpen() : 0;
}

BuildOverlay* ItemBuildArea::Overlay() const {
    const Tavrel::Base::UiManager* ui = Ui();
    return ui != nullptr ? ui->GetOverlay<BuildOverlay>() : nullptr;
}

void ItemBuildArea::SetGameState(GameState state) {
    if (gameState)
        gameState->SetValue(state);
}

// ---------------------------------------------------------------- placing

void ItemBuildArea::PlacePart(ItemPart* part, float delay) {
    Item* item = nullptr;
    // A box that freed nothing must still move the loop on.
    const bool buildable = part != nullptr && itemDB != nullptr &&
                           itemDB->TryGetItemFabFromPart(*part, item) &&
                           item->GetComponent<NoBuildItem>() == nullptr;
    // No part, a part without an item and an item marked NoBuildItem all end here: the saved free
    // part is cleared and PartPlaced is reported at once, without a delay.
    if (!buildable) {
        ClearFreePart();
        if (part != nullptr)
            gameObject().world().Destroy(&part->gameObject());
        currentPart_.Reset();
        SetGameState(GameState::PartPlaced);
        return;
    }
    // From here on, delay included, OnAutoBuildTapped picks the routine that also places the
    // waiting part. Normal returns when the part lands.
    state_ = State::PlacingPart;
    StartRoutine(PlacePartCo(engine::Ref<ItemPart>(part), delay));
}

engine::Routine ItemBuildArea::PlacePartCo(engine::Ref<ItemPart> part, float delay) {
    // A negative delay waits for its size: -0.2 waits 0.2 seconds.
    co_await engine::WaitSeconds{std::abs(delay)};
    ItemPart* placed = part.Get();
    if (placed == nullptr)
        co_return;
    // Must be set before the search, because TryGetSlotForPart looks at currentPart_ and not at
    // its argument.
    currentPart_ = part;
    ItemBuildSlot* slot = nullptr;
    if (!TryGetSlotForPart(placed, slot)) {
        // The routine ends with the part still in currentPart_. Selling, discarding or unlocking
        // starts PlacePart with it again.
        OfferSlotActions();
        co_return;
    }
    // A Ref, since the slot may be gone when the flight ends.
    const engine::Ref<ItemBuildSlot> target(slot);
    co_await OnPlacePartTapped(target, false);
    if (ItemBuildSlot* landed = target.Get())
        OnPartPlacedComplete(landed);
}

// The part argument is ignored; the search is for currentPart_ and fails when there is none. On
// failure slot is null.
bool ItemBuildArea::TryGetSlotForPart(ItemPart* /*part*/, ItemBuildSlot*& slot) const {
    slot = nullptr;
    const ItemPart* current = currentPart_.Get();
    Item* item = nullptr;
    if (current == nullptr || itemDB == nullptr || !itemDB->TryGetItemFabFromPart(*current, item))
        return false;
    // Clamped at both ends: five open slots in the save with three in the scene give 3, and a
    // negative count gives 0.
    const std::size_t open =
        std::min(slots_.size(), static_cast<std::size_t>(std::max(0, OpenSlotCount())));
    // A slot already building this item and lacking the part wins, even over an empty slot that
    // comes earlier. A duplicate part is refused here and so starts the item anew in the first
    // empty slot below.
    for (std::size_t i = 0; i < open; ++i) {
        ItemBuildSlot* candidate = slots_[i].Get();
        if (candidate != nullptr && candidate->HasItem(item->Id()) &&
            !candidate->OwnsPart(*current)) {
            slot = candidate;
            return true;
        }
    }
    for (std::size_t i = 0; i < open; ++i) {
        ItemBuildSlot* candidate = slots_[i].Get();
        if (candidate != nullptr && candidate->IsEmpty()) {
            slot = candidate;
            return true;
        }
    }
    return false;
}

void ItemBuildArea::OfferSlotActions() {
    if (BuildOverlay* overlay = Overlay()) {
        const int open = OpenSlotCount();
        for (const auto& ref : slots_) {
            ItemBuildSlot* slot = ref.Get();
            if (slot == nullptr)
                continue;
            // With two slots open, 0 and 1 offer to be cleared, 2 offers the unlock and those from
            // 3 on show nothing, so slots are opened strictly in order.
            if (slot->Index() < open)
                overlay->ShowActionSell(slot);
            else if (slot->Index() == open)
                overlay->ShowActionUnlock(slot);
            else
                overlay->HideActionButtons(slot);
        }
    }
    // Auto-build also empties a slot, so it is pointed out beside the slot actions.
    if (IngamePanel* panel = CurrentIngamePanel()) {
        if (BuildSubPanel* build = panel->ShowSubPanel<BuildSubPanel>())
            build->ShowAnHighlightAutoBuild();
    }
}

// Records the part in the slot, then plays the flight; simple leaves out the spin and softens the
// landing. What follows a filled slot is left to the caller: PlacePartCo reports it to the level,
// while the auto-build routine has it held back.
engine::Routine ItemBuildArea::OnPlacePartTapped(engine::Ref<ItemBuildSlot> slot, bool simple) {
    // Also run as a child of an auto-build routine: the area may go meanwhile.
    const engine::Ref<ItemBuildArea> self(this);
    if (BuildOverlay* overlay = Overlay())
        overlay->HideAllActionButtons();
    ItemBuildSlot* target = slot.Get();
    // A copy of its own, because currentPart_ may name another part by the time this one lands.
    const engine::Ref<ItemPart> flying = currentPart_;
    ItemPart* part = flying.Get();
    if (target == nullptr || part == nullptr)
        co_return;
    target->SetActive(false);
    if (hideTutorial)
        hideTutorial->SetValue(engine::Ref<engine::Transform>(&target->transform()));

    Item* item = nullptr;
    if (itemDB == nullptr || !itemDB->TryGetItemFabFromPart(*part, item))
        co_return;
    // Only an empty slot gets the item set; a started one keeps the parts it has.
    if (target->IsEmpty())
        target->SetItem(item);
    // The slot is saved with the part before the free part is cleared, so the part is never
    // missing from both records.
    target->AddPart(*part);
    target->Save();
    ClearFreePart();

    // Looked up by the name of the part's object, and only after SetItem has given an empty slot
    // its item.
    const Placement placement = Decompose(target->GetPartPlacement(part->gameObject().name()));
    engine::Transform& moving = part->transform();
    moving.SetParent(&transform(), true);

    const engine::Ease landing = simple ? engine::Ease::InSine : engine::Ease::InCubic;
    // The flight goes to a point above the slot, pauses and drops. It lasts 0.2 + 0.1 + 0.1 = 0.4
    // seconds when simple, and 0.64 with the spin of 0.2 and its pause of 0.04.
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(
        engine::TweenMove(moving, placement.position + engine::Vector3{0.0f, 2.0f, 0.5f}, 0.2f));
    sequence.AppendInterval(0.1f);
    sequence.AppendCallback([flying] {
        if (ItemPart* p = flying.Get())
            p->HideRarityTag();
    });
    if (!simple) {
        // A full relative turn about x, so the part ends at the angle it began with.
        sequence.Append(engine::TweenRotate(moving, {360.0f, 0.0f, 0.0f}, 0.2f,
                                            engine::RotateMode::FastBeyond360)
                            .SetRelative(true));
        sequence.AppendInterval(0.04f);
    }
    sequence.Append(engine::TweenMove(moving, placement.position, 0.1f).SetEase(landing));
    // Size and angle are reached in 0.05 seconds, half of the 0.1 second drop, so the part already
    // fits when it touches down.
    sequence.Join(engine::TweenScale(moving, placement.scale, 0.05f).SetEase(landing));
    sequence.Join(
        engine::TweenRotate(moving, engine::ToEuler(placement.rotation), 0.05f).SetEase(landing));
    co_await sequence.AwaitCompletion();
    // No member may be touched after the wait until this check has passed.
    if (!self)
        co_return;

    state_ = State::Normal;
    ItemBuildSlot* landed = slot.Get();
    // AddPart has already counted this part, so a count of 1 means it is the first one.
    GameFx::PlaySound(landed != nullptr && landed->PartCount() == 1 ? "ItemBuildFirst"
                                                                    : "ItemBuild");
    GameFx::Shake("BuildPartAdded");
    GameFx::PlayHaptic(HapticPreset::LightImpact);
    // The slot's content is refreshed before the flying object is destroyed, as the slot takes
    // over showing the part.
    if (landed != nullptr)
        landed->UpdateContent();
    if (ItemPart* flown = flying.Get())
        gameObject().world().Destroy(&flown->gameObject());
    // If another part became current during the flight, it must stay.
    if (currentPart_ == flying)
        currentPart_.Reset();
}

void ItemBuildArea::OnPartPlacedComplete(ItemBuildSlot* slot) {
    Level* level = GetComponentInParent<Level>(true);
    // A finished item is handed to the level and PartPlaced is not set here; in every other case
    // the loop moves on directly.
    if (slot != nullptr && slot->IsDone() && level != nullptr) {
        level->ItemCompleted(slot->GetItem());
        return;
    }
    SetGameState(GameState::PartPlaced);
}

// ---------------------------------------------------------------- slot actions

void ItemBuildArea::OnSellSlotTapped(engine::Ref<ItemBuildSlot> slot) {
    ItemBuildSlot* target = slot.Get();
    // An empty slot has no item whose id could be priced below.
    if (target == nullptr || target->IsEmpty())
        return;
    // Priced by item and by the number of parts placed. Without an economy manager the value is 0,
    // and the sale runs like a discard.
    const int coins = economyManager != nullptr ? economyManager->CoinsForSellItemFromBuild(
                                                      target->GetItem()->Id(), target->PartCount())
                                                : 0;
    GetRidOfSlotContent(target, coins);
}

void ItemBuildArea::OnDiscardSlotTapped(engine::Ref<ItemBuildSlot> slot) {
    GetRidOfSlotContent(slot.Get(), 0);
}

void ItemBuildArea::GetRidOfSlotContent(ItemBuildSlot* slot, int value) {
    if (slot == nullptr || slot->IsEmpty())
        return;
    if (BuildOverlay* overlay = Overlay())
        overlay->HideAllActionButtons();
    if (value > 0) {
        if (IngamePanel* panel = CurrentIngamePanel())
            panel->RewardCoinsOnCollection(slot->transform().position(), value, nullptr);
    }
    // Cleared and saved before PlacePart, so that the search can find this slot empty. With no
    // part waiting, PlacePart just reports PartPlaced.
    slot->Clear();
    slot->Save();
    PlacePart(currentPart_.Get(), 0.2f);
}

void ItemBuildArea::OnUnlockSlotTapped(engine::Ref<ItemBuildSlot> slot) {
    if (!RewardVideo::IsVideoReady())
        return;
    if (BuildOverlay* overlay = Overlay())
        overlay->HideAllActionButtons();
    // The video ends at some later time, so the callbacks hold Refs and do nothing if the area has
    // gone by then.
    const engine::Ref<ItemBuildArea> self(this);
    RewardVideo::Show(
        "mission_tkrb",
        [self, slot] {
            if (ItemBuildArea* area = self.Get())
                area->UnlockSuccess(slot);
        },
        [self] {
            if (ItemBuildArea* area = self.Get())
                area->UnlockFailed();
        });
}

void ItemBuildArea::UnlockSuccess(engine::Ref<ItemBuildSlot> slot) {
    ItemBuildSlot* target = slot.Get();
    SaveGameManager* save = SaveGameManager::Instance();
    // A second success for the same slot must not open one more.
    if (target != nullptr && save != nullptr && target->Index() == save->BuildSlotsOpen()) {
        // The open count is raised before the slot reads its state from the save.
        save->OpenBuildSlot();
        target->SetFromSave();
    }
    // Runs even when no slot was opened, so the waiting part is not stuck: it takes a fitting slot
    // or the actions are offered again.
    PlacePart(currentPart_.Get(), 0.6f);
}

void ItemBuildArea::UnlockFailed() {
    // The buttons were hidden for the video; a new try without delay brings the offers back if
    // there is still no slot.
    PlacePart(currentPart_.Get(), 0.0f);
}

void ItemBuildArea::OnSellClicked() {
    engine::World& world = gameObject().world();
    if (const Main* main = world.FindObjectOfType<Main>(true)) {
        LevelMode* mode = nullptr;
        const Tavrel::Base::GameModeController* controller = main->GameController();
        // The sub-panels are hidden only while a LevelMode is current; the part is dropped either
        // way, and no coins are paid here.
        if (controller != nullptr && controller->TryGetCurrentGameMode(mode)) {
            if (IngamePanel* panel = CurrentIngamePanel())
                panel->HideAllSubPanels();
        }
    }
    DropCurrentPart();
}

void ItemBuildArea::DropCurrentPart() {
    if (ItemPart* part = currentPart_.Get())
        gameObject().world().Destroy(&part->gameObject());
    // Otherwise RestoreFreePart would bring the dropped part back at the next start.
    ClearFreePart();
    currentPart_.Reset();
    SetGameState(GameState::PartPlaced);
}

// ---------------------------------------------------------------- auto-build

void ItemBuildArea::OnAutoBuildOn(bool /*on*/) {
    for (const auto& ref : slots_) {
        ItemBuildSlot* slot = ref.Get();
        if (slot != nullptr && !slot->IsEmpty())
            slot->ShowAutoBuild();
    }
    // Stashed and not just hidden, so that closing auto-build without a choice can bring the same
    // buttons back.
    if (BuildOverlay* overlay = Overlay())
        overlay->StashAndHideAllActions();
}

void ItemBuildArea::OnAutoBuildOff(bool /*off*/) {
    for (const auto& ref : slots_) {
        if (ItemBuildSlot* slot = ref.Get())
            slot->HideAutoBuild();
    }
}

// Kept apart from OnAutoBuildOff, which leaves the action buttons hidden: once a slot has been
// auto-built, the stashed buttons no longer match the slots.
void ItemBuildArea::OnAutoBuildClosed(bool /*closed*/) {
    if (BuildOverlay* overlay = Overlay())
        overlay->ShowStashedStateAllActions();
}

void ItemBuildArea::OnAutoBuildTapped(engine::Ref<ItemBuildSlot> slot) {
    ItemBuildSlot* chosen = slot.Get();
    if (chosen == nullptr)
        return;
    if (Tavrel::Base::UiManager* ui = Ui())
        ui->HideOverlay<AutoBuildOverlay>();
    const engine::Ref<Item> item(chosen->GetItem());
    if (Item* instance = item.Get()) {
        // The item must leave the slot's hierarchy and be noted in autoBuilt_ before the slot is
        // cleared, since from then on the slot no longer leads to it.
        instance->transform().SetParent(transform().parent(), true);
        autoBuilt_ = item;
        autoBuiltId_ = instance->Id();
        autoBuiltRecorded_ = false;
    }
    chosen->Clear();
    chosen->Save();
    UpdateSlotsFromSave();

    const engine::Ref<Level> level(GetComponentInParent<Level>(true));
    TavrelRoutineRunner* runner = TavrelRoutineRunner::Instance();
    if (runner == nullptr)
        return;
    const engine::Ref<ItemBuildArea> self(this);
    // With a part waiting, the slot just emptied can take it, so the routine that also places
    // currentPart_ is used.
    if (state_ == State::PlacingPart) {
        runner->StartRoutine<AutoBuildPlacePartRoutine>(
            AutoBuildPlacePartData(currentPart_, item, level, self));
    } else {
        runner->StartRoutine<AutoBuildStandardRoutine>(AutoBuildStandardData(item, level, self));
    }
}

// Between its slot and being collected an auto-built item is in no saved slot, so a save written
// then would lose it; it is added to the house first. An item the house already has is not added
// and stays unrecorded, which keeps a later sale from removing the older one.
void ItemBuildArea::RecordAutoBuiltItem() {
    SaveGameManager* save = SaveGameManager::Instance();
    if (!autoBuilt_ || autoBuiltRecorded_ || save == nullptr || save->HasItemInHouse(autoBuiltId_))
        return;
    save->AddItem(autoBuiltId_);
    autoBuiltRecorded_ = true;
}

void ItemBuildArea::ForgetAutoBuiltItem(const ItemId& itemId, bool sold) {
    // Another item's id leaves the tracking untouched; the empty id means nothing is tracked.
    if (autoBuiltId_.IsEmpty() || !(autoBuiltId_ == itemId))
        return;
    // A sale takes back only what RecordAutoBuiltItem added. If no save was written in between,
    // there is nothing to remove.
    if (sold && autoBuiltRecorded_) {
        if (SaveGameManager* save = SaveGameManager::Instance())
            save->RemoveItem(itemId);
    }
    autoBuilt_.Reset();
    autoBuiltId_ = ItemId();
    autoBuiltRecorded_ = false;
}

void ItemBuildArea::HoldCompletedItem(ItemBuildSlot* slot) {
    // An unfinished slot is not held and leaves an earlier held slot as it is.
    if (slot != nullptr && slot->IsDone())
        heldCompleted_ = engine::Ref<ItemBuildSlot>(slot);
}

bool ItemBuildArea::HandOverHeldItem() {
    ItemBuildSlot* slot = heldCompleted_.Get();
    // Dropped before the checks, so one hold leads to at most one hand-over, even if it fails.
    heldCompleted_.Reset();
    Level* level = GetComponentInParent<Level>(true);
    // The slot may have been cleared since it was held, so IsDone is asked again. False tells the
    // caller that the level got nothing.
    if (slot == nullptr || !slot->IsDone() || level == nullptr)
        return false;
    level->ItemCompleted(slot->GetItem());
    return true;
}

// ---------------------------------------------------------------- all slots

void ItemBuildArea::UpdateSlots() {
    // Loaded first so that full items can be seen, and loaded again after these have been moved
    // out; the final save writes back the state the slots then show.
    UpdateSlotsFromSave();
    MoveFullItemsToHouse();
    UpdateSlotsFromSave();
    SaveSlots();
}

void ItemBuildArea::UpdateSlotsFromSave() {
    for (const auto& ref : slots_) {
        if (ItemBuildSlot* slot = ref.Get())
            slot->SetFromSave();
    }
}

// Covers items that were finished but still in their slot when the save was written: they go to
// the house and free the slot.
void ItemBuildArea::MoveFullItemsToHouse() {
    SaveGameManager* save = SaveGameManager::Instance();
    for (const auto& ref : slots_) {
        ItemBuildSlot* slot = ref.Get();
        if (slot == nullptr || !slot->IsDone())
            continue;
        // The id comes from the slot's item, so this has to precede Clear.
        if (save != nullptr)
            save->AddItem(slot->GetItem()->Id());
        slot->Clear();
        slot->Save();
    }
}

void ItemBuildArea::SaveSlots() {
    for (const auto& ref : slots_) {
        if (ItemBuildSlot* slot = ref.Get())
            slot->Save();
    }
}

void ItemBuildArea::HideFullItemProgress(const ItemId& itemId) {
    for (const auto& ref : slots_) {
        ItemBuildSlot* slot = ref.Get();
        // Only the first full slot with this item is touched; a second slot building the same item
        // keeps its display.
        if (slot != nullptr && slot->HasItem(itemId) && slot->IsDone()) {
            slot->HideProgress();
            return;
        }
    }
}

void ItemBuildArea::RemoveFullItem(const ItemId& itemId) {
    // Passing false stops the tracking but leaves a house record in place. The item may also have
    // been finished in a slot, which the loop then empties.
    ForgetAutoBuiltItem(itemId, false);
    for (const auto& ref : slots_) {
        ItemBuildSlot* slot = ref.Get();
        if (slot != nullptr && slot->HasItem(itemId) && slot->IsDone()) {
            slot->Clear();
            slot->Save();
            return;
        }
    }
}

void ItemBuildArea::RestoreFreePart() {
    SaveGameManager* save = SaveGameManager::Instance();
    if (save == nullptr)
        return;
    const std::string partId = save->GetFreePart();
    ItemPart* part = nullptr;
    Item* item = nullptr;
    if (!partId.empty() && itemDB != nullptr && itemDB->TryGetItemPart(partId, part) &&
        itemDB->TryGetItemFromPartId(partId, item) &&
        item->GetComponent<NoBuildItem>() == nullptr) {
        // Saved slot data lists parts by their index in the item and not by id.
        const int index = item->GetPartIndex(partId);
        ItemBuildSlot* target = nullptr;
        // A slot building the item that still lacks the part; a slot that already
        // has it would swallow the part.
        for (const auto& ref : slots_) {
            ItemBuildSlot* slot = ref.Get();
            if (slot != nullptr && slot->HasItem(item->Id()) &&
                !slot->GetSlotData()->parts.contains(index)) {
                target = slot;
                break;
            }
        }
        // An empty slot is taken only among the open ones, with the same clamping as in
        // TryGetSlotForPart. The loop does not run at all if a started slot was found above.
        const std::size_t open =
            std::min(slots_.size(), static_cast<std::size_t>(std::max(0, save->BuildSlotsOpen())));
        for (std::size_t i = 0; target == nullptr && i < open; ++i) {
            ItemBuildSlot* slot = slots_[i].Get();
            if (slot != nullptr && slot->IsEmpty()) {
                // The item has to be set before AddPart below can add to it.
                slot->SetItem(item);
                target = slot;
            }
        }
        if (target != nullptr) {
            // Placed directly, without a flight and without a change of game state.
            target->AddPart(*part);
            target->Save();
        } else {
            engine::Log::Warning("The part '" + partId +
                                 "' left unplaced finds no build slot and is dropped");
        }
    }
    // Cleared in each case, also for an unknown id or an item marked NoBuildItem, so the part is
    // restored at most once.
    save->ClearFreePart();
}

// ---------------------------------------------------------------- visibility

void ItemBuildArea::SetOn() {
    gameObject().SetActive(true);
    transform().SetPosition(onPos);
    // The overlay has to be up before ShowAllInactive, which otherwise finds none whose buttons it
    // could hide.
    ShowUi();
    ShowAllInactive();
    UpdateSlotsFromSave();
}

engine::Tween ItemBuildArea::TweenOn() {
    // A fresh showing starts with no part being placed; SetOn leaves the state as it is.
    state_ = State::Normal;
    gameObject().SetActive(true);
    ShowUi();
    ShowAllInactive();
    UpdateSlotsFromSave();
    return engine::TweenMove(transform(), onPos, 0.3f).SetEase(engine::Ease::OutSine);
}

void ItemBuildArea::SetOff() {
    transform().SetPosition(offPos);
    gameObject().SetActive(false);
    HideUi();
}

engine::Tween ItemBuildArea::TweenOff() {
    const engine::Ref<ItemBuildArea> self(this);
    // The area stays active until the move is over and is then switched off with its overlay. The
    // Ref covers an area destroyed on the way.
    return engine::TweenMove(transform(), offPos, 0.3f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self] {
            if (ItemBuildArea* area = self.Get()) {
                area->gameObject().SetActive(false);
                area->HideUi();
            }
        });
}

bool ItemBuildArea::IsOn() const {
    const engine::Vector3 d = transform().position() - onPos;
    // Compares the squared distance, so the limit is 0.00001 units. During a tween this is false
    // until the area has practically arrived, and whether the object is active is not considered.
    return glm::dot(d, d) < 1e-10f;
}

void ItemBuildArea::ShowUi() {
    Tavrel::Base::UiManager* ui = Ui();
    if (ui == nullptr)
        return;
    // Init runs at each showing and adds only the widgets that are still lacking.
    if (BuildOverlay* overlay = ui->ShowOverlay<BuildOverlay>())
        overlay->Init(slots_);
}

void ItemBuildArea::HideUi() {
    if (Tavrel::Base::UiManager* ui = Ui())
        ui->HideOverlay<BuildOverlay>();
}

void ItemBuildArea::ShowAllInactive() {
    for (const auto& ref : slots_) {
        if (ItemBuildSlot* slot = ref.Get())
            slot->SetActive(false);
    }
    if (BuildOverlay* overlay = Overlay())
        overlay->HideAllActionButtons();
}
