/*
 * Runs the start-up in a fixed order: OnAwake finds the mode controller and creates the ads
 * object, then Start fills the sound registry and the databases before it enters the level mode.
 */
#include "gameplay/startup/Main.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "gameplay/level/LevelMode.h"
#include "publisher/MyGameTj.h"

void Main::OnAwake() {
    engine::Time::SetTargetFrameRate(60);
    gameController = engine::Ref<Tavrel::Base::GameModeController>(
        GetComponent<Tavrel::Base::GameModeController>());
    tavrelAds = std::make_shared<Tavrel::Base::TavrelAdsDummy>();
}

void Main::Start() {
    if (sfxs)
        sfxs->AddToSoundRegistry();
    // variables with its members, and config further down, are dereferenced unchecked, so they
    // must be set before Start.
    variables->boxDB->Init();
    variables->itemDB->Init();
    variables->puzzleGenerator->TestValidity();
    if (Tavrel::Base::GameModeController* controller = gameController.Get()) {
        controller->GoTo<LevelMode>();
    } else {
        engine::Log::Error("Main has no game mode controller on its object");
    }
    if (config->levelsPerIs < 1) {
        tavrelAds->UseLevelBasedISInterval(config->levelsPerIs, 1);
    } else {
        tavrelAds->UseTimeBasedISInterval(config->isInterval, config->rvCooldown());
    }
    Kz::MyGameTj::HomeShow();
}

void Main::NoFunction() {
    engine::Log::Info("Vibrate");
}
