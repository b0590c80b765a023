/*
 * Closes the prize machine, brings the camera back and routes a won prize by the component it
 * carries: an item, a wrench, or neither, in which case it is destroyed. The prize is held in a
 * Ref across the waits, because the object may be gone when they end. Flights to a button are
 * awaited before the loop goes on, while a flight into the house takes over the loop itself.
 */
#include "gameplay/level/routines/NineSlotExitRoutine.h"

#include "base/ui/UiManager.h"
#include "data/config/TavrelConfig.h"
#include "data/items/Item.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/build/Wrench.h"
#include "gameplay/build/WrenchToAutoBuildBtnRoutine.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/level/routines/ItemToHouseBtnRoutine.h"
#include "gameplay/level/routines/ItemToHouseRoutine.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "gameplay/startup/CurrentConfig.h"
#include "meta/prizes/NineSlotMachine.h"
#include "meta/prizes/NineSlotOverlay.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"

engine::Routine NineSlotExitRoutine::ExecuteCo(NineSlotExitData data) {
    // 1. The machine leaves; a won best prize stays in view, held by the camera.
    if (auto* ui = Tavrel::Base::UiManager::Instance())
        ui->HideOverlay<NineSlotOverlay>();
    Level* level = data.level.Get();
    engine::Ref<engine::Object> prize;
    if (NineSlotMachine* machine = level != nullptr ? level->GetNineSlotMachine() : nullptr) {
        engine::Object* won = nullptr;
        // The prize is fetched and hung below the camera before Exit runs, so it no longer depends
        // on its earlier parent when the machine leaves. Without a main camera it keeps that
        // parent.
        if (machine->TryGetBestPrizeInstance(won) && won != nullptr) {
            if (engine::Camera* camera = engine::Camera::main())
                won->transform().SetParent(&camera->transform(), true);
            prize = engine::Ref<engine::Object>(won);
        }
        machine->Exit();
    } else {
        engine::Log::Warning(
            "NineSlotExitRoutine: the level has no prize machine; no prize to hand out");
    }

    // 2. and 3. Back to the play field.
    co_await engine::WaitSeconds{kAfterExitSeconds};
    // The blend is only started here; the wait after it is a fixed 0.4 seconds, not a check that
    // the camera has arrived.
    LevelModeLink::BlendTo(LevelModeLink::Current(), "StandardCam");
    co_await engine::WaitSeconds{kAfterBlendSeconds};

    // 4. The prize is carried on.
    LevelMode* mode = LevelModeLink::Current();
    TavrelRoutineRunner* runner = TavrelRoutineRunner::Instance();
    bool goOn = true;
    // Null both when no prize was won and when it was destroyed during the pauses. None of the
    // branches below then runs, and the loop simply goes on.
    engine::Object* won = prize.Get();
    // Testing the runner first lets the item and wrench branches use it unchecked: they need a
    // prize, and a prize without a runner ends here.
    if (won != nullptr && runner == nullptr) {
        engine::Log::Error("NineSlotExitRoutine: no routine runner to carry the prize '" +
                           won->name() + "'; it is dropped");
        gameObject().world().Destroy(won);
    } else if (Item* item = won != nullptr ? won->GetComponent<Item>() : nullptr) {
        const engine::Ref<Item> itemRef(item);
        // Without a level mode there is no house to reach, so the button flight is used even when
        // the configuration asks for the house.
        if (!CurrentConfig().itemToHouse || mode == nullptr) {
            if (IngamePanel* panel = RoutineSteps::Panel(mode)) {
                if (BuildSubPanel* sub = panel->ShowSubPanel<BuildSubPanel>())
                    sub->ShowHouseBtn();
            }
            const engine::Ref<ItemToHouseBtnRoutine> flight(
                runner->StartRoutine<ItemToHouseBtnRoutine>(
                    ItemToHouseBtnData(itemRef, data.level)));
            engine::WaitWhile flying = RoutineSteps::WhileRunning(flight);
            co_await flying;
        } else {
            // The player comes back with the house's back button.
            goOn = false;
            // Started but not awaited. ItemToHouseRoutine either leaves the player in the house or
            // returns to the loop itself, so continuing here as well could advance the loop twice.
            runner->StartRoutine<ItemToHouseRoutine>(
                ItemToHouseData(itemRef, data.level, engine::Ref<LevelMode>(mode)));
        }
    } else if (Wrench* wrench = won != nullptr ? won->GetComponent<Wrench>() : nullptr) {
        const engine::Ref<WrenchToAutoBuildBtnRoutine> flight(
            runner->StartRoutine<WrenchToAutoBuildBtnRoutine>(engine::Ref<Wrench>(wrench)));
        engine::WaitWhile flying = RoutineSteps::WhileRunning(flight);
        co_await flying;
    } else if (won != nullptr) {
        engine::Log::Warning("NineSlotExitRoutine: the prize '" + won->name() +
                             "' is neither an item nor a wrench; it is dropped");
        gameObject().world().Destroy(won);
    }

    // 5.
    if (!goOn)
        co_return;
    // Looked up again, since the mode read before an awaited flight may be gone by now.
    if (LevelMode* m = LevelModeLink::Current())
        m->ContinueToNextLevel();
    else
        engine::Log::Error("NineSlotExitRoutine: no level mode runs to go on with");
}
