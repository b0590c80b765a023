/*
 * Runs a box from its arrival to the freed part, and animates completed items.
 * SetBoxAsCurrentPuzzle starts an arrival sequence whose completion calls OnBoxArrived, which
 * attaches the box's listeners and turns input on. Folds and foam taps then feed GetBoxProgress,
 * until OnPartFreed detaches the listeners and picks a route for the part. The TweenTo methods
 * arrange the queue and the build area for the next screen. Items and parts needed after a wait
 * are held as Ref and fetched again, because they may be gone by then.
 */
#include "gameplay/level/Level.h"

#include <algorithm>

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/db/ChallengeData.h"
#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxPart.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/box/specials/SpecialPartFreeBomb.h"
#include "gameplay/box/specials/SpecialPartFreePet.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/fx/FreePartBounce.h"
#include "gameplay/fx/GameFx.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/level/routines/PetToHouseRoutine.h"
#include "gameplay/startup/CurrentConfig.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/challenges/ChallengeOverlay.h"
#include "meta/house/PetCarrier.h"
#include "meta/prizes/NineSlotMachine.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"
#include "meta/screens/LevelCompleteOverlay.h"
#include "meta/screens/PuzzleSubPanel.h"
#include "meta/screens/TutorialTapOverlay.h"

namespace {

IngamePanel* CurrentIngamePanel() {
    auto* ui = Tavrel::Base::UiManager::Instance();
    return ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
}

void TrackDesignEvent(const std::string& name) {
    if (const SaveGameManager* save = SaveGameManager::Instance()) {
        if (Tavrel::Base::TavrelAnalytics* analytics = save->Analytics())
            analytics->TrackDesignEvent(name, 0.0f);
    }
}

// The box's item part, or null.
ItemPart* ItemPartOf(const Box* box) {
    return box != nullptr ? box->GetItemPart() : nullptr;
}

}  // namespace

void Level::Awake() {
    drag = engine::Ref<FingoDragQuaternion>(GetComponent<FingoDragQuaternion>());
    select = engine::Ref<engine::SelectByFinger>(GetComponent<engine::SelectByFinger>());
    // Part selection stays off until OnBoxArrived calls SetInput(true), so nothing can be picked
    // before a box is in play.
    if (engine::SelectByFinger* s = select.Get())
        s->SetEnabled(false);
    freePartBounce = engine::Ref<FreePartBounce>(GetComponentInChildren<FreePartBounce>(true));
    // The holder sits at the level's own pose and collects parts through SetAsRemovedPart.
    // DestroyRemovedParts destroys its children but keeps the holder, so it serves one box after
    // another.
    engine::Object* hat = gameObject().world().CreateObject("RemovedParts", &gameObject());
    hat->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    removedPartsHat = engine::Ref<engine::Transform>(&hat->transform());
    buildArea_ = engine::Ref<ItemBuildArea>(GetComponentInChildren<ItemBuildArea>(true));
    boxQueue_ = engine::Ref<BoxQueue>(GetComponentInChildren<BoxQueue>(true));
    levelMode_ = engine::Ref<LevelMode>(GetComponentInParent<LevelMode>(true));
}

void Level::Start() {
    if (FreePartBounce* holder = freePartBounce.Get())
        holder->Pause();
    if (engine::MeshRenderer* floor = floorHighlight.Get()) {
        if (const Variables* variables = CurrentVariables()) {
            floor->material()->SetColor(engine::Material::kColorProperty,
                                        variables->GetCurrentEnvironment().floorHighlight);
        }
    }
}

void Level::Update() {
    Box* current = box.Get();
    const FingoDragQuaternion* turn = drag.Get();
    // The turn is applied only while the drag component is enabled, so SetInput(false) also stops
    // the box from rotating. Right-multiplying turns the box about its own up axis, whatever its
    // present orientation.
    if (current != nullptr && turn != nullptr && turn->isActiveAndEnabled()) {
        engine::Transform& t = current->transform();
        t.SetRotation(t.rotation() * turn->Value());
    }
}

ItemBuildArea* Level::BuildArea() const {
    return buildArea_.Get();
}

BoxQueue* Level::GetBoxQueue() const {
    return boxQueue_.Get();
}

NineSlotMachine* Level::GetNineSlotMachine() const {
    return nineSlotMachine.Get();
}

FreePartBounce* Level::GetFreePartBounce() const {
    return freePartBounce.Get();
}

