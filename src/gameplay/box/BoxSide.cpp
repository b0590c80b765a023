/*
 * Runs a hinged flap: which flap a tap opens, how it folds, how it shows a refusal, and how
 * covered flaps are hidden. OnTap picks a flap with FindSideToFoldOnPlane and passes it to
 * TryFold, which ends in Fold, FoldFail or NonFold unless a hook takes the tap. These movements
 * all write the same hinge rotation, so `currentFailTween` keeps refusals from overlapping and
 * Fold stops it first. A finished fold may go on to the parent through OnFoldComplete, one level
 * at a time.
 */
#include "gameplay/box/BoxSide.h"

#include <cmath>
#include <deque>

#include "base/util/AnimationCurveExtensions.h"
#include "base/util/BoxColliderExtensions.h"
#include "base/util/Layers.h"
#include "base/util/PhysicsHelper.h"
#include "data/tuning/Variables.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/deform/MeshModifier.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/box/BoxContacts.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/box/NotIfFoldedSideBehaviour.h"
#include "gameplay/fx/GameFx.h"

namespace {

constexpr float kBottomFoldSeconds = 0.4f;
constexpr float kBottomFoldHapticDelay = 0.3f;
constexpr float kHideSeconds = 0.1f;
constexpr float kAutoFoldFacing = 0.9f;  // a flap facing up never folds its parent along
// A cosine: 0.3 lets a parent face up to about 72 degrees away from the flap.
constexpr float kParentChainFacing = 0.3f;

engine::Quaternion HingeRotation(float degrees) {
    return engine::Euler(degrees, 0.0f, 0.0f);
}

}  // namespace

void BoxSide::Start() {
    StartRoutine(SetupCo());
}

engine::Routine BoxSide::SetupCo() {
    if (const engine::Transform* hinge = rotateAxis.Get())
        localRotationStart = hinge->localRotation();
    // The search, hiding and hold code walk `children`, so a flap that is not registered here
    // would be missed by its parent.
    if (BoxSideBase* up = parent.Get())
        up->AddChild(this);
    co_await engine::NextFrame{};
    // Sized a frame late; CoverWhatLiesBelow sizes the buffer itself if a fold comes sooner.
    coverHits.assign(kOverlapBufferSize, nullptr);
}

float BoxSide::HingeAngle() const {
    const engine::Transform* hinge = rotateAxis.Get();
    if (hinge == nullptr)
        return 0.0f;
    // A turn about x takes +Y to (0, cos a, sin a); read it back whole, since
    // Euler angles fold anything beyond 90 degrees into another triple.
    const engine::Vector3 up = engine::Rotate(hinge->localRotation(), engine::kVector3Up);
    // At 120 degrees the vector is (0, -0.5, 0.866) and atan2 gives 120 back. Results lie between
    // -180 and 180.
    return std::atan2(up.z, up.y) * engine::kRad2Deg;
}

void BoxSide::SetHingeAngle(float degrees) {
    if (engine::Transform* hinge = rotateAxis.Get())
        hinge->SetLocalRotation(HingeRotation(degrees));
}

bool BoxSide::IsTouchable() const {
    const engine::MeshCollider* touch = touchCollider.Get();
    return touch != nullptr && touch->isActiveAndEnabled();
}

void BoxSide::SetMaterials(ItemGroupDefinition& group) {
    if (engine::MeshRenderer* renderer = mesh.Get()) {
        BoxPart::SetMaterials(*renderer, group);
        if (engine::MeshRenderer* hingeMesh = joint.Get())
            BoxPart::SetMaterials(*hingeMesh, group);
        // Reaches direct children of the mesh only; renderers deeper down keep their materials.
        for (engine::Transform* child : renderer->transform().children()) {
            if (auto* childRenderer = child->gameObject().GetComponent<engine::MeshRenderer>())
                BoxPart::SetMaterials(*childRenderer, group);
        }
    }
}

void BoxSide::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    SetTouchable(touchCollider, interactable);
}

