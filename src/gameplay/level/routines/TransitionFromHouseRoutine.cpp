/*
 * Leads the view from the house back to the play field in three stages around
 * RoutineSteps::FadeOverCo. The camera starts back before the cover, and the objects are swapped
 * while the screen is black. Missing objects are skipped one by one, so the play field returns
 * even without a house or a fade.
 */
#include "gameplay/level/routines/TransitionFromHouseRoutine.h"

#include <functional>
#include <utility>
#include "data/save/SaveGameManager.h"

#include "engine/log/Log.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "gameplay/supply/BoxQueue.h"
#include "meta/house/House.h"
#include "meta/house/ToHouseTransition.h"

void TransitionFromHouseRoutine::PreTransition(const TransitionFromHouseData& data) {
    if (House* house = data.house.Get())
        house->HideOverlay();
    LevelModeLink::BlendTo(LevelModeLink::Current(), "StandardCam");
}

void TransitionFromHouseRoutine::TweenToHouse(const TransitionFromHouseData& data) {
    Level* level = data.level.Get();
    RoutineSteps::SetPlayFieldOn(level, true);
    if (House* house = data.house.Get())
        house->SetOff();
    const SaveGameManager* save = SaveGameManager::Instance();
    BoxQueue* queue = level != nullptr ? level->GetBoxQueue() : nullptr;
    // Comes after the play field is switched on, so the queue is laid out while active. With
    // Tokens() at or above TokensMax, or without a save, its positions stay as they are.
    if (queue != nullptr && save != nullptr && save->Tokens() < SaveGameManager::TokensMax)
        queue->SetQueuePositions();
}

void TransitionFromHouseRoutine::PostTransition(const TransitionFromHouseData& /*data*/) {}

engine::Routine TransitionFromHouseRoutine::ExecuteCo(TransitionFromHouseData data) {
    if (data.house.Get() == nullptr)
        engine::Log::Warning(
            "TransitionFromHouseRoutine: no house to leave; the play field comes back");
    PreTransition(data);
    // Named first: GCC 12 destroys captured temporaries of a co_await twice.
    std::function<void()> underCover = [data] { TweenToHouse(data); };
    // The callback holds its own copy of the data, so its Refs stay valid to query whenever the
    // cover is complete.
    engine::Routine fade =
        RoutineSteps::FadeOverCo(data.transition, std::move(underCover), kCoveredSeconds);
    co_await std::move(fade);
    PostTransition(data);
}