Box* Level::CurrentBox() const {
    return box.Get();
}

LevelMode* Level::Mode() const {
    return levelMode_.Get();
}

GameState Level::State() const {
    // Without a game-state value the level reads as Start, and OnFoldOutStarted then ignores folds
    // because it requires Ingame.
    return gameState != nullptr ? gameState->Value() : GameState::Start;
}

void Level::SetGameState(GameState state) {
    if (gameState)
        gameState->SetValue(state);
}

void Level::SetInput(bool on) {
    if (FingoDragQuaternion* d = drag.Get())
        d->SetEnabled(on);
    if (engine::SelectByFinger* s = select.Get())
        s->SetEnabled(on);
}

// ---------------------------------------------------------------- the current box

void Level::SetBoxAsCurrentPuzzle(Box* nextBox, bool isTimeChallenge) {
    // The box becomes current at once, before it has arrived, so progress and CurrentBox already
    // refer to it. A null box is stored as well: the previous reference and progress are cleared
    // before the error return.
    box = engine::Ref<Box>(nextBox);
    foldsMade = 0;
    if (boxProgress)
        boxProgress->SetValue(0.0f);
    if (nextBox == nullptr) {
        engine::Log::Error("Level: no box to play");
        return;
    }
    nextBox->transform().SetParent(&transform(), true);
    TrackDesignEvent("Box:" + nextBox->Id().Id() + ":Start");

    engine::Transform& t = nextBox->transform();
    // The callbacks below run later, when the level or the box may have been destroyed. They
    // capture Refs and test them instead of holding raw pointers.
    const engine::Ref<Level> self(this);
    const engine::Ref<Box> arriving(nextBox);
    engine::Sequence arrival = engine::Sequence::Create();
    arrival.SetDelay(0.1f);
    arrival.OnStart([self, arriving] {
        Level* level = self.Get();
        Box* b = arriving.Get();
        if (level == nullptr || b == nullptr)
            return;
        if (LevelMode* mode = level->Mode())
            mode->GoToIngameCam(*b);
    });
    // Both tweens are appended, so the box first slides to the level's origin and then scales to
    // 1. With the 0.1 delay the arrival takes 0.1 + 0.2 + 0.2 = 0.5 seconds.
    arrival.Append(engine::TweenLocalMove(t, engine::Vector3{0.0f, 0.0f, 0.0f}, 0.2f)
                       .SetEase(engine::Ease::InOutSine));
    arrival.Append(engine::TweenScale(t, 1.0f, 0.2f).SetEase(engine::Ease::InOutSine));
    arrival.SetLink(engine::Ref<engine::Entity>(&nextBox->gameObject()));
    arrival.OnComplete([self, arriving, isTimeChallenge] {
        Level* level = self.Get();
        // CleanUp or a newer box may have replaced this one during the arrival. The comparison
        // keeps an outdated sequence from making the wrong box playable.
        if (level == nullptr || arriving.Get() == nullptr || level->box.Get() != arriving.Get())
            return;
        level->OnBoxArrived(isTimeChallenge);
    });
}

void Level::OnBoxArrived(bool isTimeChallenge) {
    // The arrival callback has just checked that box is set, so current is used without a null
    // test. A new caller must give the same guarantee.
    Box* current = box.Get();
    if (IngamePanel* panel = CurrentIngamePanel()) {
        if (auto* puzzle = panel->ShowSubPanel<PuzzleSubPanel>())
            puzzle->SetTutorialsActive(true);
        panel->SetAsSolvingBox(isTimeChallenge);
    }
    current->SetInteractable();
    // The listeners are attached before input is turned on, so the first tap on the box can't slip
    // past them. OnPartFreed removes the same pair.
    current->onPartFreed.AddListener(this, &Level::OnPartFreed);
    current->onStyroProgress.AddListener(this, &Level::OnStyroProgress);
    SetInput(true);
    SetGameState(GameState::Ingame);
    if (movesLeft)
        movesLeft->SetValue(current->currentMinMoves + kExtraMoves);
}

void Level::DestroyRemovedParts() {
    engine::Transform* hat = removedPartsHat.Get();
    if (hat == nullptr)
        return;
    for (engine::Transform* child : hat->children())
        gameObject().world().Destroy(&child->gameObject());
}

