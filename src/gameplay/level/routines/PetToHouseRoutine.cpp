/*
 * Brings a pet into its room: ExecuteCo takes the pet's data from its carrier, and MoveInCo does
 * the rest for any caller that has a pet id. MoveInCo finds the room first, then cuts to it, saves
 * the pet, reveals it and finally gives the player control of the house. A pet without a room goes
 * back to the loop unsaved.
 */
#include "gameplay/level/routines/PetToHouseRoutine.h"

#include <string>
#include <utility>

#include "data/db/ItemDB.h"
#include "data/save/SaveGameManager.h"
#include "data/tuning/CurrentVariables.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/level/LevelMode.h"
#include "gameplay/level/routines/RoutineSteps.h"
#include "meta/house/House.h"
#include "meta/house/PetCarrier.h"
#include "meta/screens/HouseOverlay.h"

namespace {

// The house template the rooms are authored in; the mode's own house when
// there is none.
House* HouseTemplate(const LevelMode& mode) {
    // The mode's own variables come before the current ones. A template can name a pet's room even
    // while the mode has no house, which is why MoveInCo checks for the house separately.
    const Variables* variables = mode.variables != nullptr ? mode.variables.get() : nullptr;
    if (variables == nullptr)
        variables = CurrentVariables();
    const ItemDB* items = variables != nullptr ? variables->itemDB.get() : nullptr;
    if (House* fab = items != nullptr ? items->HouseFab() : nullptr)
        return fab;
    return mode.GetHouse();
}

}  // namespace

engine::Routine PetToHouseRoutine::MoveInCo(engine::Ref<LevelMode> mode, PetId petId,
                                            const char* who) {
    LevelMode* m = mode.Get();
    if (m == nullptr)
        co_return;
    const std::string name(who);
    House* fab = HouseTemplate(*m);
    RoomId roomId;
    if (fab == nullptr || !fab->TryGetRoomIdForPet(petId, roomId)) {
        RoutineSteps::ReturnToLoop(
            m, name + ": no room of the house holds the pet '" + petId.Id() + "'");
        co_return;
    }
    if (m->GetHouse() == nullptr) {
        // The pet has its room: it is owned, and shows the next time the house does.
        if (SaveGameManager* save = SaveGameManager::Instance())
            save->AddPet(petId);
        RoutineSteps::ReturnToLoop(m, name + ": no house to show the pet '" + petId.Id() + "' in");
        co_return;
    }

    m->CutToHouse(false, false, roomId);
    // Saved before the first pause, so the pet stays owned even if the house or the mode goes away
    // before the reveal.
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->AddPet(petId);
    co_await engine::WaitSeconds{kBeforeRevealSeconds};

    m = mode.Get();
    House* house = m != nullptr ? m->GetHouse() : nullptr;
    if (house == nullptr)
        co_return;
    // The raw pointer must not be used across the next pause; the Ref tells afterwards whether the
    // house still exists.
    const engine::Ref<House> houseRef(house);
    house->RevealPet(petId);
    co_await engine::WaitSeconds{kAfterRevealSeconds};

    if (House* h = houseRef.Get()) {
        // Back button and scrolling come last, so the pet has 0.4 seconds to appear before the
        // player is given them.
        if (HouseOverlay* overlay = h->ShowOverlay())
            overlay->ShowBackBtn(true);
        h->AllowScroll(true);
    }
}

engine::Routine PetToHouseRoutine::ExecuteCo(PetToHouseData data) {
    LevelMode* mode = LevelModeLink::Current();
    if (mode == nullptr) {
        engine::Log::Warning("PetToHouseRoutine: the level mode is not running; the pet stays out");
        co_return;
    }
    std::shared_ptr<const PetData> pet;
    if (PetCarrier* carrier = data.carrierInstance.Get()) {
        // The shared pointer keeps the pet's data alive after the carrier is destroyed on the next
        // line.
        pet = carrier->GetPetData();
        gameObject().world().Destroy(&carrier->gameObject());
    }
    // Covers a carrier that is already gone, one without data, and data with an empty id.
    if (pet == nullptr || pet->id.IsEmpty()) {
        RoutineSteps::ReturnToLoop(mode, "PetToHouseRoutine: the carrier brought no pet");
        co_return;
    }
    engine::Routine moveIn = MoveInCo(engine::Ref<LevelMode>(mode), pet->id, "PetToHouseRoutine");
    co_await std::move(moveIn);
}
