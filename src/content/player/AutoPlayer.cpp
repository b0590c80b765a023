/*
 * Drives the running game without a person by pressing interface buttons and tapping screen
 * points, one small action at a time. Play holds the loop: it asks Act for an action, and Act
 * tries the screens first and the box second; a frame is stepped only when neither did anything. A
 * level's record opens in ActOnScreens just before the open button is pressed, gathers taps and
 * events on the way, and is marked done by OnGameState or AdoptPet. Play then reports it once
 * IsWaitingForNextBox holds. A helper that cannot go on sets stopReason_, which ends the loop.
 */
#include "content/player/AutoPlayer.h"

#include <climits>
#include <memory>

#include "base/ui/UiManager.h"
#include "base/util/Layers.h"
#include "content/DataAssets.h"
#include "data/save/SaveGameManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SelectByFinger.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/Styrofoam.h"
#include "gameplay/box/specials/CollectableBase.h"
#include "gameplay/build/AutoBuildOverlay.h"
#include "gameplay/build/BuildOverlay.h"
#include "gameplay/build/BuildSlotUi.h"
#include "gameplay/build/BuildSlotUiAction.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/build/ItemBuildSlot.h"
#include "gameplay/level/Level.h"
#include "meta/house/House.h"
#include "meta/house/HouseRoomUpgrade.h"
#include "meta/house/HouseScroller.h"
#include "meta/house/PetCarrier.h"
#include "meta/house/Room.h"
#include "meta/offers/OfferOverlay.h"
#include "meta/screens/BoxCoinOverlay.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/HouseOverlay.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/ItemCompleteSellHat.h"
#include "meta/screens/KeyOverlay.h"
#include "meta/screens/LevelCompleteOverlay.h"
#include "meta/screens/LevelCompletePetOverlay.h"
#include "meta/screens/OrderButton.h"
#include "meta/screens/OrderOverlay.h"
#include "meta/screens/OrderOverlayPopUp.h"
#include "meta/screens/RoomCompleteOverlay.h"

