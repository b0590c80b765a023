/*
 * Credits a won wrench to the save, then flies its object to the auto-build button and removes it.
 * The credit comes before the flight, so it doesn't depend on the animation finishing, while the
 * button is refreshed only on landing.
 */
#include "gameplay/build/WrenchToAutoBuildBtnRoutine.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "meta/screens/BuildSubPanel.h"
#include "meta/screens/IngamePanel.h"

engine::Routine WrenchToAutoBuildBtnRoutine::ExecuteCo(engine::Ref<Wrench> wrenchInstance) {
    IngamePanel* panel = RoutineSteps::Panel(LevelModeLink::Current());
    const engine::Ref<BuildSubPanel> sub(panel != nullptr ? panel->ShowSubPanel<BuildSubPanel>()
                                                          : nullptr);
    if (BuildSubPanel* s = sub.Get())
        s->ShowAutoBuild(false, true);
    // The save marks the first wrench as received with it.
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddWrench(1);

    // Without the sub panel a default ray is used, and the flight still runs.
    const engine::Ray ray = sub ? sub->GetAutoBuildButtonWorldRay() : engine::Ray();
    const engine::Vector3 target = RoutineSteps::FloorPointUnder(ray);
    if (Wrench* wrench = wrenchInstance.Get()) {
        engine::Transform& t = wrench->transform();
        engine::Sequence flight = engine::Sequence::Create();
        flight.Append(engine::TweenScale(t, 0.1f, kFlightSeconds));
        flight.Join(engine::TweenMove(t, target, kFlightSeconds));
        // InCubic starts slowly: at half time the eased position is 0.5 cubed, or 0.125.
        flight.SetEase(engine::Ease::InCubic);
        co_await flight.AwaitCompletion();
    }

    // Panel and wrench are looked up again because either may have been destroyed while the
    // routine was suspended.
    if (BuildSubPanel* s = sub.Get())
        s->UpdateAutoBuild();
    if (Wrench* wrench = wrenchInstance.Get())
        gameObject().world().Destroy(&wrench->gameObject());
    co_await engine::WaitSeconds{0.02f};
}
