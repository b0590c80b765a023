/*
 * Shows the publisher's loading display in Awake, asks for the game in Start, and begins the scene
 * load once the gate calls back.
 */
#include "gameplay/startup/LoadScene.h"

#include "engine/core/World.h"
#include "publisher/GameCtrl.h"
#include "publisher/MyGameTj.h"

void LoadScene::Awake() {
    Kz::MyGameTj::LoadingShow();
}

void LoadScene::Start() {
    // The callback may come after this component is gone, so it holds a Ref and checks it.
    const engine::Ref<LoadScene> self(this);
    Kz::GameCtrl::inst()->LoadGame([self] {
        if (LoadScene* scene = self.Get())
            scene->EnterGame();
    });
}

void LoadScene::EnterGame() {
    StartRoutine(LoadSceneAsync());
}

engine::Routine LoadScene::LoadSceneAsync() {
    const auto load = gameObject().world().LoadSceneAsync("Main");
    if (!load)
        co_return;
    while (!load->isDone()) {
        if (engine::Image* bar = barFill.Get())
            bar->SetFillAmount(load->progress());
        co_await engine::NextFrame{};
    }
}