void Level::CleanUp() {
    DestroyRemovedParts();
    if (Box* current = box.Get())
        gameObject().world().Destroy(&current->gameObject());
    // The reference is cleared together with the destroy request, so CurrentBox gives null from
    // here on and a running arrival callback drops out at its box comparison.
    box = nullptr;
    if (FreePartBounce* holder = freePartBounce.Get())
        holder->Pause();
}

void Level::SetAsRemovedPart(BoxPart& boxPart) {
    if (engine::Transform* hat = removedPartsHat.Get())
        boxPart.transform().SetParent(hat, true);
}

// ---------------------------------------------------------------- progress

void Level::OnFoldOutStarted(engine::Ref<BoxPart> /*part*/) {
    Box* current = box.Get();
    // Folds count only during Ingame. Those that start while the box is still arriving, or after
    // it was solved, change neither foldsMade nor the progress.
    if (current == nullptr || State() != GameState::Ingame)
        return;
    ++foldsMade;
    current->HideRarityTag();
    if (boxProgress)
        boxProgress->SetValue(GetBoxProgress(foldsMade, 0));
    if (current->IsSolved()) {
        // Passing the whole part count fills the fold share regardless of foldsMade, because
        // GetBoxProgress clamps it to parts - 1. With 6 parts the bar stands at 5 / 8 = 0.625, and
        // the remaining 3 / 8 belongs to the foam taps.
        if (boxProgress)
            boxProgress->SetValue(GetBoxProgress(current->TotalPartCount, 0));
        // Solved is published before SetSolved prepares the box, so state listeners react first.
        // From here the Ingame test above also rejects further folds.
        SetGameState(GameState::Solved);
        // The tap tutorial belongs to saved levels 1 to 3; without a save it isn't shown.
        if (const SaveGameManager* save = SaveGameManager::Instance();
            save != nullptr && save->Level() >= 1 && save->Level() <= 3) {
            if (auto* ui = Tavrel::Base::UiManager::Instance())
                ui->ShowOverlay<TutorialTapOverlay>();
        }
        current->SetSolved();
    }
}

void Level::OnMoveInitiated(bool /*moved*/) {
    // The flag isn't looked at, so each call costs one move. The count stops at 0, and reaching 0
    // has no further effect here.
    if (movesLeft)
        movesLeft->SetValue(std::max(0, movesLeft->Value() - 1));
}

void Level::OnStyroProgress(int taps) {
    const Box* current = box.Get();
    if (current == nullptr)
        return;
    if (boxProgress)
        boxProgress->SetValue(GetBoxProgress(current->TotalPartCount, taps));
    if (taps == Box::kStyroTapsToOpen && boxCompleted)
        boxCompleted->SetValue(true);
}

float Level::GetBoxProgress(int folds, int styroTaps) const {
    const Box* current = box.Get();
    const int parts = current != nullptr ? current->TotalPartCount : 0;
    // One part fewer than the total counts as a fold step. With 6 parts, 4 folds and no taps the
    // result is 4 / (5 + 3) = 0.5. With no box or a single part foldSteps is 0, and the foam taps
    // keep the divisor above zero.
    const int foldSteps = std::max(parts - 1, 0);
    const float steps = static_cast<float>(foldSteps + Box::kStyroTapsToOpen);
    const int f = std::clamp(folds, 0, foldSteps);
    const int k = std::clamp(styroTaps, 0, Box::kStyroTapsToOpen);
    return static_cast<float>(f + k) / steps;
}

// ---------------------------------------------------------------- the freed part

