#include "gameplay/build/WrenchToAutoBuildBtnRoutine.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

engine::Routine WrenchToAutoBuildBtnRoutine::ExecuteCo(engine::Ref<Wrench> wrenchInstance) {
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddWrench(1);
    if (Wrench* wrench = wrenchInstance.Get())
        gameObject().world().Destroy(&wrench->gameObject());
    co_return;
}
