#pragma once
// The pet content: a carrier stands on the play field, opens, and the pet
// overlay asks whether the pet moves into the house. A pet let go takes its
// carrier with it; an adopted one leaves the carrier for the level's
// pet-to-house route.

#include "engine/core/Ref.h"
#include "gameplay/box/specials/SpecialPartFree.h"
#include "meta/house/PetCarrier.h"

class SpecialPartFreePet : public SpecialPartFree {
  public:
    static constexpr float kCarrierYaw = -35.0f;

    SpecialPartFreePet() = default;
    // A copy keeps the authored template; the run's carrier is its own.
    SpecialPartFreePet(const SpecialPartFreePet& other)
        : SpecialPartFree(other), petCarrierFab(other.petCarrierFab) {}

    // Read by the level once Done.
    bool PetAdopted() const { return adopted_; }
    PetCarrier* PetCarrierInstance() const { return petCarrierInstance_.Get(); }

    // Authored.
    engine::Ref<PetCarrier> petCarrierFab;

  protected:
    engine::Routine ExecuteCo() override;

  private:
    bool adopted_ = false;
    engine::Ref<PetCarrier> petCarrierInstance_;
};