void Level::OnPartFreed() {
    Box* current = box.Get();
    if (current == nullptr)
        return;
    TrackDesignEvent("Box:" + current->Id().Id() + ":Complete");
    engine::Log::Error("Complete=>" + current->Id().Id());
    // Detaching first means that a repeated event from this box can't save the result or start a
    // route a second time.
    current->onPartFreed.RemoveListener(this, &Level::OnPartFreed);
    current->onStyroProgress.RemoveListener(this, &Level::OnStyroProgress);
    DestroyRemovedParts();
    SetInput(false);
    if (SaveGameManager* save = SaveGameManager::Instance()) {
        // The solved puzzle is recorded only when the box was really taken out of the backlog. A
        // box that did not come from there, such as one made by StartChallenge, need not count.
        if (save->DequeueBoxFromBacklog(current->Id()))
            save->PuzzleSolved(current->GetArchetypeId());
    }
    // The challenge bomb and an adopted pet take their own routes; every other
    // part, a pet let go included, goes to the build area.
    ItemPart* part = ItemPartOf(current);
    // This route returns before PartFree is set, so LevelMode neither reports the tap counts nor
    // calls OnLevelDone for it. The part is destroyed and the challenge overlay takes over.
    if (part != nullptr && part->GetComponent<SpecialPartFreeBomb>() != nullptr) {
        LevelModeLink::BlendTo(Mode(), "StandardCam");
        gameObject().world().Destroy(&part->gameObject());
        if (auto* ui = Tavrel::Base::UiManager::Instance()) {
            if (ChallengeOverlay* overlay = ui->ShowOverlay<ChallengeOverlay>())
                overlay->CelebrateWin();
        }
        return;
    }
    if (const auto* pet = part != nullptr ? part->GetComponent<SpecialPartFreePet>() : nullptr;
        pet != nullptr && pet->PetAdopted()) {
        // Without a routine runner an adopted pet falls through to the build-area route, so the
        // level still moves on.
        if (TavrelRoutineRunner* runner = TavrelRoutineRunner::Instance()) {
            runner->StartRoutine<PetToHouseRoutine>(
                PetToHouseData(engine::Ref<PetCarrier>(pet->PetCarrierInstance())));
            return;
        }
    }
    StartRoutine(OnPartFreedCo());
}

engine::Routine Level::OnPartFreedCo() {
    // The part is held as a Ref because two waits lie between here and PlacePart; the raw pointer
    // must not be carried across them.
    engine::Ref<ItemPart> part(ItemPartOf(box.Get()));
    if (ItemPart* p = part.Get()) {
        if (SaveGameManager* save = SaveGameManager::Instance())
            save->SetFreePart(p->gameObject().name());
    } else {
        // Nothing to build: the level still ends, and the build area
        // answers "no part" with PartPlaced.
        engine::Log::Warning("Level: the freed box holds no item part");
    }
    // LevelMode listens for this state and finishes the level's bookkeeping in response. The state
    // is set before the wait, so that work doesn't depend on when the overlay closes.
    SetGameState(GameState::PartFree);

    auto* ui = Tavrel::Base::UiManager::Instance();
    // The wait ends when the overlay closes, and also when the UI manager has gone or been
    // replaced by another. If no such overlay is active there is nothing to wait for.
    auto overlayOpen = engine::WaitWhile{[ui] {
        auto* manager = Tavrel::Base::UiManager::Instance();
        return manager != nullptr && manager == ui &&
               manager->IsOverlayActive<LevelCompleteOverlay>();
    }};
    co_await overlayOpen;

    if (IngamePanel* panel = CurrentIngamePanel()) {
        const SaveGameManager* save = SaveGameManager::Instance();
        // The panel gets one less than the saved level: a saved level of 8 is passed as 7, and no
        // save gives 0.
        panel->SetAsMain(save != nullptr ? save->Level() - 1 : 0, true);
    }
    ItemBuildArea* area = buildArea_.Get();
    if (area == nullptr) {
        engine::Log::Error("Level: no build area for the freed part");
        co_return;
    }
    ItemPart* p = part.Get();
    const Variables* variables = CurrentVariables();
    // For a part of a house item the build area is brought in first and the move awaited, so the
    // part lands on an area already in place. Other parts are placed without that wait.
    if (p != nullptr && variables != nullptr && variables->itemDB != nullptr &&
        variables->itemDB->IsPartOfHouseItem(p->gameObject().name()) && !area->IsOn()) {
        engine::Tween on = area->TweenOn();
        co_await on.AwaitCompletion();
    }
    area->PlacePart(part.Get(), 0.0f);
}

// ---------------------------------------------------------------- a completed item

void Level::ItemCompleted(Item* item) {
    StartRoutine(ItemCompletedCo(engine::Ref<Item>(item)));
}