bool BoxSide::OnTap(const engine::Vector3& tapPosition, engine::Collider* /*tapCollider*/) {
    if (state == State::Folded)
        return false;
    // The flap that opens may be a descendant of the tapped one, and the result is that flap's.
    return FindSideToFoldOnPlane()->TryFold(tapPosition);
}

// Searches breadth first from the tapped flap, so the nearest flap that can fold wins. It goes
// down through flaps on the same plane, which look like one surface to the player.
BoxSide* BoxSide::FindSideToFoldOnPlane() {
    // A tapped flap with an unfolded child off its plane tries only itself.
    bool childOffPlane = false;
    std::deque<BoxSide*> queue{this};
    while (!queue.empty()) {
        BoxSide* side = queue.front();
        queue.pop_front();
        if (side->CanFold())
            return side;
        const engine::Vector3 forward = side->SideForward();
        childOffPlane = false;
        for (const auto& child : children) {
            const BoxSide* c = child.Get();
            if (c != nullptr && c->state == State::Standard &&
                engine::Dot(c->SideForward(), forward) < BoxContacts::kFacingSame) {
                childOffPlane = true;
                break;
            }
        }
        // Goes past a flap only when its children are what blocks it. If something lies on it or
        // glues it, opening a child would not help, so that branch ends.
        if (childOffPlane || !side->HasActiveChildren() || side->HasHoldingSides() ||
            side->HasGlueParts())
            continue;
        for (const auto& child : side->children) {
            BoxSide* c = child.Get();
            if (c != nullptr && engine::Dot(c->SideForward(), forward) > BoxContacts::kFacingSame)
                queue.push_back(c);
        }
    }
    // Nothing can fold, so the tapped flap is handed back and TryFold shows the refusal on it.
    return this;
}

bool BoxSide::TryFold(const engine::Vector3& tapPosition) {
    if (!CanFold()) {
        NonFold(tapPosition, false);
        BlinkWrongOnSurface();
        return false;
    }
    // An active hook uses up the tap: the flap stays as it is and the tap counts as opening
    // nothing.
    if (auto* hook = GetComponent<NotIfFoldedSideBehaviour>();
        hook != nullptr && hook->WillExecute()) {
        hook->Execute();
        return false;
    }
    BoxSideBase* up = parent.Get();
    // With valid folds required, a flap whose parent is itself held must not open, and it gets the
    // FoldFail swing instead. No parent, a bottom as parent, or the setting switched off lets it
    // fold at once.
    if (up == nullptr || up->IsBottom() || !gameplayVars().onlyValidFolds ||
        up->GetNrOfNotIgnoredHoldingSides(this) < 1) {
        Fold(1.0f);
        return true;
    }
    FoldFail();
    return false;
}

