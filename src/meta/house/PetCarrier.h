#pragma once
// The carrier that a pet box brings, and the pet sleeping inside it. This
// form holds the pet and hands its definition over to the pet routine; its
// opening ends at once, the tap on the carrier and the pet waking up come
// with the carrier.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "meta/house/PetData.h"

class PetCarrierPet : public engine::Component {
  public:
    PetCarrierPet() = default;
    PetCarrierPet(const PetCarrierPet&) = default;

    const std::shared_ptr<const PetData>& Data() const { return data; }

    std::shared_ptr<const PetData> data;
};

class PetCarrier : public engine::Component {
  public:
    PetCarrier() = default;
    PetCarrier(const PetCarrier&) = default;

    // The definition of the pet inside; null when the carrier is empty.
    std::shared_ptr<const PetData> GetPetData() const {
        const PetCarrierPet* inside = pet.Get();
        return inside != nullptr ? inside->data : nullptr;
    }

    // The carrier opens and the pet wakes; the pet content waits for its end.
    engine::Routine OpenCo() { co_return; }

    engine::Ref<PetCarrierPet> pet;
};