engine::Routine Level::ItemCompletedCo(engine::Ref<Item> item) {
    Item* completed = item.Get();
    if (completed == nullptr)
        co_return;
    completed->transform().SetParent(&transform(), true);
    // The id is copied now because it is needed after the waits, when the item itself may no
    // longer exist.
    const ItemId id = completed->Id();
    const engine::Ref<ItemBuildArea> area = buildArea_;
    if (ItemBuildArea* a = area.Get())
        a->HideFullItemProgress(id);

    const engine::Ref<Level> self(this);
    engine::Transform& t = completed->transform();
    engine::Sequence pop = engine::Sequence::Create();
    // The pop waits 0.24 seconds, jumps to 1.3 times the current scale and eases back to 1 over
    // another 0.24 seconds. The jump sits in a callback so that the scale is read at that moment
    // and the effect appears together with it.
    pop.AppendInterval(0.24f);
    pop.AppendCallback([self, item, area, id] {
        Item* i = item.Get();
        Level* level = self.Get();
        if (i == nullptr || level == nullptr)
            return;
        if (ItemBuildArea* a = area.Get())
            a->HideFullItemProgress(id);
        i->transform().SetLocalScale(i->transform().localScale() * 1.3f);
        const Variables* variables = CurrentVariables();
        if (variables != nullptr) {
            if (const engine::Object* fx = variables->level.itemFullFx.Get())
                level->gameObject().world().Instantiate(
                    *fx, &level->gameObject(), i->transform().position(), engine::Quaternion{});
        }
    });
    pop.Append(engine::TweenScale(t, 1.0f, 0.24f).SetEase(engine::Ease::InQuad));
    pop.SetLink(engine::Ref<engine::Entity>(&completed->gameObject()));
    co_await pop.AwaitCompletion();
    co_await engine::WaitSeconds{0.3f};

    // The pop and the pause took time, so the item is fetched again; if it was destroyed the show
    // ends here.
    completed = item.Get();
    if (completed == nullptr)
        co_return;
    engine::Transform& t2 = completed->transform();
    engine::Sequence lift = engine::Sequence::Create();
    // Scaling, moving and turning run together for 0.3 seconds. After the pop the scale is 1, so
    // the item grows to 1.5.
    lift.Append(engine::TweenScale(t2, t2.localScale() * 1.5f, 0.3f));
    lift.Join(engine::TweenMove(t2, engine::Vector3{0.0f, 2.0f, -0.5f}, 0.3f));
    lift.Join(engine::TweenRotate(t2, engine::Vector3{24.0f, 0.0f, 0.0f}, 0.3f));
    const Variables* variables = CurrentVariables();
    const bool sell = variables != nullptr && variables->itemDB != nullptr &&
                      variables->itemDB->CompleteItemAction(id) == ItemDB::ItemAction::Sell;
    // The build area leaves only when the item is to be sold, while the queue leaves in both
    // cases. Both are joined, so they move out during the lift and don't lengthen the sequence.
    if (ItemBuildArea* a = area.Get(); sell && a != nullptr && a->IsOn())
        lift.Join(a->TweenOff());
    if (BoxQueue* queue = boxQueue_.Get(); queue != nullptr && queue->IsOn())
        lift.Join(queue->TweenOff());
    co_await lift.AwaitCompletion();
    co_await engine::WaitSeconds{0.1f};

    completed = item.Get();
    auto* ui = Tavrel::Base::UiManager::Instance();
    if (completed == nullptr || ui == nullptr)
        co_return;
    ItemCompleteOverlay* overlay = ui->ShowOverlay<ItemCompleteOverlay>();
    if (overlay != nullptr)
        overlay->SetItemInstance(completed);
    completed->ShowRarityTag();
    GameFx::PlaySound("ItemBuildCompleted");
    co_await engine::WaitSeconds{0.3f};
    // The action appears 0.3 seconds after the overlay. The overlay is looked up again because it
    // may have closed during that pause.
    if (ItemCompleteOverlay* shown = ui->GetOverlay<ItemCompleteOverlay>())
        shown->ShowAction();
}

// ---------------------------------------------------------------- screen moves

engine::Sequence Level::TweenToPuzzle(bool instant) {
    engine::Sequence sequence = engine::Sequence::Create();
    BoxQueue* queue = boxQueue_.Get();
    ItemBuildArea* area = buildArea_.Get();
    if (instant) {
        if (queue != nullptr)
            queue->SetOff();
    } else {
        if (queue != nullptr)
            sequence.Append(queue->TweenOff());
        if (area != nullptr && area->IsOn())
            sequence.Join(area->TweenOff());
    }
    // The next box is taken at once and not when the sequence ends, so it flies in while the queue
    // and the build area slide out. An empty queue or none leads to the null-box path of
    // SetBoxAsCurrentPuzzle. The instant form returns an empty sequence and leaves the build area
    // as it is.
    SetBoxAsCurrentPuzzle(queue != nullptr ? queue->GetNextBox() : nullptr, false);
    return sequence;
}