void BoxSide::Fold(float timeScale) {
    // A refusal still swinging would fight the fold over the hinge.
    currentFailTween.Kill();
    // Set first, so the parent checks, the covering and the listeners below all see this flap as
    // folded.
    state = State::Folded;
    if (engine::MeshCollider* touch = touchCollider.Get())
        touch->SetEnabled(false);
    GameFx::PlayHaptic(HapticPreset::LightImpact);

    const BoxSideBase* up = parent.Get();
    // A flap on a bottom, or without a parent, drops to its hinge's zero rotation with a bounce.
    // Other flaps swing to the folded angle along a tuned curve.
    if (up == nullptr || up->IsBottom()) {
        if (engine::Transform* hinge = rotateAxis.Get()) {
            engine::TweenLocalRotateQuaternion(*hinge, engine::kQuaternionIdentity,
                                               kBottomFoldSeconds / timeScale)
                .SetEase(engine::Ease::OutBounce);
        }
        // The second bump is felt on the device's clock, whatever the game's time scale.
        engine::TweenValue<float>(0.0f, 1.0f, kBottomFoldHapticDelay / timeScale, nullptr,
                                  engine::Ref<engine::Entity>(this))
            .SetUpdate(true)
            .OnComplete([] { GameFx::PlayHaptic(HapticPreset::MediumImpact); });
        GameFx::PlaySound("FoldToBottom");
    } else {
        GameFx::PlaySound("Fold");
        // Decided before the swing because it also picks the curve. OnFoldComplete checks the
        // parent again, since things can change meanwhile.
        const bool foldParent = CanAutoFoldParent();
        const engine::AnimationCurve curve = foldParent ? vars().autoFoldEase : vars().foldEase;
        const float start = HingeAngle();
        const float end = kFoldedAngle;
        // The curve's last key time serves as both range and duration, so `t` is curve time. A 0.5
        // second curve at time scale 2 plays in 0.25 seconds.
        const float length = AnimationCurveExtensions::GetMaxTime(curve);
        engine::TweenValue<float>(
            0.0f, length, length / timeScale,
            [this, curve, start, end](const float& t) {
                // The curve gives the share of the way: 0 is the start angle, 0.5 half way, 1 the
                // folded angle, and a value above 1 swings past it.
                SetHingeAngle(start + (end - start) * curve.Evaluate(t));
            },
            engine::Ref<engine::Entity>(this))
            .OnComplete([this, foldParent] { OnFoldComplete(foldParent); });
        // `start` must match the pose the collider is still in, because the covered area is worked
        // out from both.
        CoverWhatLiesBelow(start);
    }

    for (const auto& child : children) {
        if (BoxSide* c = child.Get())
            c->TurnAwayAndHide(kHideSeconds / timeScale);
    }
    if (onFoldStarted)
        onFoldStarted->SetValue(engine::Ref<BoxPart>(this));
}

void BoxSide::TurnAwayAndHide(float seconds) {
    engine::Transform* hinge = rotateAxis.Get();
    if (hinge == nullptr) {
        Hide();
        return;
    }
    const engine::Ref<BoxSide> self(this);
    engine::TweenLocalRotateQuaternion(*hinge, HingeRotation(kHiddenAngle), seconds)
        .OnComplete([self] {
            if (BoxSide* side = self.Get())
                side->Hide();
        });
}

void BoxSide::Hide() {
    // Switches off the hinge's object, whose active flag OnGettingCovered reads to tell whether
    // the flap is already hidden.
    if (engine::Transform* hinge = rotateAxis.Get())
        hinge->gameObject().SetActive(false);
}

void BoxSide::CoverWhatLiesBelow(float startAngle) {
    const engine::BoxCollider* box = collider.Get();
    const engine::Transform* hinge = rotateAxis.Get();
    if (box == nullptr || hinge == nullptr)
        return;
    if (coverHits.empty())
        coverHits.assign(kOverlapBufferSize, nullptr);
    // The box the flap will fill lying flat over its hinge.
    const auto world = Tavrel::Base::BoxColliderExtensions::GetWorldBox(*box);
    const engine::Vector3 pivot = hinge->position();
    // Turns the collider's centre about the hinge by what is left to -180 degrees: a flap at 0
    // turns by -180, one already at -90 by another -90.
    const engine::Vector3 turned = engine::Rotate(
        engine::AngleAxis(-180.0f - startAngle, hinge->right()), world->center - pivot);
    // Then shifts it by one full thickness against the flap's forward: a half extent of 0.05 moves
    // it 0.1.
    const engine::Vector3 center =
        pivot + turned - transform().forward() * (2.0f * world->halfExtents.z);
    const Tavrel::Base::Box flat(center, world->halfExtents, transform().rotation());
    const int count = Tavrel::Base::PhysicsHelper::OverlapBoxNonAlloc(
        flat, coverHits, Tavrel::Base::Layers::BoxSide.Mask());
    for (int i = 0; i < count; ++i) {
        const engine::Collider* found = coverHits[static_cast<std::size_t>(i)];
        BoxPart* part = found != nullptr ? found->GetComponentInParent<BoxPart>() : nullptr;
        // The flap's own colliders may be among the hits, and it must not hide itself.
        if (part != nullptr && part != this)
            part->OnGettingCovered(this);
    }
}

