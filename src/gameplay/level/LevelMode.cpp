/*
 * Drives the loop around the levels: offer or order, opening a box, placing its part, prize
 * machine, house and back. ShowOpenOrOrder decides what the player is offered, OnOpenClicked
 * starts a box through Level, and Level's phases return through OnGameStateChanged.
 * ContinueToNextLevel is the junction where deliveries, sales, the way back from the house and
 * closed challenges rejoin the loop. OnEnter has to run first: it attaches the state listener,
 * creates the house and fills the queue from the saved backlog. Slow steps are routines that fetch
 * their objects again after a wait.
 */
#include "gameplay/level/LevelMode.h"

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ChallengeData.h"
#include "data/db/ItemDB.h"
#include "data/items/Item.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/Variables.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/box/Box.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/camera/CameraSystem.h"
#include "gameplay/camera/PuzzleFraming.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/level/routines/ItemToHouseBtnRoutine.h"
#include "gameplay/level/routines/ItemToHouseRoutine.h"
#include "gameplay/level/routines/NineSlotExitRoutine.h"
#include "gameplay/level/routines/OpenRoomRoutine.h"
#include "gameplay/level/routines/TransitionFromHouseRoutine.h"
#include "gameplay/level/routines/TransitionToHouseRoutine.h"
#include "gameplay/startup/Main.h"
#include "gameplay/supply/BoxPack.h"
#include "gameplay/supply/BoxPackEnterData.h"
#include "gameplay/supply/BoxPackEnterRoutine.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/challenges/ChallengeOverlay.h"
#include "meta/house/House.h"
#include "meta/offers/OfferOverlay.h"
#include "meta/orders/OrderData.h"
#include "meta/prizes/NineSlotMachine.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/HouseOverlay.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/OrderOverlay.h"
#include "meta/screens/OrderOverlayBase.h"
#include "meta/screens/OrderOverlayPopUp.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTJ.h"

namespace {

Tavrel::Base::UiManager* Ui() {
    return Tavrel::Base::UiManager::Instance();
}

SaveGameManager* Save() {
    return SaveGameManager::Instance();
}

TavrelRoutineRunner* Runner() {
    return TavrelRoutineRunner::Instance();
}

void TrackDesignEvent(const std::string& name, float value = 0.0f) {
    if (const SaveGameManager* save = Save()) {
        if (Tavrel::Base::TavrelAnalytics* analytics = save->Analytics())
            analytics->TrackDesignEvent(name, value);
    }
}

const TavrelConfig& Config(const LevelMode& mode) {
    // Main's configuration wins, then the mode's own, then built-in defaults, so callers need no
    // null test. The defaults are static because a reference to them is returned.
    if (const Main* main = Main::Instance(); main != nullptr && main->config != nullptr)
        return *main->config;
    static const TavrelConfig defaults;
    return mode.config != nullptr ? *mode.config : defaults;
}

BuildSubPanel* BuildSub(IngamePanel* panel) {
    return panel != nullptr ? panel->GetSubPanel<BuildSubPanel>() : nullptr;
}

}  // namespace

CameraSystem* LevelMode::GetCameraSystem() const {
    return camSystem.Get();
}

House* LevelMode::GetHouse() const {
    return house.Get();
}

IngamePanel* LevelMode::GetIngamePanel() const {
    return ingamePanel.Get();
}

int LevelMode::SavedLevel() const {
    const SaveGameManager* save = Save();
    // Without a save the game behaves as on level 1: OnEnter picks the queue camera and leaves the
    // build area off.
    return save != nullptr ? save->Level() : 1;
}

void LevelMode::BlendTo(const char* cameraName) {
    if (CameraSystem* cameras = camSystem.Get())
        cameras->BlendTo(cameraName);
}

// ---------------------------------------------------------------- enter

