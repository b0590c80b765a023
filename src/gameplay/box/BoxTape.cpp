/*
 * Peels a strip of tape off the box and tracks which parts it is stuck to. Awake caches the
 * colliders and Start fills gluedParts, which later decides whether another part's fold switches
 * this tape off. A tap asks CanFold, which queries the contacts anew, and then either reports a
 * failure or marks the tape Folded and starts PeelCo. That routine announces the fold, bends the
 * mesh along its length, frees the parts below, hands the tape to the level and flies it away.
 */
#include "gameplay/box/BoxTape.h"

#include <algorithm>
#include <cmath>

#include "base/util/BoxColliderExtensions.h"
#include "base/util/Layers.h"
#include "base/util/PhysicsHelper.h"
#include "data/items/ItemGroupDefinition.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/deform/BendModifier.h"
#include "engine/deform/MeshModifier.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxContacts.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/box/LevelModeLink.h"
#include "gameplay/box/PartFx.h"
#include "gameplay/fx/GameFx.h"

namespace {

constexpr float kBendDirection = -90.0f;
constexpr float kGizmoEnd = 0.2f;
constexpr float kAngleSeconds = 0.2f;
constexpr float kCollidersOffShare = 0.75f;
constexpr float kFlightDistance = 11.0f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kSemitonesPerTape = -0.2f;
constexpr float kGluedDepth = -0.01f;

// A tape is glued by a tape lying on it: strictly outside, facing the same way.
bool GluesTape(const BoxContacts::Contact& c) {
    return c.part->glue && c.facing > BoxContacts::kFacingSame && c.depth < 0.0f;
}

// Counts only parts that are not glue, where GluesTape takes only glue ones, so a contact never
// lands in both groups.
bool HoldsTape(const BoxContacts::Contact& c) {
    return !c.part->glue && c.facing > BoxContacts::kFacingSame &&
           c.depth < BoxContacts::kHolderDepth;
}

}  // namespace

void BoxTape::Awake() {
    glue = true;
    collider = engine::Ref<engine::BoxCollider>(GetComponentInChildren<engine::BoxCollider>(true));
    touchCollider =
        engine::Ref<engine::MeshCollider>(GetComponentInChildren<engine::MeshCollider>(true));
    overlapHits.fill(nullptr);
    // On before any tape looks for what it lies on.
    if (engine::BoxCollider* box = collider.Get())
        box->SetEnabled(true);
}

void BoxTape::Start() {
    FindGluedParts();
    if (engine::BoxCollider* box = collider.Get())
        box->SetEnabled(true);
}

// Collects the parts below or level with the tape that face the same way. Awake must have set the
// collider by then; without one the list stays empty.
void BoxTape::FindGluedParts() {
    gluedParts.clear();
    const engine::BoxCollider* box = collider.Get();
    if (box == nullptr)
        return;
    const auto world = Tavrel::Base::BoxColliderExtensions::GetWorldBox(*box);
    const int count = Tavrel::Base::PhysicsHelper::OverlapBoxNonAlloc(
        *world, overlapHits, Tavrel::Base::Layers::BoxSide.Mask());
    for (int i = 0; i < count; ++i) {
        const engine::Collider* found = overlapHits[static_cast<std::size_t>(i)];
        if (found == nullptr)
            continue;
        const BoxContacts::Contact c = BoxContacts::Read(*box, *found);
        // Negative depth lies outside the tape. A depth of -0.005 still passes as level with it,
        // while -0.02 is a part on top and is skipped.
        if (c.part == nullptr || c.part == this || c.depth <= kGluedDepth ||
            c.facing <= BoxContacts::kFacingSame)
            continue;
        // A part met through several colliders is still one part.
        const bool listed =
            std::any_of(gluedParts.begin(), gluedParts.end(),
                        [&c](const engine::Ref<BoxPart>& p) { return p.Get() == c.part; });
        if (!listed)
            gluedParts.emplace_back(c.part);
    }
}

