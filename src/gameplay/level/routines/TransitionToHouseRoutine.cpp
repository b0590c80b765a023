/*
 * Leads the view from the play field to the house in three stages around RoutineSteps::FadeOverCo:
 * the house is prepared, the view is swapped under cover, and the house interface is set up once
 * the screen is clear. A missing house ends the run before any of these stages.
 */
#include "gameplay/level/routines/TransitionToHouseRoutine.h"

#include <functional>
#include <utility>

#include "engine/log/Log.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "meta/house/House.h"
#include "meta/house/ToHouseTransition.h"
#include "meta/screens/HouseOverlay.h"
#include "meta/screens/IngamePanel.h"

void TransitionToHouseRoutine::PreTransition(const TransitionToHouseData& data) {
    if (House* house = data.house.Get()) {
        // Scrolling stays off through the fade, so the player cannot move the view away from the
        // room centred here. An empty room id leaves the house where it is.
        house->AllowScroll(false);
        if (!data.focusOnRoom.IsEmpty())
            house->CenterOnRoom(data.focusOnRoom);
    }
    if (IngamePanel* panel = RoutineSteps::Panel(LevelModeLink::Current())) {
        panel->HideProgress();
        panel->HideAllSubPanels();
    }
}

void TransitionToHouseRoutine::TweenToHouse(const TransitionToHouseData& data) {
    // The camera changes under cover, unlike on the way back, where it starts before the fade.
    LevelModeLink::BlendTo(LevelModeLink::Current(), "HouseCam");
    RoutineSteps::SetPlayFieldOn(data.level.Get(), false);
    if (House* house = data.house.Get()) {
        house->SetOn();
        // Up again once the screen is clear.
        house->HideOverlay();
    }
}

void TransitionToHouseRoutine::PostTransition(const TransitionToHouseData& data) {
    House* house = data.house.Get();
    if (house == nullptr)
        return;
    HouseOverlay* overlay = house->ShowOverlay();
    // Without the house interface, the run ends with no back button shown and scrolling still off,
    // even if allowHouseScroll is true. Whoever asked for this must give both to the player later,
    // as ItemToHouseRoutine does when its item is gone.
    if (!data.showHouseUi) {
        if (overlay != nullptr)
            overlay->SetAllRoomUIsActive(false);
        return;
    }
    if (overlay != nullptr)
        overlay->ShowBackBtn(true);
    house->ShowWallAndFloorShop();
    if (data.allowHouseScroll)
        house->AllowScroll(true);
}

engine::Routine TransitionToHouseRoutine::ExecuteCo(TransitionToHouseData data) {
    if (data.house.Get() == nullptr) {
        // Nothing has changed yet: the screen that asked stays as it was.
        engine::Log::Error(
            "TransitionToHouseRoutine: no house to go to; the view stays on the play field");
        co_return;
    }
    PreTransition(data);
    // Named first: GCC 12 destroys captured temporaries of a co_await twice.
    std::function<void()> underCover = [data] { TweenToHouse(data); };
    engine::Routine fade =
        RoutineSteps::FadeOverCo(data.transition, std::move(underCover), kCoveredSeconds);
    co_await std::move(fade);
    PostTransition(data);
}
