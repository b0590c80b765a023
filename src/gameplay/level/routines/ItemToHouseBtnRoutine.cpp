/*
 * Moves a finished item from the build area into the save, then plays its flight to the house
 * button. The bookkeeping runs before the first wait, inside the Execute call, so a run stopped
 * mid-flight has already recorded the item. After the flight, objects are looked up again through
 * their Refs.
 */
#include "gameplay/level/routines/ItemToHouseBtnRoutine.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"

engine::Routine ItemToHouseBtnRoutine::ExecuteCo(ItemToHouseBtnData data) {
    Item* item = data.item.Get();
    // Without an item the run ends with no wait, so the callback fires before Execute returns.
    if (item == nullptr) {
        engine::Log::Warning("ItemToHouseBtnRoutine: the item is gone; nothing flies to the house");
        RoutineSteps::HideItemCompleteOverlay();
        co_return;
    }
    const ItemId id = item->Id();
    Level* level = data.level.Get();
    if (ItemBuildArea* area = level != nullptr ? level->BuildArea() : nullptr)
        area->RemoveFullItem(id);
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddItem(id);

    IngamePanel* panel = RoutineSteps::Panel(LevelModeLink::Current());
    // Held as a Ref because the panel may go away during the flight.
    const engine::Ref<BuildSubPanel> sub(panel != nullptr ? panel->GetSubPanel<BuildSubPanel>()
                                                          : nullptr);
    const engine::Ray ray = sub ? sub->GetHouseButtonWorldRay() : engine::Ray();
    const engine::Vector3 target = RoutineSteps::FloorPointUnder(ray);

    engine::Transform& t = item->transform();
    engine::Sequence flight = engine::Sequence::Create();
    flight.Append(engine::TweenScale(t, kEndScale, kFlightSeconds));
    // Join runs the move alongside the scaling, so both take 0.5 s together, not 1 s.
    flight.Join(engine::TweenMove(t, target, kFlightSeconds));
    flight.SetEase(engine::Ease::InCubic);
    co_await flight.AwaitCompletion();

    if (BuildSubPanel* button = sub.Get())
        button->UpdateHouse();
    if (Item* flown = data.item.Get())
        gameObject().world().Destroy(&flown->gameObject());
    RoutineSteps::HideItemCompleteOverlay();
    // Keeps Running() true for 0.2 s more, about 0.7 s in total, which delays the callback.
    co_await engine::WaitSeconds{kAfterFlightSeconds};
}