bool BoxTape::OnlyGlues(const BoxPart& otherPart) const {
    // The size check comes first because front() on an empty list is undefined.
    return gluedParts.size() == 1 && gluedParts.front().Get() == &otherPart;
}

void BoxTape::OnOtherPartFolded(engine::Ref<BoxPart> other) {
    if (const BoxPart* part = other.Get(); part != nullptr && OnlyGlues(*part))
        SwitchCollidersOff();
}

void BoxTape::OnGettingCovered(BoxSideBase* /*otherSide*/) {
    SwitchCollidersOff();
}

// With both colliders off the tape can neither be tapped nor be found by contact queries, so it
// stops blocking flaps.
void BoxTape::SwitchCollidersOff() {
    if (engine::MeshCollider* touch = touchCollider.Get())
        touch->SetEnabled(false);
    if (engine::BoxCollider* box = collider.Get())
        box->SetEnabled(false);
}

void BoxTape::GetHoldingParts(std::vector<BoxPart*>& holdingSides) {
    holdingSides.clear();
    if (const engine::BoxCollider* box = collider.Get())
        BoxContacts::Collect(*box, overlapHits, this, holdingSides, HoldsTape);
}

int BoxTape::GetNrOfHoldingSides() {
    const engine::BoxCollider* box = collider.Get();
    // Without a collider there are no contacts to count, and CanFold then finds nothing in the
    // way.
    return box != nullptr ? BoxContacts::Count(*box, overlapHits, this, HoldsTape) : 0;
}

void BoxTape::GetGlueParts(std::vector<BoxPart*>& glueSides) {
    glueSides.clear();
    if (const engine::BoxCollider* box = collider.Get())
        BoxContacts::Collect(*box, overlapHits, this, glueSides, GluesTape);
}

int BoxTape::GetNrOfGlueParts() {
    const engine::BoxCollider* box = collider.Get();
    return box != nullptr ? BoxContacts::Count(*box, overlapHits, this, GluesTape) : 0;
}

bool BoxTape::CanFold() {
    // Both checks query again on each call, so the answer follows the box as parts move away.
    return !HasHoldingSides() && !HasGlueParts();
}

void BoxTape::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    // The selectable is made before it is switched; a tape that is only turned off gets none from
    // here.
    if (interactable)
        CreateSelectable(true);
    SetSelectableEnabled(interactable);
    if (engine::MeshCollider* touch = touchCollider.Get())
        touch->SetEnabled(interactable);
}

void BoxTape::SetMaterials(ItemGroupDefinition& group) {
    auto* renderer = GetComponentInChildren<engine::MeshRenderer>(true);
    if (renderer == nullptr)
        return;
    const std::shared_ptr<engine::Material> current = renderer->sharedMaterial();
    // Only the plain tape is redressed; one whose material has another name keeps it, as does
    // every tape when the group has no tape material.
    if (current != nullptr && current->name == "box_tape_basic" && group.GetTapeMaterial())
        renderer->SetSharedMaterial(group.GetTapeMaterial());
}

bool BoxTape::OnTap(const engine::Vector3& tapPosition, engine::Collider* /*tapCollider*/) {
    if (!CanFold()) {
        const engine::BoxCollider* box = collider.Get();
        DoBoxFail(tapPosition,
                  box != nullptr ? -box->transform().forward() : -transform().forward());
        PlayWrongFeedback(wrongFeedback.Get());
        return false;
    }
    // The touch collider goes off before the routine starts, so that a second tap cannot start a
    // second peel.
    state = State::Folded;
    SetSelectableEnabled(false);
    if (engine::MeshCollider* touch = touchCollider.Get())
        touch->SetEnabled(false);
    StartRoutine(PeelCo());
    return true;
}

