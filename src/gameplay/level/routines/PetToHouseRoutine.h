#pragma once
// An adopted pet moves in: its carrier goes, the view cuts to the pet's room,
// the pet is recorded as owned and appears in the room, and the player leaves
// the house with its back button.
//
// A pet that no room of the house holds (or a carrier without a pet) does not
// leave the player stranded: a warning, and the level loop goes on.

#include <utility>

#include "data/ids/GameIds.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class LevelMode;
class PetCarrier;

struct PetToHouseData {
    PetToHouseData() = default;
    explicit PetToHouseData(engine::Ref<PetCarrier> carrierInstanceIn)
        : carrierInstance(std::move(carrierInstanceIn)) {}

    // The carrier that brought the pet.
    engine::Ref<PetCarrier> carrierInstance;
};

class PetToHouseRoutine : public TavrelRoutine<PetToHouseData> {
  public:
    // Pauses in the house, in seconds of game time: before the pet appears,
    // and before the player gets the house.
    static constexpr float kBeforeRevealSeconds = 0.2f;
    static constexpr float kAfterRevealSeconds = 0.4f;

    PetToHouseRoutine() = default;
    PetToHouseRoutine(const PetToHouseRoutine&) = default;

    // From the cut to the pet's room on: what the pet offer runs too. `who`
    // names the routine in the logs.
    static engine::Routine MoveInCo(engine::Ref<LevelMode> mode, PetId petId, const char* who);

  protected:
    engine::Routine ExecuteCo(PetToHouseData data) override;
};
