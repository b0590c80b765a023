/*
 * Tears a strip made of several pieces off the box in one continuous bend. Awake collects the
 * pieces under this one and removes their selectables, leaving the tap to the root. OnTap checks
 * the contacts of the whole strip, then either starts TearCo or tilts the box and blinks. TearCo
 * announces the fold, turns the camera and plays one sequence: lift, pause, tear, removal from the
 * level, flight, switch-off. The sequence's callbacks reach the strip through Refs, so they do
 * nothing once it is gone.
 */
#include "gameplay/box/BoxRip.h"

#include <algorithm>

#include "base/util/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/deform/BendModifier.h"
#include "engine/deform/MeshModifier.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/input/FingerSelectable.h"
#include "engine/math/Quaternion.h"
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

constexpr float kLiftSeconds = 0.1f;
constexpr float kPauseSeconds = 0.01f;
constexpr float kZoomInSeconds = 0.1f;
constexpr float kLiftStart = 0.22f;
constexpr float kLiftEnd = 0.24f;
constexpr float kGizmoEnd = 0.2f;
constexpr float kFlightDistance = 11.0f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kSemitonesPerRip = 0.5f;
constexpr float kLookTurn = 25.0f;
// A cosine: 0.98 is about 11.5 degrees from straight up.
constexpr float kOnTopFacing = 0.98f;

}  // namespace

void BoxRip::Awake() {
    glue = true;
    collider = engine::Ref<engine::BoxCollider>(GetComponentInChildren<engine::BoxCollider>(true));
    overlapHits.fill(nullptr);
    // A selectable the strip's root destroys is not this piece's to keep.
    auto* own = GetComponent<engine::FingerSelectable>();
    selectable = engine::Ref<engine::FingerSelectable>(
        own != nullptr && !own->gameObject().IsDestroying() && !own->IsDestroying() ? own
                                                                                    : nullptr);
    if (engine::FingerSelectable* s = selectable.Get()) {
        s->onSelected.AddListener(this, &BoxPart::OnFingerDown);
        s->onDeselected.AddListener(this, &BoxPart::OnDeselect);
        // Taps stay off until SetInteractable turns the selectable on.
        s->SetEnabled(false);
    }
    ripChildren.clear();
    // Every piece runs this too; one with no further BoxRip below it lists just itself. This piece
    // stays in the list, so its own collider is tested for holders and it counts towards the
    // length of the tear.
    for (BoxRip* rip : gameObject().GetComponentsInChildren<BoxRip>()) {
        ripChildren.emplace_back(rip);
        if (rip == this)
            continue;
        if (auto* other = rip->GetComponent<engine::FingerSelectable>())
            gameObject().world().Destroy(other);
    }
    const engine::Transform& frame = transform();
    // Positions are compared in this strip's own frame, so the order does not depend on how the
    // box is turned. The stable sort keeps pieces at equal heights in the order they were found.
    std::stable_sort(ripChildren.begin(), ripChildren.end(),
                     [&frame](const engine::Ref<BoxRip>& a, const engine::Ref<BoxRip>& b) {
                         return frame.InverseTransformPoint(a->transform().position()).y <
                                frame.InverseTransformPoint(b->transform().position()).y;
                     });
}

void BoxRip::GetHoldingParts(std::vector<BoxPart*>& holdingSides) {
    holdingSides.clear();
    for (const engine::Ref<BoxRip>& piece : ripChildren) {
        const BoxRip* p = piece.Get();
        const engine::BoxCollider* box = p != nullptr ? p->collider.Get() : nullptr;
        if (box == nullptr)
            continue;
        // The pieces share this strip's hit buffer and add to one list, so a holder on a single
        // piece blocks the whole strip.
        BoxContacts::Collect(
            *box, overlapHits, this, holdingSides, [](const BoxContacts::Contact& c) {
                // A part that works in all directions, such as a rope, holds the strip whatever
                // its facing or depth. Other parts must face the same way and lie close enough.
                // Glue parts are not left out here, unlike for a strap.
                return c.part->allDirections ||
                       (c.facing > BoxContacts::kFacingSame && c.depth < BoxContacts::kHolderDepth);
            });
    }
}