void LevelMode::OnEnter() {
    GameMode::OnEnter();
    waitingForOffer = false;
    if (containerCamLookAt)
        containerCamLookAt->SetValue(
            Tavrel::Base::PositionAndRotation(engine::kVector3Zero, engine::kQuaternionIdentity));
    if (gameState)
        gameState->AddListener(this, &LevelMode::OnGameStateChanged);
    // A camera system that is already assigned is kept; the search among the children is a
    // fallback.
    if (camSystem.Get() == nullptr)
        camSystem = engine::Ref<CameraSystem>(GetComponentInChildren<CameraSystem>(true));

    const ItemDB* items = variables != nullptr ? variables->itemDB.get() : nullptr;
    if (const House* fab = items != nullptr ? items->HouseFab() : nullptr) {
        engine::Object* copy = gameObject().world().Instantiate(fab->gameObject(), &gameObject());
        house = engine::Ref<House>(copy->GetComponent<House>());
        // The house is created with the mode but stays hidden until a transition or CutToHouse
        // shows it.
        if (House* h = house.Get())
            h->SetOff();
    } else {
        engine::Log::Error("LevelMode: no house template; the house stays closed");
    }

    if (CameraSystem* cameras = camSystem.Get())
        cameras->CutTo(SavedLevel() == 1 ? "BoxQueueCam" : "StandardCam");

    if (auto* ui = Ui()) {
        ingamePanel = engine::Ref<IngamePanel>(ui->ShowPanel<IngamePanel>());
        if (IngamePanel* panel = ingamePanel.Get()) {
            panel->HideAllSubPanels();
            // The puzzle panel is shown with its tutorials off; Level turns them on when a box has
            // arrived.
            if (auto* puzzle = panel->ShowSubPanel<PuzzleSubPanel>())
                puzzle->SetTutorialsActive(false);
        }
    }

    Level* field = level.Get();
    ItemBuildArea* area = field != nullptr ? field->BuildArea() : nullptr;
    if (area != nullptr)
        area->SetOff();

    SaveGameManager* save = Save();
    // A first-time player gets three puzzles without ordering. The empty-backlog test keeps a
    // second entry on level 1 from adding more while some are left. This must precede the queue
    // filling below, which reads the same backlog.
    if (save != nullptr && save->Level() == 1 && save->BacklogIsEmpty() && freeOrder) {
        const std::vector<PuzzleDefinition> puzzles = freeOrder->GetPuzzles(3);
        save->OrderCompleted(*freeOrder);
        for (const PuzzleDefinition& puzzle : puzzles)
            save->EnqueuePartToBacklog(puzzle);
    }
    if (save != nullptr && !save->BacklogIsEmpty() && field != nullptr)
        field->AddToQueue(save->GetBacklog());

    if (House* h = house.Get())
        h->CheckOpenRoomsOnStartUp();
    if (engine::Camera* camera = engine::Camera::main()) {
        if (variables != nullptr)
            camera->backgroundColor = variables->GetCurrentEnvironment().puzzleBackground;
    }
    // From saved level 2 on the build area is visible from the start and the start offer may be
    // due. On level 1 both stay off.
    if (SavedLevel() >= 2) {
        waitingForOffer = Config(*this).startOffer;
        if (area != nullptr)
            area->SetOn();
    }
    engine::Log::Info("LevelMode entered");
    // The queue and the areas are set up by now, which this call relies on to choose between
    // opening and ordering. The start-up flag makes it show an order button instead of opening the
    // order screen by itself.
    ShowOpenOrOrder(true);
}

// ---------------------------------------------------------------- open or order

void LevelMode::ShowOpenOrOrder(bool onStartUp) {
    // If no video is ready the offer is put off, not dropped: waitingForOffer stays set and the
    // next call tests it again.
    if (waitingForOffer && Kz::GameCtrl::inst()->IsVideoReady()) {
        StartRoutine(ShowOfferOverlayCo());
        return;
    }
    StartRoutine(ShowOpenOrOrderCo(onStartUp));
}

engine::Routine LevelMode::ShowOfferOverlayCo() {
    Level* field = level.Get();
    if (field != nullptr) {
        if (ItemBuildArea* area = field->BuildArea())
            area->SetOff();
        if (BoxQueue* queue = field->GetBoxQueue())
            queue->SetOff();
    }
    if (IngamePanel* panel = ingamePanel.Get())
        panel->HideProgress();
    // Cleared before the overlay opens, so that the ShowOpenOrOrder call at the end takes the
    // normal path and doesn't show the offer again.
    waitingForOffer = false;
    auto* ui = Ui();
    engine::Ref<OfferOverlay> offer(ui != nullptr ? ui->ShowOverlay<OfferOverlay>() : nullptr);
    // An overlay that couldn't be shown, or was destroyed, gives null and ends the wait. It is
    // then treated like an offer that moves on to the start.
    auto open = engine::WaitWhile{[offer] {
        const OfferOverlay* o = offer.Get();
        return o != nullptr && o->gameObject().activeSelf();
    }};
    co_await open;
    const OfferOverlay* closed = offer.Get();
    // When the closed offer doesn't move on, this routine ends with the build area and the queue
    // still off. Bringing them back is then up to whatever the offer led to.
    if (closed == nullptr || closed->MoveOnToStart()) {
        field = level.Get();
        if (field != nullptr) {
            if (ItemBuildArea* area = field->BuildArea())
                area->SetOn();
            if (BoxQueue* queue = field->GetBoxQueue())
                queue->SetOn();
        }
        ShowOpenOrOrder(true);
    }
}

