/*
 * Moves a pet in by awaiting PetToHouseRoutine::MoveInCo with the running level mode, so both ways
 * of getting a pet share the same steps. Without a mode, the pet is not recorded as owned here.
 */
#include "gameplay/level/routines/OfferPetToHouseRoutine.h"

#include <utility>

#include "engine/log/Log.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/routines/PetToHouseRoutine.h"

engine::Routine OfferPetToHouseRoutine::ExecuteCo(PetId petId) {
    LevelMode* mode = LevelModeLink::Current();
    if (mode == nullptr) {
        engine::Log::Warning("OfferPetToHouseRoutine: the level mode is not running; the pet '" +
                             petId.Id() + "' stays out");
        co_return;
    }
    engine::Routine moveIn =
        PetToHouseRoutine::MoveInCo(engine::Ref<LevelMode>(mode), petId, "OfferPetToHouseRoutine");
    co_await std::move(moveIn);
}