int BoxRip::GetNrOfHoldingSides() {
    std::vector<BoxPart*> holders;
    GetHoldingParts(holders);
    return static_cast<int>(holders.size());
}

bool BoxRip::CanFold() {
    return !HasHoldingSides();
}

void BoxRip::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    SetSelectableEnabled(interactable);
}

void BoxRip::SetMaterials(ItemGroupDefinition& group) {
    for (engine::MeshRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>())
        BoxPart::SetMaterials(*renderer, group);
}

bool BoxRip::OnTap(const engine::Vector3& tapPosition, engine::Collider* /*tapCollider*/) {
    if (CanFold()) {
        // OnTap does not test `state` itself, so switching the selectable off is what keeps taps
        // away during the tear. The colliders go off before TearCo announces the fold, so a
        // contact query made by a listener no longer meets the strip.
        state = State::Folded;
        SetSelectableEnabled(false);
        for (const engine::Ref<BoxRip>& piece : ripChildren) {
            if (BoxRip* p = piece.Get()) {
                if (engine::BoxCollider* box = p->collider.Get())
                    box->SetEnabled(false);
            }
        }
        StartRoutine(TearCo());
        return true;
    }
    const engine::BoxCollider* box = collider.Get();
    DoBoxFail(tapPosition, box != nullptr ? -box->transform().forward() : -transform().forward());
    for (const engine::Ref<BoxRip>& piece : ripChildren) {
        if (BoxRip* p = piece.Get())
            p->PlayWrongFeedback(p->wrongFeedback.Get());
    }
    PlayWrongFeedback(wrongFeedback.Get());
    return false;
}

