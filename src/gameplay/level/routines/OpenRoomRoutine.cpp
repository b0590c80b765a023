#include "gameplay/level/routines/OpenRoomRoutine.h"

#include <utility>

#include "base/ui/UiManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "gameplay/level/routines/TransitionToHouseRoutine.h"
#include "meta/house/House.h"
#include "meta/screens/IngamePanel.h"
#include "meta/screens/KeyOverlay.h"

engine::Routine OpenRoomRoutine::ExecuteCo(OpenRoomData data) {
    LevelMode* mode = LevelModeLink::Registered();
    if (mode == nullptr) {
        engine::Log::Error("OpenRoomRoutine: no level mode; the room '" + data.roomId.Id() +
                           "' stays locked");
        co_return;
    }
    const engine::Ref<LevelMode> modeRef(mode);

    // 1. The key first: nothing moves until the player has closed it.
    if (IngamePanel* panel = RoutineSteps::Panel(mode))
        panel->HideProgress();
    auto* ui = Tavrel::Base::UiManager::Instance();
    const engine::Ref<KeyOverlay> key(ui != nullptr ? ui->ShowOverlay<KeyOverlay>() : nullptr);
    if (!key)
        engine::Log::Warning("OpenRoomRoutine: no key overlay to show; the room opens at once");
    engine::WaitWhile keyShown{[key] {
        const KeyOverlay* k = key.Get();
        return k != nullptr && k->gameObject().activeSelf();
    }};
    co_await keyShown;

    // 2. Over to the house, centred on the room.
    mode = modeRef.Get();
    if (mode == nullptr)
        co_return;
    const engine::Ref<TransitionToHouseRoutine> fade(
        mode->TransitionToHouse(false, false, data.roomId));
    engine::WaitWhile fading = RoutineSteps::WhileRunning(fade);
    co_await fading;

    mode = modeRef.Get();
    House* house = mode != nullptr ? mode->GetHouse() : nullptr;
    if (house == nullptr || !house->gameObject().activeInHierarchy()) {
        // Recorded as open all the same, so that the loop does not come back
        // here at once.
        if (SaveGameManager* save = SaveGameManager::Instance())
            save->AddRoom(data.roomId);
        RoutineSteps::ReturnToLoop(mode, "OpenRoomRoutine: the house did not open for the room '" +
                                             data.roomId.Id() + "'");
        co_return;
    }

    // 3. and 4. The chain breaks.
    const engine::Ref<House> houseRef(house);
    house->AllowScroll(false);
    co_await engine::WaitSeconds{kBeforeOpenSeconds};
    if (House* h = houseRef.Get()) {
        engine::Routine open = h->OpenRoomCo(data.roomId);
        co_await std::move(open);
    }

    // 5. and 6. Back to the play field, which goes on with the loop.
    co_await engine::WaitSeconds{kAfterOpenSeconds};
    if (LevelMode* m = modeRef.Get())
        m->StartRoutine(m->ReturnFromHouseCo());
}