engine::Routine BoxTape::PeelCo() {
    if (Box* box = GetComponentInParent<Box>(true))
        transform().SetParent(&box->transform(), true);
    GameFx::PlayHaptic(HapticPreset::LightImpact);
    if (onFoldStarted)
        onFoldStarted->SetValue(engine::Ref<BoxPart>(this));
    GameFx::PlaySound("TapeStart");
    LevelModeLink::CutTo(LevelModeLink::Current(), "RipCam");

    const PartFx::PeelBend bending = PartFx::AddPeelBend(gameObject(), kBendDirection);
    const engine::Ref<engine::MeshModifierHost> hostRef = bending.host;
    const engine::Ref<engine::BendModifier> bendRef = bending.bend;

    // The child meshes are added at the end of the frame; the host is fetched through a Ref
    // because it may be gone after the wait.
    co_await engine::EndOfFrame{};
    if (engine::MeshModifierHost* h = hostRef.Get())
        h->AddChildMeshes();

    const engine::BoxCollider* box = collider.Get();
    // Full length of the strip along the box's own y. At 1.875 units per second a strip of 3.75
    // units peels in 2 seconds.
    const float h =
        box != nullptr
            ? 2.0f * Tavrel::Base::BoxColliderExtensions::GetWorldBox(*box)->halfExtents.y
            : 0.0f;
    const float d = h / kPeelSpeed;
    // Held by shared pointers because the tween's callback goes on counting after this routine has
    // returned.
    auto frames = std::make_shared<int>(0);
    auto tapes = std::make_shared<int>(0);
    const engine::Ref<BoxTape> self(this);
    const engine::Ref<engine::Entity> target(this);

    engine::Tween gizmo = engine::TweenValue<engine::Vector3>(
        {0.0f, -h, 0.0f}, {0.0f, kGizmoEnd, 0.0f}, d,
        [bendRef, frames, tapes](const engine::Vector3& v) {
            if (engine::BendModifier* b = bendRef.Get())
                b->gizmoPos = v;
            const int before = (*frames)++;
            // Every fourth update makes a sound, on calls 4, 8, 12 and so on, until the bend
            // passes the origin. Only sounds that really start count towards the pitch: the third
            // is lowered by 0.6 semitones.
            if (v.y < 0.0f && before % 4 == 3) {
                const engine::AudioObject sound = PartFx::PlaySound("Tape");
                if (sound) {
                    ++*tapes;
                    PartFx::SetPitchSemitones(sound,
                                              kSemitonesPerTape * static_cast<float>(*tapes));
                }
            }
        },
        target);
    gizmo.SetEase(engine::Ease::Linear).OnComplete([] {
        GameFx::PlayHaptic(HapticPreset::HeavyImpact);
    });
    // Runs beside the gizmo tween but reaches the full angle after 0.2 seconds, whatever the
    // strip's length.
    engine::Tween angle = engine::TweenValue<float>(
        0.0f, RipAngle, kAngleSeconds,
        [bendRef](const float& a) {
            if (engine::BendModifier* b = bendRef.Get())
                b->angle = a;
        },
        target);
    angle.SetEase(engine::Ease::Linear);

    const engine::Vector3 away = transform().forward() * -kFlightDistance;
    engine::Sequence peel = engine::Sequence::Create();
    peel.Append(gizmo).Join(angle);
    // Timed from the start of the sequence: with a bend of 2 seconds it fires at 1.5.
    peel.InsertCallback(kCollidersOffShare * d, [self] {
        // Flaps under the tape are free while its end still peels.
        if (BoxTape* tape = self.Get()) {
            if (engine::BoxCollider* c = tape->collider.Get())
                c->SetEnabled(false);
        }
    });
    peel.AppendCallback([self] {
        if (BoxTape* tape = self.Get())
            LevelModeLink::SetAsRemovedPart(*tape);
    });
    peel.Append(
        engine::TweenMove(transform(), away, kFlightSeconds).SetEase(engine::Ease::OutSine));
    peel.SetTarget(target);
    peel.OnComplete([self] {
        if (BoxTape* tape = self.Get())
            tape->gameObject().SetActive(false);
    });
}