void BoxSide::OnGettingCovered(BoxSideBase* /*otherSide*/) {
    const engine::Transform* hinge = rotateAxis.Get();
    // A flap that is still standing stays visible when covered, as it has yet to be opened. One
    // whose hinge is already off needs no second turn.
    if (state == State::Folded && hinge != nullptr && hinge->gameObject().activeSelf())
        TurnAwayAndHide(kHideSeconds);
}

bool BoxSide::CanAutoFoldParent() {
    BoxSideBase* up = parent.Get();
    if (up == nullptr)
        return false;
    bool flag = false;
    const engine::Vector3 forward = SideForward();
    if (engine::Dot(forward, engine::kVector3Up) < kAutoFoldFacing) {
        // Climbs the parents while they face roughly the flap's way, stopping at a bottom. One of
        // them connecting to the bottom is enough to carry the fold on.
        for (const BoxSideBase* p = up; p != nullptr && !p->IsBottom() &&
                                        engine::Dot(p->SideForward(), forward) > kParentChainFacing;
             p = p->parent.Get()) {
            if (p->ConnectsToBottom())
                flag = true;
        }
    }
    // A second way in when the climb found nothing: the direct parent connects to the bottom, can
    // fold now, and has this flap on its Up edge.
    if (up->ConnectsToBottom() && up->CanFold())
        return flag || up->ChildDirection(*this) == Tavrel::Base::Direction::Up;
    return flag;
}

void BoxSide::OnFoldComplete(bool foldParent) {
    if (!foldParent)
        return;
    // A parent that is not a BoxSide gives null, which ends the chain.
    auto* up = dynamic_cast<BoxSide*>(parent.Get());
    // A parent that folded meanwhile (tapped, or along with another child)
    // must not fold a second time.
    if (up == nullptr || up->IsFolded())
        return;
    // The parent may have gained a holder or glue during the swing, or have another child still
    // open. It then shows its refusal instead of folding.
    if (up->HasActiveChildren() || up->HasHoldingSides() || up->HasGlueParts()) {
        const engine::BoxCollider* box = up->collider.Get();
        up->NonFold(box != nullptr ? box->center() : engine::kVector3Zero, false);
        return;
    }
    BoxSideBase* above = up->parent.Get();
    // The same rule as in TryFold, one level up; without it a chained fold could open a parent
    // whose own parent is held.
    if (gameplayVars().onlyValidFolds && above != nullptr && !above->IsBottom() &&
        above->GetNrOfNotIgnoredHoldingSides(up) >= 1) {
        up->FoldFail();
        return;
    }
    // This fold makes its own parent decision, which is how the chain climbs further.
    up->Fold(1.0f);
}

void BoxSide::FoldFail() {
    // The swing starts from the current hinge angle, so a second one begun half way would take a
    // tilted pose as its start.
    if (currentFailTween.IsActive())
        return;
    GameFx::PlaySound("FoldFailFlip");
    GameFx::PlayHaptic(Variables::HapticFail);
    const engine::AnimationCurve curve = vars().foldFailedEase;
    const float start = HingeAngle();
    const float end = kFoldFailAngle;
    const float length = AnimationCurveExtensions::GetMaxTime(curve);
    currentFailTween = engine::TweenValue<float>(
        0.0f, length, length,
        [this, curve, start, end](const float& t) {
            SetHingeAngle(start + (end - start) * curve.Evaluate(t));
        },
        engine::Ref<engine::Entity>(this));
}

void BoxSide::NonFold(const engine::Vector3& tapPosition, bool /*autoFold*/) {
    // With a glued child the flap cannot lift on its own, so the whole box tilts and the holders
    // stay still.
    if (HasGluedChild()) {
        const engine::BoxCollider* box = collider.Get();
        const engine::Vector3 normal =
            box != nullptr ? -box->transform().forward() : -transform().forward();
        DoBoxFail(tapPosition, normal);
        return;
    }
    std::vector<BoxPart*> holders;
    GetHoldingParts(holders);
    std::vector<engine::Ref<BoxPart>> held(holders.begin(), holders.end());
    // Holders lift at full power and the blocked flap at half: a curve value of 20 gives 20 and 10
    // degrees. Ropes, straps and rip strips ignore the call.
    for (const auto& holder : held) {
        if (BoxPart* part = holder.Get())
            part->DoHoldMove(1.0f);
    }
    DoHoldMove(0.5f);
    GameFx::PlaySound("FoldFailHold");
    GameFx::PlayHaptic(Variables::HapticFail);
}

