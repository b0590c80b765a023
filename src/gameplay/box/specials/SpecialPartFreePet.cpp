/*
 * Takes the pet content from carrier to decision: place the carrier, let it open, show the
 * overlay, wait for the answer. adopted_ and petCarrierInstance_ are settled before done is set,
 * because the level reads them after that.
 */
#include "gameplay/box/specials/SpecialPartFreePet.h"

#include "base/ui/UiManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "gameplay/box/LevelModeLink.h"
#include "meta/screens/LevelCompletePetOverlay.h"

engine::Routine SpecialPartFreePet::ExecuteCo() {
    if (SaveGameManager* save = SaveGameManager::Instance())
        save->OnPetBoxSolved();
    adopted_ = false;
    LevelModeLink::BlendTo(LevelModeLink::Current(), "PetCarrierCam");

    const PetCarrier* fab = petCarrierFab.Get();
    // adopted_ is already false here, so the level sees a pet let go and no overlay appears.
    if (fab == nullptr) {
        engine::Log::Error("The pet content \"" + gameObject().name() +
                           "\" has no carrier template; the pet is let go");
        done = true;
        co_return;
    }
    // The carrier goes under this content's parent, not under the content, so it does not hang on
    // this object.
    engine::Object* copy = gameObject().world().Instantiate(
        fab->gameObject(),
        transform().parent() != nullptr ? &transform().parent()->gameObject() : nullptr,
        engine::Vector3{0.0f}, engine::AngleAxis(kCarrierYaw, engine::kVector3Up));
    petCarrierInstance_ = engine::Ref<PetCarrier>(copy->GetComponent<PetCarrier>());
    co_await engine::WaitSeconds{0.4f};

    if (PetCarrier* carrier = petCarrierInstance_.Get()) {
        const engine::RoutineHandle opening = carrier->StartRoutine(carrier->OpenCo());
        // The routine runs on the carrier but is awaited here, so the overlay cannot appear before
        // the opening has ended.
        co_await opening;
    }
    co_await engine::WaitSeconds{0.6f};

    auto* ui = Tavrel::Base::UiManager::Instance();
    if (ui != nullptr)
        ui->ShowOverlay<LevelCompletePetOverlay>();
    engine::WaitWhile deciding{[] {
        const Tavrel::Base::UiManager* manager = Tavrel::Base::UiManager::Instance();
        const LevelCompletePetOverlay* overlay =
            manager != nullptr ? manager->GetOverlay<LevelCompletePetOverlay>() : nullptr;
        // A missing overlay ends the wait instead of blocking the box.
        return overlay != nullptr && overlay->Decision() == LevelCompletePetOverlay::Result::None;
    }};
    co_await deciding;

    // Looked up again, since the pointer from before the wait may be stale.
    ui = Tavrel::Base::UiManager::Instance();
    const LevelCompletePetOverlay* overlay =
        ui != nullptr ? ui->GetOverlay<LevelCompletePetOverlay>() : nullptr;
    // Read before the overlay is hidden. Anything but Adopt, a missing overlay included, counts as
    // letting the pet go.
    adopted_ = overlay != nullptr && overlay->Decision() == LevelCompletePetOverlay::Result::Adopt;
    if (ui != nullptr)
        ui->HideOverlay<LevelCompletePetOverlay>();
    if (PetCarrier* carrier = petCarrierInstance_.Get(); carrier != nullptr && !adopted_)
        gameObject().world().Destroy(&carrier->gameObject());
    done = true;
}