engine::Sequence Level::TweenToPackOrder() {
    engine::Sequence sequence = engine::Sequence::Create();
    if (ItemBuildArea* area = buildArea_.Get(); area != nullptr && area->IsOn())
        sequence.Append(area->TweenOff());
    return sequence;
}

engine::Sequence Level::TweenToBuild() {
    engine::Sequence sequence = engine::Sequence::Create();
    const engine::Ref<Level> self(this);
    // Backlog and visibility are read when the callback runs, not when the sequence is built. The
    // tweens started inside aren't appended, so waiting on the returned sequence doesn't wait for
    // them to finish.
    sequence.AppendCallback([self] {
        Level* level = self.Get();
        if (level == nullptr)
            return;
        const SaveGameManager* save = SaveGameManager::Instance();
        const bool backlog = save != nullptr && !save->BacklogIsEmpty();
        const bool automatic = CurrentConfig().ShowOrderAutomatically();
        ItemBuildArea* area = level->BuildArea();
        // The build area stays away in one case: an empty backlog with automatic orders, where the
        // order screen is about to open. With a backlog, or with orders placed by button, it comes
        // in.
        if (area != nullptr && !area->IsOn() && (backlog || !automatic))
            area->TweenOn();
        BoxQueue* queue = level->GetBoxQueue();
        if (queue != nullptr && !queue->IsOn())
            queue->TweenOn();
    });
    sequence.AppendCallback([self] {
        if (Level* level = self.Get()) {
            if (BoxQueue* queue = level->GetBoxQueue())
                queue->SetQueuePositions();
        }
    });
    return sequence;
}

engine::Sequence Level::TweenToNineSlot() {
    engine::Sequence sequence = engine::Sequence::Create();
    ItemBuildArea* area = buildArea_.Get();
    // The queue leaves together with the build area. When the area is already off, the queue isn't
    // touched and the returned sequence is empty.
    if (area != nullptr && area->IsOn()) {
        sequence.Append(area->TweenOff());
        if (BoxQueue* queue = boxQueue_.Get())
            sequence.Join(queue->TweenOff());
    }
    return sequence;
}

// ---------------------------------------------------------------- challenges

void Level::StartChallenge(const ChallengeData& data) {
    const Box* challengeBox = data.box.Get();
    if (challengeBox == nullptr) {
        engine::Log::Error("Level: the challenge has no box");
        return;
    }
    // The challenge plays a fresh copy, so the authored box stays unchanged and the queue isn't
    // involved.
    engine::Object* copy =
        gameObject().world().Instantiate(challengeBox->gameObject(), &gameObject(),
                                         engine::Vector3{0.0f, 0.0f, 0.0f}, engine::Quaternion{});
    Box* started = copy->GetComponent<Box>();
    if (started == nullptr)
        return;
    if (const Variables* variables = CurrentVariables();
        variables != nullptr && variables->itemDB != nullptr) {
        // The first part id of the bomb item becomes the content of the box. It is set before the
        // box starts to arrive; without a bomb or parts the box keeps what it was built with.
        if (Item* bomb = variables->itemDB->itemBombFab.Get()) {
            const std::vector<std::string> parts = bomb->GetPartIds();
            if (!parts.empty())
                started->SetItemPart(parts.front());
        }
    }
    if (IngamePanel* panel = CurrentIngamePanel())
        panel->SetAsSolvingBox(true);
    SetBoxAsCurrentPuzzle(started, true);
}

// ---------------------------------------------------------------- the box queue

void Level::AddToQueue(const std::vector<PuzzleDefinition>& parts) {
    if (BoxQueue* queue = boxQueue_.Get())
        queue->Add(parts);
}

bool Level::IsBoxQueueEmpty() const {
    const BoxQueue* queue = boxQueue_.Get();
    // No queue counts as empty, so callers go on to ordering instead of waiting for boxes.
    return queue == nullptr || queue->IsEmpty();
}

bool Level::IsBoxReadyInQueue() const {
    const BoxQueue* queue = boxQueue_.Get();
    // This isn't the opposite of IsBoxQueueEmpty: a queue can hold boxes while its first slot is
    // still vacant, and then both return false.
    return queue != nullptr && queue->HasBoxInFirstSlot();
}

Box* Level::PeekBoxQueue() const {
    const BoxQueue* queue = boxQueue_.Get();
    return queue != nullptr ? queue->PeekNextBox() : nullptr;
}
