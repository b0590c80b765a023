#pragma once
// A pet bought in the pet offer moves in, as an adopted pet does but without
// a carrier: the view cuts to its room, it is recorded as owned and appears,
// and the player leaves the house with its back button. A pet that no room
// holds sends the player back to the level loop with a warning.

#include "data/ids/GameIds.h"
#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"

class OfferPetToHouseRoutine : public TavrelRoutine<PetId> {
  public:
    OfferPetToHouseRoutine() = default;
    OfferPetToHouseRoutine(const OfferPetToHouseRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(PetId petId) override;
};