engine::Routine LevelMode::ShowOpenOrOrderCo(bool onStartUp) {
    IngamePanel* panel = ingamePanel.Get();
    if (panel != nullptr) {
        panel->ShowSubPanel<BuildSubPanel>();
        panel->SetAsMain(SavedLevel(), false);
    }
    // The level goes on while a pack still drives past the queue: its boxes
    // are booked in the backlog but not all queued yet, and an empty queue
    // here would throw the bought order away.
    auto delivering = engine::WaitWhile{[this] {
        for (const BoxPack* pack : gameObject().world().FindObjectsOfType<BoxPack>()) {
            if (pack->IsHandingOver())
                return true;
        }
        return false;
    }};
    co_await delivering;
    // The save and the field are read after the delivery wait, since the backlog and the queue may
    // have changed during it.
    SaveGameManager* save = Save();
    const Level* field = level.Get();
    const bool queueEmpty = field == nullptr || field->IsBoxQueueEmpty();
    // A box can be opened only if both the backlog and the queue hold something. If either is
    // empty the backlog is cleared, so the two agree again before the next order.
    if (save == nullptr || save->BacklogIsEmpty() || queueEmpty) {
        if (save != nullptr)
            save->ClearBacklog();
        // At start-up, or when orders aren't automatic, the player gets a button. In the other
        // case the order screen opens directly through the same routine the button would start.
        if (onStartUp || !Config(*this).ShowOrderAutomatically()) {
            if (BuildSubPanel* sub = BuildSub(ingamePanel.Get()))
                sub->ShowOrder(engine::Handler<>(this, &LevelMode::OnOrderClicked));
        } else {
            StartRoutine(OnOrderClickedCo());
        }
        co_return;
    }
    auto rating = engine::WaitWhile{[] {
        // No rating screen exists yet; the wait keeps its place in the flow.
        return false;
    }};
    co_await rating;
    field = level.Get();
    BuildSubPanel* sub = BuildSub(ingamePanel.Get());
    const Box* next = field != nullptr ? field->PeekBoxQueue() : nullptr;
    // The button gets the world bounds of the next box. With no box to peek at, no button is
    // shown.
    if (sub != nullptr && next != nullptr)
        sub->ShowOpen(engine::Handler<>(this, &LevelMode::OnOpenClicked), next->GetWorldBounds());
}

// ---------------------------------------------------------------- orders

void LevelMode::OnOrderClicked() {
    StartRoutine(OnOrderClickedCo());
}

engine::Routine LevelMode::OnOrderClickedCo() {
    if (IngamePanel* panel = ingamePanel.Get()) {
        panel->HideProgress();
        panel->HideAllSubPanels();
    }
    if (Level* field = level.Get())
        field->TweenToPackOrder();
    co_await engine::WaitSeconds{0.2f};

    auto* ui = Ui();
    if (ui == nullptr)
        co_return;
    OrderOverlayBase* overlay = nullptr;
    // A setup of 2 selects the pop-up; other values give the standard order screen. Both share
    // OrderOverlayBase, so the code after this needs no further distinction.
    if (Config(*this).orderSetup == 2) {
        overlay = ui->ShowOverlay<OrderOverlayPopUp>();
    } else {
        overlay = ui->ShowOverlay<OrderOverlay>();
    }
    // Stored before the listener is attached, because OnOrderFilled finds the overlay through this
    // member.
    orderOverlay = engine::Ref<OrderOverlayBase>(overlay);
    if (Level* field = level.Get()) {
        if (BoxQueue* queue = field->GetBoxQueue()) {
            queue->SetQueuePositions();
            queue->SetOn();
        }
    }
    if (overlay == nullptr) {
        engine::Log::Error("LevelMode: no order screen to show");
        co_return;
    }
    AddUniqueAutoEventListener(
        Tavrel::Base::EventSource(&overlay->gameObject(), &overlay->onOrderFilled),
        engine::Handler<>(this, &LevelMode::OnOrderFilled));
}

