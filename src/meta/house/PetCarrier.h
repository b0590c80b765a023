#pragma once
// The carrier that a pet box brings, and the pet sleeping inside it. The
// player taps the carrier: it opens and the pet wakes up; the pet routine
// then takes the pet's definition into the save.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerTap.h"
#include "engine/input/ScreenQuery.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "meta/house/PetData.h"

class PetCarrierPet : public engine::Component {
  public:
    static constexpr const char* kSpeedParameter = "Speed";

    PetCarrierPet() = default;
    PetCarrierPet(const PetCarrierPet&) = default;

    const std::shared_ptr<const PetData>& Data() const { return data; }
    // The pet's idle animation starts moving.
    void OnPetCarrierOpen();

    std::shared_ptr<const PetData> data;
};

class PetCarrier : public engine::Component {
  public:
    static constexpr const char* kOpenTrigger = "Open";
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kWakeSeconds = 0.6f;

    PetCarrier() = default;
    PetCarrier(const PetCarrier&) = default;

    // Hint, tap, open, the pet awake: ends 0.4 s + 0.6 s after the tap that
    // hit the carrier.
    engine::Routine OpenCo();
    // A tap that hits the carrier opens it; others leave it as it is.
    void OnTap(engine::Vector2 screen);
    // The definition of the pet inside; null when the carrier is empty.
    std::shared_ptr<const PetData> GetPetData() const {
        const PetCarrierPet* inside = pet.Get();
        return inside != nullptr ? inside->data : nullptr;
    }
    bool IsOpened() const { return opened; }

    engine::Ref<engine::Transform> tapTutorialPosition;
    engine::Ref<PetCarrierPet> pet;
    engine::Ref<engine::Animator> animator;
    engine::ScreenQuery screenQuery;
    bool opened = false;

  protected:
    void Awake() override;

  private:
    // The hint's anchor: the authored point, else the carrier itself.
    engine::Ref<engine::Transform> HintAnchor();
    engine::Ref<engine::FingerTap> fingerTap_;
};