namespace content {

namespace {

using Tavrel::Base::Layers;
using Tavrel::Base::UiManager;

bool Shown(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeInHierarchy();
}

// Button() must be non-null here because Press dereferences it without a further check. A null,
// hidden or non-interactable button simply counts as not pressable, so callers may pass whatever a
// Ref yields.
bool Pressable(const TavrelButton* button) {
    return Shown(button) && button->interactable() && button->Button() != nullptr;
}

// Presses the button through the interface, as a finger would.
bool Press(TavrelButton* button) {
    if (!Pressable(button))
        return false;
    return engine::ui::Click(*button->Button());
}

// Null covers both a missing UiManager and an overlay that is not active, so one null test tells
// the caller whether that screen is up.
template <Tavrel::Base::PanelType T>
T* ActiveOverlay() {
    const UiManager* ui = UiManager::Instance();
    if (ui == nullptr || !ui->IsOverlayActive<T>())
        return nullptr;
    return ui->GetOverlay<T>();
}

IngamePanel* Panel() {
    const UiManager* ui = UiManager::Instance();
    return ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
}

// A sub panel that exists but is hidden comes back as null, so a non-null result also means it is
// shown.
BuildSubPanel* BuildSub() {
    IngamePanel* panel = Panel();
    BuildSubPanel* sub = panel != nullptr ? panel->GetSubPanel<BuildSubPanel>() : nullptr;
    return Shown(sub) ? sub : nullptr;
}

// The first shown, pressable button below `root`.
TavrelButton* FirstPressableBelow(const engine::Object& root) {
    for (TavrelButton* button : root.GetComponentsInChildren<TavrelButton>()) {
        if (Pressable(button))
            return button;
    }
    return nullptr;
}

// The free order, else the cheapest one the coins pay for, else one paid
// with a video.
TavrelButton* ChooseOrder(const std::vector<engine::Ref<OrderButton>>& buttons) {
    // Affordability is not computed here; it rests on the price button being pressable. The
    // comparison is strict, so the earlier button wins a tie: with pressable prices 50, 20 and 20
    // the second one is chosen. The video button counts only when no price button could be
    // pressed.
    TavrelButton* cheapest = nullptr;
    int cheapestPrice = INT_MAX;
    TavrelButton* video = nullptr;
    for (const auto& ref : buttons) {
        OrderButton* button = ref.Get();
        if (!Shown(button))
            continue;
        if (TavrelButton* price = button->priceButton.Get();
            Pressable(price) && button->Price() < cheapestPrice) {
            cheapest = price;
            cheapestPrice = button->Price();
        }
        // Only the first pressable video button is kept, and the loop runs on because a later
        // entry may still offer a price button, which takes precedence.
        if (TavrelButton* rv = button->rvButton.Get(); video == nullptr && Pressable(rv))
            video = rv;
    }
    return cheapest != nullptr ? cheapest : video;
}

}  // namespace

// The events are not part of this line, so whoever receives the report has to print them
// separately. An empty part id reads as "none".
std::string FormatLevelLine(const LevelLine& line) {
    return "level " + std::to_string(line.level) + ": box " + line.boxId + ", " +
           std::to_string(line.taps) + " taps, " + std::to_string(line.movesLeft) +
           " moves left, part " + (line.part.empty() ? std::string("none") : line.part) + ", " +
           std::to_string(line.coins) + " coins, " + std::to_string(line.gems) + " gems";
}

// The solver starts with the two layers a box is played on. PointOn swaps this mask for a moment
// when something else has to be found, and puts it back. The onMeet callback captures this, which
// stays valid because the solver is a member and the class cannot be copied.
AutoPlayer::AutoPlayer(engine::World& world, const DataAssets& data)
    : world_(world),
      solver_(world, engine::LayerMask(Layers::BoxPartTouch.Mask() | Layers::Styrofoam.Mask()),
              100.0f, data.boxSignals.foldStarted, data.boxSignals.move) {
    solver_.onMeet = [this](const std::string& line) { Say(line); };
}

AutoPlayer::~AutoPlayer() = default;

// Play stores the level in level_, so the world search runs only before that or after the stored
// Ref has gone null. Every caller has to handle a null result.
Level* AutoPlayer::FindLevel() const {
    if (Level* known = level_.Get())
        return known;
    return world_.FindObjectOfType<Level>(true);
}

// Runs as a listener while Play is active. The freed_ test lets a level count once, even if the
// state is announced again or AdoptPet has already closed it. Coins and gems are left out on
// purpose of this step: Play reads them later, when the running rewards have been counted.
void AutoPlayer::OnGameState(GameState state) {
    if (state != GameState::PartFree || !playing_ || freed_)
        return;
    if (const SaveGameManager* save = SaveGameManager::Instance())
        playing_->part = save->GetFreePart();
    if (const Level* level = FindLevel(); level != nullptr && level->movesLeft != nullptr)
        playing_->movesLeft = level->movesLeft->Value();
    freed_ = true;
    ++freedLevels_;
}

// One pressable button of the three is enough, but both reward counters must also be zero. Without
// that second condition the reported balance could miss coins or gems still on their way into the
// save.
bool AutoPlayer::IsWaitingForNextBox() const {
    const BuildSubPanel* sub = BuildSub();
    if (sub == nullptr)
        return false;
    const bool asking = Pressable(sub->openBtn.Get()) || Pressable(sub->orderBtn.Get()) ||
                        Pressable(sub->nineSlotBtn.Get());
    const IngamePanel* panel = Panel();
    return asking && panel != nullptr && panel->CoinsRewarding() == 0 &&
           panel->GemsRewarding() == 0;
}

// Shown and pressable are told apart, so the log reveals a button that is visible but cannot be
// used. The game state is printed as its bare enum number.
std::string AutoPlayer::DescribeScreen() const {
    std::string seen = "showing:";
    for (const Tavrel::Base::BasePanel* screen :
         world_.FindObjectsOfType<Tavrel::Base::BasePanel>()) {
        if (Shown(screen))
            seen += " " + std::string(screen->PanelTypeName());
    }
    if (const BuildSubPanel* sub = BuildSub()) {
        for (const auto& [name, button] :
             {std::pair{"open", sub->openBtn.Get()}, std::pair{"order", sub->orderBtn.Get()},
              std::pair{"prize machine", sub->nineSlotBtn.Get()}}) {
            if (Shown(button))
                seen += std::string(", ") + name + " button" +
                        (Pressable(button) ? "" : " (not pressable)");
        }
    }
    if (const Level* level = FindLevel()) {
        if (level->gameState != nullptr)
            seen += ", game state " + std::to_string(static_cast<int>(level->gameState->Value()));
        if (const ItemBuildArea* area = level->BuildArea(); area != nullptr && area->CurrentPart())
            seen += ", a part waits for a build slot";
    }
    return seen;
}

bool AutoPlayer::OrderSomething() {
    // One press a frame: a press that buys nothing yet (a video still playing,
    // a balance the price cannot be taken from) must let frames run, so that
    // the video can answer and the wait below can run out.
    const std::int64_t frame = world_.time().frameCount;
    // After a press Play calls Act again without stepping a frame, so this test is what turns the
    // second attempt away. ActOnScreens then counts the frame and Play steps the world.
    if (frame == lastOrderPressFrame_)
        return false;
    TavrelButton* choice = nullptr;
    if (const OrderOverlay* full = ActiveOverlay<OrderOverlay>())
        choice = ChooseOrder(full->Buttons());
    else if (const OrderOverlayPopUp* popUp = ActiveOverlay<OrderOverlayPopUp>())
        choice = ChooseOrder(popUp->Buttons());
    if (!Press(choice))
        return false;
    // The frame is remembered only after a press that went through; a failed attempt does not use
    // up the frame's turn.
    lastOrderPressFrame_ = frame;
    return true;
}

// The order of the tests is the order of priority, and at most one thing is pressed per call. Most
// branches return even when their press fails, so a screen that is up but not ready yet holds back
// everything below it until a later frame.
bool AutoPlayer::ActOnScreens(bool startNext) {
    if (OfferOverlay* offer = ActiveOverlay<OfferOverlay>())
        return Press(offer->closeBtn.Get());
    if (ActiveOverlay<OrderOverlay>() != nullptr || ActiveOverlay<OrderOverlayPopUp>() != nullptr) {
        if (OrderSomething())
            return true;
        // Counted per frame the screen stays up, whatever was pressed: a
        // purchase closes it.
        if (++orderWaitFrames_ > kOrderWaitFrames)
            stopReason_ = "the boxes ran out and no order can be placed";
        return false;
    }
    orderWaitFrames_ = 0;
    if (KeyOverlay* key = ActiveOverlay<KeyOverlay>())
        return Press(key->useBtn.Get());
    if (BoxCoinOverlay* boxCoins = ActiveOverlay<BoxCoinOverlay>())
        return Press(boxCoins->collectBtn.Get());
    if (LevelCompleteOverlay* complete = ActiveOverlay<LevelCompleteOverlay>()) {
        // Collectables come before the claim button, so the heap is emptied as far as it can be
        // seen before the screen is left.
        if (PickUpCollectable())
            return true;
        if (!Press(complete->claimBtn.Get()))
            return false;
        // The totals are noted only after the claim press succeeded, then cleared, so a claim that
        // has to be retried neither loses them nor notes them twice.
        if (coinsPicked_ + gemsPicked_ > 0) {
            Note("picked up " + std::to_string(coinsPicked_) + " coins and " +
                 std::to_string(gemsPicked_) + " gems");
        }
        coinsPicked_ = 0;
        gemsPicked_ = 0;
        return true;
    }
    if (LevelCompletePetOverlay* pet = ActiveOverlay<LevelCompletePetOverlay>())
        return AdoptPet(*pet);
    // Reached only when the pet screen is not active, so the next showing of that screen may be
    // pressed once again.
    adoptPressed_ = false;
    if (AutoBuild())
        return true;
    if (ItemCompleteOverlay* item = ActiveOverlay<ItemCompleteOverlay>()) {
        // The collect side takes precedence: while it is active the sell button is not considered,
        // even if nothing on the collect side can be pressed yet.
        if (const engine::Object* collect = item->collectHat.Get();
            collect != nullptr && collect->activeInHierarchy()) {
            return Press(FirstPressableBelow(*collect));
        }
        if (ItemCompleteSellHat* sell = item->sellHat.Get())
            return Press(sell->sellBtn.Get());
        return false;
    }
    if (RoomCompleteOverlay* complete = ActiveOverlay<RoomCompleteOverlay>()) {
        RoomCompleteWof* wheel = complete->wof.Get();
        return Press(wheel != nullptr ? wheel->spinBtn.Get() : nullptr);
    }
    if (HouseOverlay* house = ActiveOverlay<HouseOverlay>();
        house != nullptr && house->IsBackBtnShown()) {
        // Going back is the last resort here. Each upgrade bought returns true and brings the
        // player round again, so the back button is pressed only once there is no swipe or
        // purchase left to make.
        if (ActOnHouse(*house))
            return true;
        return Press(house->backAdvBtn.Get());
    }
    if (ActOnPet())
        return true;

    // A freed part that finds no slot: the player unlocks the next slot by
    // video when it can, else gives up the first slot's content.
    const Level* level = FindLevel();
    const ItemBuildArea* area = level != nullptr ? level->BuildArea() : nullptr;
    const BuildOverlay* overlay = ActiveOverlay<BuildOverlay>();
    if (area != nullptr && area->CurrentPart() != nullptr && overlay != nullptr) {
        TavrelButton* giveUp = nullptr;
        for (const auto& slot : area->Slots()) {
            const BuildSlotUi* widget = overlay->SlotUi(slot.Get());
            const BuildSlotUiAction* action = widget != nullptr ? widget->ShownAction() : nullptr;
            if (action == nullptr || !Pressable(action->Button()))
                continue;
            // An unlock is taken at once, wherever it stands in the list. The first other
            // pressable action is only remembered, so with slots offering give-up, give-up and
            // unlock, the third is pressed.
            if (action == widget->actionUnlock.Get())
                return Press(action->Button());
            if (giveUp == nullptr)
                giveUp = action->Button();
        }
        if (Press(giveUp))
            return true;
    }

    // With startNext false this whole block is skipped, which is how Play finishes its last level
    // without opening another box.
    if (BuildSubPanel* sub = startNext ? BuildSub() : nullptr) {
        if (Press(sub->nineSlotBtn.Get()))
            return true;
        const Box* next = level != nullptr ? level->PeekBoxQueue() : nullptr;
        // While playing_ still holds an unreported level the next box stays closed; opening it
        // would overwrite that record.
        if (next != nullptr && !playing_ && Pressable(sub->openBtn.Get())) {
            LevelLine line;
            // Events met between two levels belong to the one about to start. The clear is needed
            // because a moved-from vector has no guaranteed content.
            line.events = std::move(pendingEvents_);
            pendingEvents_.clear();
            if (const SaveGameManager* save = SaveGameManager::Instance())
                line.level = save->Level();
            line.boxId = next->Id().Id();
            // The record is set before the press, so anything the press triggers at once already
            // finds a level to write to.
            playing_ = line;
            return Press(sub->openBtn.Get());
        }
        if (Press(sub->orderBtn.Get()))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- the house

void AutoPlayer::Say(const std::string& line) const {
    if (onNote)
        onNote(line);
}

bool AutoPlayer::ActOnHouse(HouseOverlay& overlay) {
    House* house = world_.FindObjectOfType<House>();
    if (house == nullptr)
        return false;
    if (!swiped_ && house->ScrollAllowed()) {
        // Set before the attempt, so a swipe that fails is not tried again and the player goes on
        // to the upgrades.
        swiped_ = true;
        if (SwipeToNextRoomAndBack(*house))
            return true;
    }
    return BuyUpgrade(overlay);
}

Room* AutoPlayer::Swipe(House& house, float worldDx) {
    const engine::Camera* camera = engine::Camera::main();
    const HouseScroller* scroller = house.scroller.Get();
    if (camera == nullptr || scroller == nullptr)
        return nullptr;
    // A finger across the middle of the house, over no part of the interface.
    const float z = house.transform().position().z;
    // The x given here is a world coordinate around zero, at a height of 1.5 and the depth of the
    // house; the camera turns it into the screen point for the finger.
    const auto screenAt = [camera, z](float x) {
        const engine::Vector3 p = camera->WorldToScreenPoint({x, 1.5f, z});
        return engine::Vector2{p.x, p.y};
    };
    // The drag is centred on x = 0. For a worldDx of -3.5 the finger starts at 1.75 and ends at
    // -1.75, so it moves left.
    const engine::Vector2 from = screenAt(-0.5f * worldDx);
    const engine::Vector2 to = screenAt(0.5f * worldDx);
    if (engine::ui::IsPointerOverUi(from))
        return nullptr;
    engine::Input::InjectDrag(from, to, kSwipeFrames);
    // The two extra frames let the 6-frame drag finish before the scroller is asked for its state;
    // asked too early, it might still report None and pass for settled.
    world_.Frames(kSwipeFrames + 2);
    const bool settled = world_.RunUntil(
        [scroller] { return scroller->State() == HouseScroller::ScrollState::None; },
        kSettleFrames);
    return settled ? house.FindRoomClosestToCenter() : nullptr;
}

bool AutoPlayer::SwipeToNextRoomAndBack(House& house) {
    Room* start = house.FindRoomClosestToCenter();
    const auto& rooms = house.Rooms();
    const int index = start != nullptr ? house.GetRoomIndex(*start) : -1;
    // Covers a missing start room, a room not in the list and the last room, which has no right
    // neighbour.
    if (index < 0 || index + 1 >= static_cast<int>(rooms.size()))
        return false;
    Room* next = rooms[static_cast<std::size_t>(index + 1)].Get();
    // The next room stands to the right: the finger goes left, a third of
    // the way, and the glide does the rest.
    const float spacing = house.GetXToCenterRoom(*start) - house.GetXToCenterRoom(*next);
    if (Swipe(house, -kSwipeShare * spacing) != next)
        return false;
    if (Swipe(house, kSwipeShare * spacing) != start)
        return false;
    Say("house: scrolled to " + next->Id().Id() + " and back");
    return true;
}

bool AutoPlayer::BuyUpgrade(HouseOverlay& overlay) {
    HouseRoomUpgrade* widget = overlay.roomUpgrade.Get();
    SaveGameManager* save = SaveGameManager::Instance();
    if (widget == nullptr || save == nullptr || !overlay.RoomActionsShown() ||
        !Pressable(widget->button.Get()) || widget->prices.empty())
        return false;
    const RoomId room = widget->CurrentRoom();
    const int level = save->GetRoomUpgrade(room);
    // The price list repeats once the level runs past its end: with three prices, level 4 uses
    // index 1. An empty list was turned away above, since the modulo would divide by zero.
    const int price = widget->prices[static_cast<std::size_t>(level) % widget->prices.size()];
    if (save->Gems() < price || !Press(widget->button.Get()))
        return false;
    const int reached = save->GetRoomUpgrade(room);
    // The save decides whether the purchase happened. An unchanged level gives false, which lets
    // the caller press the back button instead of trying the same upgrade again.
    if (reached == level)
        return false;
    Say("house: " + room.Id() + " upgraded to " + std::to_string(reached) + " for " +
        std::to_string(price) + (price == 1 ? " gem" : " gems"));
    return true;
}

// ---------------------------------------------------------------- pets

// A carrier waits for a tap before its pet wakes and the pet screen shows.
bool AutoPlayer::ActOnPet() {
    // Opened carriers are skipped and only the first closed one is tapped per call. The tap aims
    // 0.3 above the carrier's origin, and three frames pass before its state is read.
    for (PetCarrier* carrier : world_.FindObjectsOfType<PetCarrier>()) {
        const engine::Camera* camera = engine::Camera::main();
        if (carrier->IsOpened() || camera == nullptr)
            continue;
        const engine::Vector3 p = camera->WorldToScreenPoint(carrier->transform().position() +
                                                             engine::Vector3(0.0f, 0.3f, 0.0f));
        engine::Input::InjectTap({p.x, p.y});
        world_.Frames(3);
        return carrier->IsOpened();
    }
    return false;
}

void AutoPlayer::Note(std::string event) {
    if (playing_)
        playing_->events.push_back(std::move(event));
    else
        pendingEvents_.push_back(std::move(event));
}

std::optional<engine::Vector2> AutoPlayer::PointOn(const engine::Collider& collider,
                                                   int layerMask) {
    // The solver's mask is swapped for this one query and must be restored before returning;
    // otherwise the next box would be solved against the wrong layer. A collider that is neither
    // box nor sphere is looked up as a zero-sized spot at its own origin.
    const engine::LayerMask boxLayers = solver_.LayerMask();
    solver_.SetLayerMask(engine::LayerMask(layerMask));
    engine::Vector3 center{0.0f};
    engine::Vector3 size{0.0f};
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        center = box->center();
        size = box->size();
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        center = sphere->center();
        size = engine::Vector3{sphere->radius() * 1.4f};  // a cube inside the ball
    }
    std::optional<engine::Vector2> point =
        solver_.VisiblePoint(collider, collider.transform(), center, size);
    solver_.SetLayerMask(boxLayers);
    return point;
}

bool AutoPlayer::PickUpCollectable() {
    for (CollectableBase* collectable : world_.FindObjectsOfType<CollectableBase>()) {
        const auto* collider = collectable->GetComponent<engine::Collider>();
        if (collectable->gameObject().IsDestroying() || collider == nullptr)
            continue;
        const std::optional<engine::Vector2> point = PointOn(*collider, Layers::Collectable.Mask());
        if (!point)
            continue;
        // The kind is read before the tap, because the tap may destroy the object. The Ref is
        // there for the same reason: afterwards it tells whether the collectable is gone, and only
        // then is it counted.
        const bool coin = dynamic_cast<CollectableCoin*>(collectable) != nullptr;
        const engine::Ref<CollectableBase> tapped(collectable);
        solver_.Tap(*point);
        if (!tapped || tapped->gameObject().IsDestroying())
            ++(coin ? coinsPicked_ : gemsPicked_);
        return true;
    }
    return false;
}

bool AutoPlayer::AdoptPet(LevelCompletePetOverlay& overlay) {
    // The video answers a moment later: one press per showing.
    if (adoptPressed_)
        return false;
    const engine::Object* hat = overlay.adoptHat.Get();
    if (hat == nullptr || !Press(FirstPressableBelow(*hat)))
        return false;
    adoptPressed_ = true;
    const Level* level = FindLevel();
    const Box* box = level != nullptr ? level->CurrentBox() : nullptr;
    const ItemPart* part = box != nullptr ? box->GetItemPart() : nullptr;
    std::string pet = "the pet";
    // The name comes from the carriers' data; if several have data the last one wins, and without
    // any the note keeps the general wording.
    for (const PetCarrier* carrier : world_.FindObjectsOfType<PetCarrier>()) {
        if (const auto data = carrier->GetPetData())
            pet = data->id.Id();
    }
    Note("pet: " + pet + " adopted");
    // An adopted pet moves into the house: no part is freed, the level ends here.
    if (playing_ && !freed_) {
        playing_->part = part != nullptr ? part->Id() : std::string();
        if (level != nullptr && level->movesLeft != nullptr)
            playing_->movesLeft = level->movesLeft->Value();
        freed_ = true;
        ++freedLevels_;
    }
    return true;
}

// Works over two calls: the first presses the auto-build button, and a later one, with the overlay
// up, taps a slot. Without a wrench it does nothing, so the screens below it in ActOnScreens get
// their turn.
bool AutoPlayer::AutoBuild() {
    const Level* level = FindLevel();
    const ItemBuildArea* area = level != nullptr ? level->BuildArea() : nullptr;
    const SaveGameManager* save = SaveGameManager::Instance();
    if (area == nullptr || save == nullptr || save->Wrenches() < 1)
        return false;
    if (ActiveOverlay<AutoBuildOverlay>() == nullptr) {
        BuildSubPanel* sub = BuildSub();
        const BuildSubAutoBuild* button = sub != nullptr ? sub->autoBuild.Get() : nullptr;
        return button != nullptr && Press(button->btn.Get());
    }
    // The fullest slot gets the wrench.
    const ItemBuildSlot* fullest = nullptr;
    for (const auto& ref : area->Slots()) {
        const ItemBuildSlot* slot = ref.Get();
        // Empty slots are passed over, and the strict comparison keeps the earlier slot on a tie:
        // part counts of 2, 3 and 3 choose the second.
        if (slot != nullptr && !slot->IsEmpty() &&
            (fullest == nullptr || slot->PartCount() > fullest->PartCount()))
            fullest = slot;
    }
    const engine::BoxCollider* collider =
        fullest != nullptr ? fullest->touchCollider.Get() : nullptr;
    const std::optional<engine::Vector2> point =
        collider != nullptr ? PointOn(*collider, Layers::ItemBuildSlot.Mask()) : std::nullopt;
    if (!point)
        return false;
    // Item name and wrench count are taken before the tap, since building may empty the slot. The
    // note is written only if the count really dropped.
    const std::string item = fullest->GetItem()->Id().Id();
    const int wrenches = save->Wrenches();
    solver_.Tap(*point);
    if (SaveGameManager::Instance()->Wrenches() < wrenches)
        Note("auto-built " + item + " with a wrench");
    return true;
}

bool AutoPlayer::ActOnBox() {
    Level* level = FindLevel();
    Box* box = level != nullptr ? level->CurrentBox() : nullptr;
    const engine::SelectByFinger* select = level != nullptr ? level->select.Get() : nullptr;
    // A box is touched only when finger selection is enabled and the solver is at rest, so no tap
    // lands while input is locked or parts are still moving.
    if (box == nullptr || select == nullptr || !select->isActiveAndEnabled() || !solver_.IsAtRest())
        return false;
    const GameState state =
        level->gameState != nullptr ? level->gameState->Value() : GameState::Start;
    int taps = 0;
    if (state == GameState::Ingame && !box->IsSolved()) {
        const SolveResult result = solver_.Solve(*box);
        taps += result.taps;
        if (!result.solved) {
            stopReason_ = "the box " + box->Id().Id() + " could not be solved";
            return false;
        }
    }
    // Tested again after solving, so one call can both solve the box and open its foam. The test
    // does not depend on the game state, so foam left over from an earlier call is picked up as
    // well.
    if (box->IsSolved() && box->styroTapCount < Box::kStyroTapsToOpen) {
        const int foamTaps = solver_.OpenFoam(*box);
        if (foamTaps == 0) {
            stopReason_ = "the foam of " + box->Id().Id() + " could not be tapped";
            return false;
        }
        taps += foamTaps;
    }
    if (playing_)
        playing_->taps += taps;
    return taps > 0;
}

bool AutoPlayer::Act(bool startNext) {
    if (ActOnScreens(startNext))
        return true;
    return ActOnBox();
}

int AutoPlayer::Play(int levels, const std::function<void(const LevelLine&)>& report,
                     const std::atomic<bool>* quit) {
    stopReason_.clear();
    Level* level = FindLevel();
    if (level == nullptr || level->gameState == nullptr) {
        stopReason_ = "there is no level to play";
        return 0;
    }
    level_ = engine::Ref<Level>(level);
    // The local shared pointer keeps the state object alive until the listener is removed, even if
    // the level goes away during play. The same handler object is used for adding and removing.
    const std::shared_ptr<GameStateValue> gameState = level->gameState;
    const GameStateValue::HandlerType listener([this](GameState s) { OnGameState(s); });
    gameState->AddListener(listener);

    const int freedAtStart = freedLevels_;
    int reported = 0;
    int idleFrames = 0;
    while (stopReason_.empty()) {
        // Read between actions only, so a box being solved is finished before the request takes
        // effect.
        if (quit != nullptr && *quit) {
            stopReason_ = "asked to quit";
            break;
        }
        if (playing_ && freed_ && IsWaitingForNextBox()) {
            // The line is copied out and the record cleared before the report, so the next box can
            // be opened from here on. The balances are the totals in the save, not what this level
            // earned.
            LevelLine line = *playing_;
            playing_.reset();
            freed_ = false;
            if (const SaveGameManager* save = SaveGameManager::Instance()) {
                line.coins = save->Money();
                line.gems = save->Gems();
            }
            if (report)
                report(line);
            ++reported;
            idleFrames = 0;
        }
        if (reported >= levels)
            break;
        // Compares levels freed, not levels reported, because a part is free well before its level
        // is reported. For three levels, startNext turns false as soon as the third part is free.
        if (Act(freedLevels_ - freedAtStart < levels)) {
            idleFrames = 0;
            continue;
        }
        if (!stopReason_.empty())
            break;
        world_.Frame();
        // Only frames in which nothing could be done are counted, and any action sets the count
        // back to zero. The player gives up after more than 5400 of them in a row, which the
        // message gives as 90 seconds.
        if (++idleFrames > kStuckFrames) {
            stopReason_ = "nothing moved on for " + std::to_string(kStuckFrames / 60) +
                          " seconds of play; " + DescribeScreen();
        }
    }
    gameState->RemoveListener(listener);
    // Being asked to quit is a normal end and is not logged as an error, though StopReason still
    // returns it. The text must match the one set in the loop exactly.
    if (!stopReason_.empty() && stopReason_ != "asked to quit") {
        engine::Log::Error("The built-in player stopped after " + std::to_string(reported) +
                           " of " + std::to_string(levels) + " levels: " + stopReason_);
    }
    return reported;
}

}  // namespace content