void LevelMode::OnOrderFilled() {
    OrderOverlayBase* overlay = orderOverlay.Get();
    if (overlay == nullptr)
        return;
    // The overlay is hidden first but still read below for the container and the order data, so
    // hiding must not destroy it.
    if (auto* ui = Ui())
        ui->HideOverlay(overlay);
    TavrelRoutineRunner* runner = Runner();
    if (runner == nullptr)
        return;
    Level* field = level.Get();
    const engine::Ref<LevelMode> self(this);
    // The delivery runs on the routine runner. Its completion callback holds a Ref, so nothing
    // happens if this mode is gone by the time the pack has delivered.
    runner->StartRoutine<BoxPackEnterRoutine>(
        BoxPackEnterData(
            overlay->ContainerFab(), overlay->GetOrderData(), level, containerCamLookAt,
            engine::Ref<BoxQueue>(field != nullptr ? field->GetBoxQueue() : nullptr), camSystem),
        [self] {
            if (LevelMode* mode = self.Get())
                mode->ContinueToNextLevel();
        });
}

// ---------------------------------------------------------------- a box

void LevelMode::OnOpenClicked() {
    TrackDesignEvent("UI:OpenClicked:Level_" + std::to_string(SavedLevel()));
    // The current panel is looked up again, so the member follows the UI if another ingame panel
    // has taken its place.
    if (auto* ui = Ui())
        ingamePanel = engine::Ref<IngamePanel>(ui->GetCurrentPanelAs<IngamePanel>());
    if (IngamePanel* panel = ingamePanel.Get())
        panel->HideSubPanel<BuildSubPanel>();
    StartRoutine(OnOpenClickedCo());
    Kz::GameTJ::Level_Enter(SavedLevel());
}

engine::Routine LevelMode::OnOpenClickedCo() {
    // The previous box has to go before TweenToPuzzle sets the new one, because CleanUp destroys
    // whatever box is current.
    if (Level* field = level.Get())
        field->CleanUp();
    if (containerCamLookAt)
        containerCamLookAt->SetValue(
            Tavrel::Base::PositionAndRotation(engine::kVector3Zero, engine::kQuaternionIdentity));
    Level* field = level.Get();
    BoxQueue* queue = field != nullptr ? field->GetBoxQueue() : nullptr;
    // Boxes may be waiting further back while the first slot is vacant. They are moved up and
    // given 0.2 seconds to settle before the next one is taken.
    if (queue != nullptr && !queue->IsEmpty() && !queue->HasBoxInFirstSlot()) {
        engine::Sequence up = queue->TweenContent();
        co_await up.AwaitCompletion();
        co_await engine::WaitSeconds{0.2f};
    }
    // Ingame is published here, before the box has arrived, and Level sets it again once the box
    // is playable. Input comes with that second step.
    if (gameState)
        gameState->SetValue(GameState::Ingame);
    if (SaveGameManager* save = Save())
        save->OnLevelStarted();
    if (Level* f = level.Get())
        f->TweenToPuzzle(false);
    // Taps are counted per box; the totals are reported at PartFree, so they start from zero here.
    tapCounterSuccess = 0;
    tapCounterFail = 0;
}

void LevelMode::RegisterTap(bool success) {
    if (boxInput)
        boxInput->SetValue(success);
    if (success) {
        ++tapCounterSuccess;
    } else {
        ++tapCounterFail;
    }
}

// Two phases matter here: PartFree closes the level's statistics and PartPlaced leads on to the
// next level. Other phases pass without action.
void LevelMode::OnGameStateChanged(GameState state) {
    if (state == GameState::PartPlaced) {
        StartRoutine(PartPlacedCo());
    } else if (state == GameState::PartFree) {
        const std::string name = Tavrel::Base::TavrelAnalytics::LevelToString(SavedLevel());
        // The counts are sent before OnLevelDone, and the name is built beforehand too, so they
        // are filed under the level just played even if the save moves on.
        TrackDesignEvent("Clicks:" + name + ":Correct", static_cast<float>(tapCounterSuccess));
        TrackDesignEvent("Clicks:" + name + ":Fail", static_cast<float>(tapCounterFail));
        if (SaveGameManager* save = Save())
            save->OnLevelDone();
        Kz::GameTJ::Level_Succ();
    }
}

