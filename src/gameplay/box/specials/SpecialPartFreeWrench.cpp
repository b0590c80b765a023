/*
 * Plays the wrench reward in one routine: coins count up in the level-complete overlay, the wrench
 * turns and grows, and after the overlay closes it flies to the auto-build button. Without a
 * wrench the overlay and coins still come, but the show and the flight are left out.
 */
#include "gameplay/box/specials/SpecialPartFreeWrench.h"

#include "base/ui/UiManager.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/build/WrenchToAutoBuildBtnRoutine.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/TavrelRoutineRunner.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "meta/screens/LevelCompleteOverlay.h"

engine::Routine SpecialPartFreeWrench::ExecuteCo() {
    auto* ui = Tavrel::Base::UiManager::Instance();
    const Variables* variables = CurrentVariables();
    Wrench* tool = wrench.Get();
    // Taken before the scale and parent change below; the coins start from the wrench, or from
    // this content if there is none.
    const engine::Vector3 from =
        tool != nullptr ? tool->transform().position() : transform().position();
    if (ui != nullptr) {
        if (LevelCompleteOverlay* overlay = ui->ShowOverlay<LevelCompleteOverlay>()) {
            const int coins = variables != nullptr && variables->economy != nullptr
                                  ? variables->economy->CoinsForBoxOpened(0)
                                  : 0;
            overlay->CountLevelCoins(from, coins);
        }
    }
    transform().SetLocalScale(engine::Vector3{1.0f});
    LevelModeLink::BlendTo(LevelModeLink::Current(), "StandardCam");
    if (tool == nullptr) {
        engine::Log::Error("The wrench content \"" + gameObject().name() +
                           "\" holds no wrench; nothing flies to the auto-build button");
    } else if (Level* level = GetComponentInParent<Level>(true)) {
        // Under the level, the wrench no longer hangs on this content's object.
        tool->transform().SetParent(&level->transform(), true);
    }

    if (tool != nullptr) {
        engine::Transform& t = tool->transform();
        engine::Sequence show = engine::Sequence::Create();
        show.Append(engine::TweenRotate(t, {30.0f, 0.0f, 0.0f}, 0.3f));
        // Join runs the scaling alongside the rotation, so the show takes 0.3 s, not 0.6.
        show.Join(engine::TweenScale(t, 2.5f, 0.3f).SetEase(engine::Ease::OutSine));
        co_await show.AwaitCompletion();
    }

    engine::WaitWhile claiming{[] {
        const Tavrel::Base::UiManager* manager = Tavrel::Base::UiManager::Instance();
        return manager != nullptr && manager->IsOverlayActive<LevelCompleteOverlay>();
    }};
    co_await claiming;

    if (TavrelRoutineRunner* runner = TavrelRoutineRunner::Instance();
        runner != nullptr && wrench) {
        engine::Ref<WrenchToAutoBuildBtnRoutine> flight(
            runner->StartRoutine<WrenchToAutoBuildBtnRoutine>(engine::Ref<Wrench>(wrench)));
        // The flight runs on the shared runner, so this wait is what keeps done from being set
        // before it lands. Without a runner the content finishes right away.
        co_await RoutineSteps::WhileRunning(flight);
    }
    done = true;
}