engine::Routine BoxRip::TearCo() {
    if (onFoldStarted)
        onFoldStarted->SetValue(engine::Ref<BoxPart>(this));
    // Hangs the strip directly under the box with its world pose kept, so it no longer follows the
    // part it was attached to.
    if (Box* box = GetComponentInParent<Box>(true))
        transform().SetParent(&box->transform(), true);
    GameFx::PlaySound("RipStart");

    // On the top the strip is seen along its length, on a side face on. A
    // strip's up axis runs along its length and its forward into the box.
    const engine::Transform& t = transform();
    // On the top, forward is almost vertical and so nearly parallel to the up vector given to
    // LookRotation, which would leave the turn about it poorly defined. The strip's up axis lies
    // flat there and gives a usable direction.
    const engine::Vector3 look =
        engine::Dot(-t.forward(), engine::kVector3Up) > kOnTopFacing ? t.up() : t.forward();
    if (ripTarget) {
        // The 25 degree turn is multiplied on the left, so it goes about the world's vertical
        // after the look rotation.
        const engine::Quaternion rotation = engine::AngleAxis(kLookTurn, engine::kVector3Up) *
                                            engine::LookRotation(look, engine::kVector3Up);
        ripTarget->SetValue(Tavrel::Base::PositionAndRotation(engine::kVector3Zero, rotation));
    }
    LevelModeLink::CutTo(LevelModeLink::Current(), "RipCam");

    const PartFx::PeelBend bending = PartFx::AddPeelBend(gameObject(), bendDirection);
    const engine::Ref<engine::MeshModifierHost> hostRef = bending.host;
    const engine::Ref<engine::BendModifier> bendRef = bending.bend;

    co_await engine::EndOfFrame{};
    if (engine::MeshModifierHost* h = hostRef.Get())
        h->AddChildMeshes();

    // The piece count sets both the distance and the time of the tear: 5 pieces take 5 * 0.22 =
    // 1.1 seconds.
    const float n = static_cast<float>(ripChildren.size());
    const float m = kSecondsPerPiece * n;
    // Shared counters, because the tween's callback keeps using them after this coroutine has
    // ended.
    auto frames = std::make_shared<int>(0);
    auto rips = std::make_shared<int>(0);
    const engine::Ref<BoxRip> self(this);
    const engine::Ref<engine::Entity> target(this);
    const auto setGizmo = [bendRef](const engine::Vector3& v) {
        if (engine::BendModifier* b = bendRef.Get())
            b->gizmoPos = v;
    };

    // Starts from the strip's local -x and turns it by `bendDirection` about its local up; at 0
    // degrees it stays -x. The result is taken to world space and cut to length 1, or to zero when
    // it is too short to normalise.
    engine::Vector3 flight = engine::Rotate(engine::AngleAxis(bendDirection, engine::kVector3Up),
                                            engine::Vector3{-1.0f, 0.0f, 0.0f});
    flight = t.TransformDirection(flight);
    const float length = engine::Magnitude(flight);
    flight = length > 0.00001f ? flight / length : engine::kVector3Zero;

    engine::Sequence tear = engine::Sequence::Create();
    // The zoom values carry durations: 0.1 seconds in here, and later the full tear time out.
    tear.AppendCallback([self] {
        if (BoxRip* rip = self.Get(); rip != nullptr && rip->ripZoomIn)
            rip->ripZoomIn->SetValue(kZoomInSeconds);
    });
    // Brings the bend in from beyond the end of the strip. With 5 pieces the gizmo's y goes from
    // -5.22 to -4.76 while the joined tween opens the angle to 88 degrees.
    tear.Append(engine::TweenValue<engine::Vector3>({0.0f, -(n + kLiftStart), 0.0f},
                                                    {0.0f, kLiftEnd - n, 0.0f}, kLiftSeconds,
                                                    setGizmo, target)
                    .SetEase(engine::Ease::OutQuad));
    tear.Join(engine::TweenValue<float>(
                  0.0f, RipAngle, kLiftSeconds,
                  [bendRef](const float& a) {
                      if (engine::BendModifier* b = bendRef.Get())
                          b->angle = a;
                  },
                  target)
                  .SetEase(engine::Ease::Linear));
    tear.AppendInterval(kPauseSeconds);
    tear.AppendCallback([self, m] {
        if (BoxRip* rip = self.Get(); rip != nullptr && rip->ripZoomOut)
            rip->ripZoomOut->SetValue(m);
    });
    // Starts exactly where the lift ended, so the bend does not jump. With 5 pieces it runs from
    // -4.76 to 0.2 at an even speed.
    tear.Append(engine::TweenValue<engine::Vector3>(
                    {0.0f, kLiftEnd - n, 0.0f}, {0.0f, kGizmoEnd, 0.0f}, m,
                    [setGizmo, frames, rips](const engine::Vector3& v) {
                        setGizmo(v);
                        const int before = (*frames)++;
                        // Ticks on every fourth update, the 4th, 8th and so on, and stops once the
                        // bend passes y = 0.
                        if (v.y < 0.0f && before % 4 == 3) {
                            GameFx::PlayHaptic(HapticPreset::LightImpact);
                            const engine::AudioObject sound = PartFx::PlaySound("Rip");
                            if (sound) {
                                // Counts just the sounds that really started, so the pitch climbs
                                // without gaps: 0.5 semitones for the first, 1.5 for the third.
                                ++*rips;
                                PartFx::SetPitchSemitones(
                                    sound, kSemitonesPerRip * static_cast<float>(*rips));
                            }
                        }
                    },
                    target)
                    .SetEase(engine::Ease::Linear));
    // Reported when the tear is done, before the flight, so the level does not wait for the strip
    // to leave the view.
    tear.AppendCallback([self] {
        if (BoxRip* rip = self.Get())
            LevelModeLink::SetAsRemovedPart(*rip);
    });
    tear.Append(engine::TweenMove(transform(), flight * kFlightDistance, kFlightSeconds)
                    .SetEase(engine::Ease::OutSine));
    tear.SetTarget(target);
    // The strip is switched off rather than destroyed, so Refs to it still resolve.
    tear.OnComplete([self] {
        if (BoxRip* rip = self.Get())
            rip->gameObject().SetActive(false);
    });
}