engine::Routine LevelMode::PartPlacedCo() {
    BlendTo("StandardCam");
    float wait = 0.2f;
    const SaveGameManager* save = Save();
    // While tokens are still short of the maximum the queue moves up and the pause grows to 0.4
    // seconds. At the maximum the queue is left alone, since the prize machine needs a vacant
    // first slot in ContinueToNextLevelCo.
    if (save != nullptr && save->Tokens() < SaveGameManager::TokensMax) {
        if (Level* field = level.Get()) {
            if (BoxQueue* queue = field->GetBoxQueue())
                queue->TweenContent();
        }
        wait = 0.4f;
    }
    co_await engine::WaitSeconds{wait};
    ContinueToNextLevel();
}

// ---------------------------------------------------------------- next level

void LevelMode::ContinueToNextLevel() {
    // An item that a part completed during an auto-build is shown first.
    if (Level* field = level.Get()) {
        // When the build area hands over such an item the loop stops here. SellItem and the button
        // form of CollectItem call this method again once the item is dealt with.
        if (ItemBuildArea* area = field->BuildArea(); area != nullptr && area->HandOverHeldItem())
            return;
    }
    const int saved = SavedLevel();
    RoomId roomId;
    // The house is asked at levels 1, 11, 21 and so on, where the remainder by 10 is 1; at 12 it
    // isn't asked. If a room is due, its routine replaces the normal continuation. Without a
    // runner the game goes on as if no room were due.
    if (House* h = house.Get();
        h != nullptr && saved % 10 == 1 && h->TryGetRoomToOpen(saved, roomId)) {
        if (TavrelRoutineRunner* runner = Runner()) {
            runner->StartRoutine<OpenRoomRoutine>(OpenRoomData(roomId));
            return;
        }
    }
    StartRoutine(ContinueToNextLevelCo());
}

engine::Routine LevelMode::ContinueToNextLevelCo() {
    const SaveGameManager* save = Save();
    Level* field = level.Get();
    const bool firstSlotEmpty = field == nullptr || !field->IsBoxReadyInQueue();
    // The prize machine needs three things: it is enabled, the tokens are exactly at the maximum
    // and the first queue slot is vacant. No field counts as vacant too. Otherwise the flow
    // returns to open or order.
    if (Config(*this).nineSlot && save != nullptr && save->Tokens() == SaveGameManager::TokensMax &&
        firstSlotEmpty) {
        if (IngamePanel* panel = ingamePanel.Get())
            panel->ShowSubPanel<BuildSubPanel>();
        NineSlotMachine* machine = field != nullptr ? field->GetNineSlotMachine() : nullptr;
        if (machine != nullptr)
            machine->Enter();
        // The button follows 0.6 seconds after the machine enters. The routine then ends without
        // offering a box, and the player goes on through OnNineSlotClicked.
        co_await engine::WaitSeconds{0.6f};
        if (BuildSubPanel* sub = BuildSub(ingamePanel.Get()))
            sub->ShowNineSlot(engine::Handler<>(this, &LevelMode::OnNineSlotClicked));
        co_return;
    }
    if (field != nullptr) {
        // This covers the callbacks in the sequence, not the slides they start, so the buttons may
        // appear while the areas are still moving in.
        engine::Sequence toBuild = field->TweenToBuild();
        co_await toBuild.AwaitCompletion();
    }
    ShowOpenOrOrder(false);
}

// ---------------------------------------------------------------- prize machine

void LevelMode::OnNineSlotClicked() {
    // The build button and the progress are cleared before the camera leaves, so they don't hang
    // over the machine. The slides and the blend run side by side, and the game starts without
    // waiting for them.
    if (IngamePanel* panel = ingamePanel.Get()) {
        panel->HideSubPanel<BuildSubPanel>();
        panel->HideProgress();
    }
    Level* field = level.Get();
    if (field != nullptr)
        field->TweenToNineSlot();
    BlendTo("NineSlotCam");
    if (NineSlotMachine* machine = field != nullptr ? field->GetNineSlotMachine() : nullptr)
        machine->StartGame();
}

void LevelMode::OnNineSlotExit() {
    if (TavrelRoutineRunner* runner = Runner())
        runner->StartRoutine<NineSlotExitRoutine>(NineSlotExitData(level, house));
}

