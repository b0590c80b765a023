/*
 * Gives the level routines their common building blocks, which accept missing objects and fall
 * back rather than stop. The central one is FadeOverCo: the routines to and from the house pass it
 * their view switch as a callback, and it decides when the screen is covered enough to run it.
 * ReturnToLoop is the shared way out for routines that cannot finish.
 */
#include "gameplay/level/routines/RoutineSteps.h"

#include <utility>

#include "base/ui/UiManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Plane.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/build/ItemBuildArea.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/house/ToHouseTransition.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/ItemCompleteOverlay.h"

namespace RoutineSteps {

IngamePanel* Panel(const LevelMode* mode) {
    if (IngamePanel* panel = mode != nullptr ? mode->GetIngamePanel() : nullptr)
        return panel;
    const auto* ui = Tavrel::Base::UiManager::Instance();
    return ui != nullptr ? ui->GetCurrentPanelAs<IngamePanel>() : nullptr;
}

void HideItemCompleteOverlay() {
    if (auto* ui = Tavrel::Base::UiManager::Instance())
        ui->HideOverlay<ItemCompleteOverlay>();
}

void SetPlayFieldOn(Level* level, bool on) {
    if (level == nullptr)
        return;
    if (ItemBuildArea* area = level->BuildArea()) {
        if (on)
            area->SetOn();
        else
            area->SetOff();
    }
    if (BoxQueue* queue = level->GetBoxQueue()) {
        if (on)
            queue->SetOn();
        else
            queue->SetOff();
    }
}

engine::Routine FadeOverCo(engine::Ref<ToHouseTransition> transition,
                           std::function<void()> underCover, float coveredSeconds) {
    ToHouseTransition* fade = transition.Get();
    if (fade != nullptr) {
        fade->gameObject().SetActive(true);
        // Switching the object on has no effect in the hierarchy while a parent is off. Its own
        // switch is then turned back, so the fade does not appear later with its parent, and the
        // null pointer marks the uncovered path.
        if (!fade->gameObject().activeInHierarchy()) {
            engine::Log::Warning("The fade '" + fade->name() +
                                 "' cannot be switched on here; the view switches uncovered");
            fade->gameObject().SetActive(false);
            fade = nullptr;
        }
    } else {
        engine::Log::Warning("No fade between play field and house; the view switches uncovered");
    }

    // A fade switched off or destroyed meanwhile ends the wait rather than
    // holding the player on a black screen.
    if (fade != nullptr) {
        engine::WaitUntil covered{[transition] {
            const ToHouseTransition* t = transition.Get();
            // Checked through the Ref each time, so a fade destroyed during the wait counts as
            // covered.
            return t == nullptr || !t->isActiveAndEnabled() || t->IsOn();
        }};
        co_await covered;
    }
    // Runs once with or without a fade, so the view switches either way. Calling an empty
    // std::function would throw.
    if (underCover)
        underCover();
    co_await engine::WaitSeconds{coveredSeconds};

    // After the waits, the old pointer only tells whether a fade was used; the object itself is
    // fetched again from the Ref.
    if (ToHouseTransition* t = fade != nullptr ? transition.Get() : nullptr) {
        t->PlayExit();
        engine::WaitWhile uncovering{[transition] {
            const ToHouseTransition* u = transition.Get();
            return u != nullptr && u->IsOn();
        }};
        co_await uncovering;
        if (ToHouseTransition* u = transition.Get())
            u->gameObject().SetActive(false);
    }
}

engine::Vector3 FloorPointUnder(const engine::Ray& ray) {
    const engine::Plane floor(engine::Vector3{0.0f, -1.0f, 0.0f},
                              engine::Vector3{0.0f, 0.0f, 0.0f});
    float enter = 0.0f;
    // A ray from (2, 10, 3) straight down gives (2, 0, 3); a level or rising ray from there gives
    // the origin.
    if (floor.Raycast(ray, enter))
        return ray.GetPoint(enter);
    return engine::Vector3{0.0f, 0.0f, 0.0f};
}

void ReturnToLoop(LevelMode* mode, const std::string& why) {
    if (mode == nullptr) {
        engine::Log::Error(why + "; no level mode runs to go on with");
        return;
    }
    engine::Log::Warning(why + "; the level goes on");
    // The caller may already have moved the view to the house, so the camera is sent back before
    // the loop's next step starts.
    LevelModeLink::BlendTo(mode, "StandardCam");
    mode->ContinueToNextLevel();
}

}  // namespace RoutineSteps
