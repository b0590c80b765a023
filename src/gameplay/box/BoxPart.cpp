/*
 * Holds behaviour that box parts share: dressing in a group's materials, turning a finger release
 * into a tap, and passing on wrong moves. CreateSelectable subscribes the part to finger events,
 * and OnDeselect then looks for a tap, casts a ray to find where it landed and leaves the outcome
 * to OnTap. The move flag and the level's tap record follow once OnTap has returned.
 */
#include "gameplay/box/BoxPart.h"

#include <vector>

#include "base/util/Layers.h"
#include "data/config/TavrelConfig.h"
#include "data/items/ItemGroupDefinition.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/box/TapTutorialPositionHint.h"
#include "gameplay/startup/CurrentConfig.h"
#include "gameplay/startup/Main.h"

namespace {
// How far the tap ray reaches for touch colliders.
constexpr float kTapRayLength = 40.0f;
}  // namespace

void BoxPart::SetMaterials(engine::MeshRenderer& meshRenderer, ItemGroupDefinition& group) {
    // The list is copied, changed and written back whole. Empty slots stay in place, so the other
    // materials keep their positions.
    std::vector<std::shared_ptr<engine::Material>> materials = meshRenderer.sharedMaterials();
    for (auto& entry : materials) {
        if (entry != nullptr)
            entry = group.GetGroupMaterial(*entry);
    }
    meshRenderer.SetSharedMaterials(std::move(materials));
}

// The flag is not read here: each call tells the hints on direct children that the part is active.
void BoxPart::SetInteractable(bool /*interactable*/) {
    for (engine::Transform* child : transform().children()) {
        for (TapTutorialPositionHint* hint :
             child->gameObject().GetComponents<TapTutorialPositionHint>()) {
            hint->OnPartActivated();
        }
    }
}

bool BoxPart::OnlyGlues(const BoxPart& /*side*/) const {
    return false;
}

void BoxPart::CreateSelectable(bool enabled) {
    // A second call returns at once, so the listeners are not added twice. Its `enabled` is then
    // ignored; SetSelectableEnabled changes the state later.
    if (selectable)
        return;
    auto* added = gameObject().AddComponent<engine::FingerSelectable>();
    added->onSelected.AddListener(this, &BoxPart::OnFingerDown);
    added->onDeselected.AddListener(this, &BoxPart::OnDeselect);
    added->SetEnabled(enabled);
    selectable = engine::Ref<engine::FingerSelectable>(added);
}

void BoxPart::SetSelectableEnabled(bool enabled) {
    if (engine::FingerSelectable* s = selectable.Get())
        s->SetEnabled(enabled);
}

void BoxPart::OnDeselect() {
    const engine::Finger* tap = nullptr;
    for (const engine::Finger& finger : engine::Input::Fingers()) {
        if (finger.tap) {
            tap = &finger;
            break;
        }
    }
    // Released after a drag or a hold: not a tap, not a move.
    if (tap == nullptr)
        return;

    // If the ray meets no touch collider, OnTap still runs, with a zero position and a null
    // collider, so its implementations have to expect both.
    engine::Vector3 tapPosition{0.0f, 0.0f, 0.0f};
    engine::Collider* tapCollider = nullptr;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(tap->GetRay(engine::Camera::main()), hit, kTapRayLength,
                                 Tavrel::Base::Layers::BoxPartTouch.Mask())) {
        tapPosition = hit.point;
        tapCollider = hit.collider.Get();
    }
    const bool success = OnTap(tapPosition, tapCollider);
    // Every tap on a part is a move, whatever it did.
    if (onMove)
        onMove->SetValue(true);
    LevelModeLink::RegisterTap(LevelModeLink::Current(), success);
}

void BoxPart::DoBoxFail(const engine::Vector3& tapPosition, const engine::Vector3& normal) {
    // The box is looked up at each call, and a part with no box above it does nothing.
    if (Box* box = GetComponentInParent<Box>(true))
        box->Fail(tapPosition, normal);
}

void BoxPart::PlayWrongFeedback(engine::FeedbackSequence* wrongFeedback) {
    if (wrongFeedback == nullptr)
        return;
    if (CurrentConfig().wrongBlink)
        wrongFeedback->PlayFeedbacks();
}