// ---------------------------------------------------------------- completed items

void LevelMode::CollectItem(engine::Ref<Item> item) {
    Item* collected = item.Get();
    if (collected == nullptr)
        return;
    // The item moves from the level to the mode itself, which keeps it apart from the field while
    // it travels to the house.
    collected->transform().SetParent(&transform(), true);
    TavrelRoutineRunner* runner = Runner();
    if (runner == nullptr)
        return;
    // The house flight is given this mode, while the button flight gets a callback that continues
    // the loop. A change to one route has to keep the other's way back in mind.
    if (Config(*this).itemToHouse) {
        runner->StartRoutine<ItemToHouseRoutine>(
            ItemToHouseData(item, level, engine::Ref<LevelMode>(this)));
    } else {
        const engine::Ref<LevelMode> self(this);
        runner->StartRoutine<ItemToHouseBtnRoutine>(ItemToHouseBtnData(item, level), [self] {
            if (LevelMode* mode = self.Get())
                mode->ContinueToNextLevel();
        });
    }
}

void LevelMode::SellItem(engine::Ref<Item> item) {
    Level* field = level.Get();
    if (Item* sold = item.Get()) {
        // The id is copied before the item is destroyed, because the build area still needs it to
        // drop its records of the item.
        const ItemId id = sold->Id();
        gameObject().world().Destroy(&sold->gameObject());
        if (ItemBuildArea* area = field != nullptr ? field->BuildArea() : nullptr) {
            area->ForgetAutoBuiltItem(id, true);
            area->RemoveFullItem(id);
        }
    }
    if (auto* ui = Ui())
        ui->HideOverlay<ItemCompleteOverlay>();
    if (field != nullptr) {
        if (BoxQueue* queue = field->GetBoxQueue())
            queue->SetQueuePositions();
    }
    // The loop goes on even if the item was already gone, so the game can't stall on the closed
    // overlay.
    ContinueToNextLevel();
}

// ---------------------------------------------------------------- house

void LevelMode::GoToHouse() {
    StartRoutine(GoToHouseCo());
}

engine::Routine LevelMode::GoToHouseCo() {
    const SaveGameManager* save = Save();
    const int newItems = save != nullptr ? save->NewItemsCount() : 0;
    RoomId focus;
    if (House* h = house.Get())
        focus = h->FindRoomId(h->GetFirstItemToReveal());
    // With nothing new the house opens with its UI and free scrolling. With 2 new items both flags
    // are false, so the reveal further down isn't disturbed.
    engine::Ref<TransitionToHouseRoutine> routine(
        TransitionToHouse(newItems <= 0, newItems <= 0, focus));
    // Without a runner TransitionToHouse returns null, and the wait ends at once.
    auto running = engine::WaitWhile{[routine] {
        const TransitionToHouseRoutine* r = routine.Get();
        return r != nullptr && r->Running();
    }};
    co_await running;
    // The count is read anew after the transition, as new items may have been added or dealt with
    // meanwhile.
    save = Save();
    if (House* h = house.Get(); h != nullptr && save != nullptr && save->NewItemsCount() > 0)
        h->RevealAllNewItems();
}

void LevelMode::ReturnFromHouse() {
    StartRoutine(ReturnFromHouseCo());
}

engine::Routine LevelMode::ReturnFromHouseCo() {
    TavrelRoutineRunner* runner = Runner();
    if (runner != nullptr) {
        engine::Ref<TransitionFromHouseRoutine> routine(
            runner->StartRoutine<TransitionFromHouseRoutine>(
                TransitionFromHouseData(toHouseTransition, house, level)));
        auto running = engine::WaitWhile{[routine] {
            const TransitionFromHouseRoutine* r = routine.Get();
            return r != nullptr && r->Running();
        }};
        co_await running;
    }
    // Reached with or without a runner, so leaving the house leads back into the loop either way.
    ContinueToNextLevel();
}

TransitionToHouseRoutine* LevelMode::TransitionToHouse(bool showUiOnComplete, bool allowScroll,
                                                       RoomId focusOnRoom) {
    TavrelRoutineRunner* runner = Runner();
    // Callers must expect null here; GoToHouseCo does so by holding the result in a Ref.
    if (runner == nullptr)
        return nullptr;
    return runner->StartRoutine<TransitionToHouseRoutine>(TransitionToHouseData(
        toHouseTransition, house, level, showUiOnComplete, allowScroll, std::move(focusOnRoom)));
}