void BoxSide::DoHoldMove(float power) {
    engine::Transform* hinge = rotateAxis.Get();
    // `rest` is read from the hinge below, so starting during another refusal would store a tilted
    // pose as the rest.
    if (currentFailTween.IsActive() || hinge == nullptr)
        return;
    struct Kept {
        engine::Ref<engine::Transform> hinge;
        engine::Quaternion rotation;
    };
    // Children on the far edge keep their pose while this flap lifts.
    std::vector<Kept> kept;
    for (const auto& child : children) {
        const BoxSide* c = child.Get();
        if (c == nullptr || !c->rotateAxis)
            continue;
        if (ChildDirection(*c) == Tavrel::Base::Direction::Up)
            kept.push_back({c->rotateAxis, c->rotateAxis->localRotation()});
    }
    const engine::Quaternion rest = hinge->localRotation();
    const engine::AnimationCurve curve = vars().holdEase;
    const float length = AnimationCurveExtensions::GetMaxTime(curve);
    const engine::Ref<engine::Transform> hingeRef(hinge);
    currentFailTween = engine::TweenValue<float>(
        0.0f, length, length,
        [hingeRef, rest, kept, curve, power](const float& t) {
            // A curve value of 10 at power 0.5 gives 5: the hinge turns by -5 and the kept
            // children by +5, which cancels the lift for them. Each frame starts from the stored
            // rotations, so nothing adds up.
            const float lift = curve.Evaluate(t) * power;
            if (engine::Transform* h = hingeRef.Get())
                h->SetLocalRotation(rest * HingeRotation(-lift));
            for (const Kept& k : kept) {
                if (engine::Transform* ch = k.hinge.Get())
                    ch->SetLocalRotation(k.rotation * HingeRotation(lift));
            }
        },
        engine::Ref<engine::Entity>(this));
}

void BoxSide::BlinkWrongOnSurface() {
    for (BoxSideBase* side : GetSidesOnSurface())
        side->PlayWrongFeedback(side->wrongFeedback.Get());
}

void BoxSide::DoBump(const std::vector<engine::Vector3>& positions) {
    GameFx::PlaySound("FoldFailBob");
    GameFx::PlayHaptic(Variables::HapticFail);
    // The modifier is built on the first bump and reused later. Without a mesh the sound and
    // haptic have still played.
    if (!bump) {
        engine::MeshRenderer* renderer = mesh.Get();
        if (renderer == nullptr)
            return;
        engine::Object& meshObject = renderer->gameObject();
        auto* host = meshObject.AddComponent<engine::MeshModifierHost>();
        bump = engine::Ref<BumpaBump>(meshObject.AddComponent<BumpaBump>());
        host->MeshChanged();
    }
    BumpaBump* modifier = bump.Get();
    modifier->updateEveryFrame = true;
    // Needed on each bump, because the end of the previous one switched the modifier off.
    modifier->SetEnabled(true);
    modifier->SetPositions(positions);
    const engine::AnimationCurve curve = vars().tryOpenEase;
    const float length = AnimationCurveExtensions::GetMaxTime(curve);
    const engine::Ref<BumpaBump> bumpRef = bump;
    engine::TweenValue<float>(
        0.0f, length, length,
        [bumpRef, curve](const float& t) {
            if (BumpaBump* b = bumpRef.Get())
                b->amount = curve.Evaluate(t);
        },
        engine::Ref<engine::Entity>(this))
        .OnComplete([bumpRef] {
            if (BumpaBump* b = bumpRef.Get())
                b->SetEnabled(false);
        });
}