void LevelMode::CutToHouse(bool showUiOnComplete, bool allowScroll, RoomId focusOnRoom) {
    House* h = house.Get();
    if (h == nullptr) {
        engine::Log::Error("LevelMode: no house to cut to");
        return;
    }
    // Scrolling is locked before centring so that a drag can't pull the view off the room. It is
    // released at the end only if both flags are set: allowScroll has no effect while
    // showUiOnComplete is false.
    h->AllowScroll(false);
    // An empty room id means no particular room, and the house keeps its present position.
    if (!focusOnRoom.Id().empty())
        h->CenterOnRoom(focusOnRoom);
    if (IngamePanel* panel = ingamePanel.Get()) {
        panel->HideProgress();
        panel->HideAllSubPanels();
    }
    if (CameraSystem* cameras = camSystem.Get())
        cameras->CutTo("HouseCam");
    if (Level* field = level.Get()) {
        if (ItemBuildArea* area = field->BuildArea())
            area->SetOff();
        if (BoxQueue* queue = field->GetBoxQueue())
            queue->SetOff();
    }
    h->SetOn();
    if (showUiOnComplete) {
        if (HouseOverlay* overlay = h->ShowOverlay()) {
            overlay->ShowBackBtn(true);
            h->ShowWallAndFloorShop();
        }
        if (allowScroll)
            h->AllowScroll(true);
    }
}

void LevelMode::OnRoomUpgraded(RoomId roomId) {
    if (House* h = house.Get())
        h->UpdateRoomUpgrade(roomId);
}

void LevelMode::OnRipStarted(Tavrel::Base::PositionAndRotation /*forward*/) {}

// ---------------------------------------------------------------- cameras

void LevelMode::GoToIngameCam(Box& box) {
    CameraSystem* cameras = camSystem.Get();
    if (cameras == nullptr || variables == nullptr)
        return;
    FramePuzzle(*cameras, variables->camera, box.GetDesignBounds(), puzzleCamTarget.Get());
}

void LevelMode::SetIngameFov(float boxVerticalExtent, float boxHeight) {
    if (CameraSystem* cameras = camSystem.Get(); cameras != nullptr && variables != nullptr)
        ApplyPuzzleFov(*cameras, variables->camera, boxVerticalExtent, boxHeight);
}

// ---------------------------------------------------------------- challenges

void LevelMode::OnChallengeUiOn() {
    // Clears the table for the challenge screen. OnChallengeUiClosed is the counterpart and must
    // bring back what is switched off here.
    if (Level* field = level.Get()) {
        if (BoxQueue* queue = field->GetBoxQueue())
            queue->SetOff();
        if (ItemBuildArea* area = field->BuildArea())
            area->SetOff();
    }
    if (IngamePanel* panel = ingamePanel.Get()) {
        panel->HideProgress();
        panel->HideSubPanel<BuildSubPanel>();
    }
}

void LevelMode::GoToChallenge(const ChallengeData& challengeData) {
    // The overlay is hidden before the box starts, since Level switches the same ingame panel to
    // its solving view.
    if (auto* ui = Ui())
        ui->HideOverlay<ChallengeOverlay>();
    if (Level* field = level.Get())
        field->StartChallenge(challengeData);
    // The challenge play overlay comes with the challenge screens.
}

void LevelMode::OnChallengeUiClosed() {
    if (Level* field = level.Get()) {
        if (BoxQueue* queue = field->GetBoxQueue())
            queue->SetOn();
        if (ItemBuildArea* area = field->BuildArea())
            area->SetOn();
    }
    if (IngamePanel* panel = ingamePanel.Get()) {
        panel->ShowSubPanel<BuildSubPanel>();
        panel->SetAsMain();
    }
    // The queue, the build area and the panel are restored first, because the next step may place
    // a button over a box in the queue.
    ContinueToNextLevel();
}

void LevelMode::ChallengeBoxFailed() {
    BlendTo("StandardCam");
    // The failed box is destroyed before the overlay returns, so a new try starts from a fresh
    // copy in Level::StartChallenge.
    if (Level* field = level.Get())
        field->CleanUp();
    if (auto* ui = Ui())
        ui->ShowOverlay<ChallengeOverlay>();
}
