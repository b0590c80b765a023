/*
 * Pins a simulated cord to the box, keeps its drawn thickness steady while tied, and runs its
 * untying. Awake looks up the cord and its renderer, which the later steps use if they were found.
 * A tap moves `state` to Folded, which ends Update's thickness work and hands the cord to FoldCo,
 * which shortens it over many frames and then destroys it.
 */
#include "gameplay/box/BoxPartRope.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/fx/GameFx.h"

namespace {

constexpr float kUntiedStretch = 0.9f;
constexpr float kStretchDecay = 0.97f;
constexpr float kSpringSeconds = 0.8f;
const engine::Vector4 kFirstEndKick{40.0f, 75.0f, 0.0f, 0.0f};
const engine::Vector4 kLastEndKick{-40.0f, 75.0f, 0.0f, 0.0f};

}  // namespace

void BoxPartRope::Awake() {
    glue = true;
    allDirections = true;
    engine::Rope* found = GetComponentInChildren<engine::Rope>(true);
    rope = engine::Ref<engine::Rope>(found);
    if (found != nullptr)
        found->EnsureBuilt();
    ropeRenderer = engine::Ref<engine::RopeExtrudedRenderer>(
        found != nullptr ? found->GetComponent<engine::RopeExtrudedRenderer>() : nullptr);
    // Taken once, before Update begins to overwrite the field. Update divides this stored value,
    // so its results do not compound.
    if (const engine::RopeExtrudedRenderer* r = ropeRenderer.Get())
        ropeThicknessStd = r->thicknessScale;
    if (engine::BoxCollider* slab = collider.Get()) {
        if (auto* renderer = slab->GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(false);
    }
    // The rope moves with the box while it is tied.
    if (found != nullptr) {
        // One attachment per particle group, all on the rope's object, where OnTap looks for them
        // to release the cord.
        for (std::size_t g = 0; g < found->groups.size(); ++g) {
            auto* pin = found->gameObject().AddComponent<engine::RopeAttachment>();
            pin->Attach(engine::Ref<engine::Transform>(&transform()), static_cast<int>(g));
        }
    }
}

void BoxPartRope::Update() {
    if (state != State::Standard)
        return;
    const engine::Rope* r = rope.Get();
    engine::RopeExtrudedRenderer* renderer = ropeRenderer.Get();
    if (r == nullptr || renderer == nullptr)
        return;
    // Keeps its thickness while the box is scaled in the queue or a pack.
    const float scale = r->transform().lossyScale().x;
    // A stored thickness of 1 at a world x scale of 0.5 gives 2. At scale zero the last value
    // stays, since the division has no finite result.
    if (scale != 0.0f)
        renderer->thicknessScale = ropeThicknessStd / scale;
}

void BoxPartRope::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    CreateSelectable(true);
}

bool BoxPartRope::OnTap(const engine::Vector3& /*worldPosition*/,
                        engine::Collider* /*tapCollider*/) {
    if (state == State::Folded)
        return false;
    if (engine::Transform* k = knot.Get())
        k->gameObject().SetActive(false);
    // Set before FoldCo starts, so a further tap is refused and fold-started listeners find the
    // part already folded.
    state = State::Folded;
    if (engine::BoxCollider* slab = collider.Get())
        slab->SetEnabled(false);
    if (engine::Rope* r = rope.Get()) {
        for (engine::RopeAttachment* pin : r->gameObject().GetComponents<engine::RopeAttachment>())
            pin->SetEnabled(false);
    }
    StartRoutine(FoldCo());
    return true;
}

engine::Routine BoxPartRope::FoldCo() {
    GameFx::PlayHaptic(HapticPreset::LightImpact);
    if (onFoldStarted)
        onFoldStarted->SetValue(engine::Ref<BoxPart>(this));
    if (sfx)
        sfx->Play();
    // The fold-started value is set before this check, so a part without a cord still counts as
    // opened.
    engine::Rope* r = rope.Get();
    if (r == nullptr)
        co_return;
    r->stretchingScale = kUntiedStretch;
    if (!r->elements.empty()) {
        r->SetSolverVelocity(r->elements.front().particle1, kFirstEndKick);
        r->SetSolverVelocity(r->elements.back().particle2, kLastEndKick);
    }
    auto* cursor = r->gameObject().AddComponent<engine::RopeCursor>();
    cursor->cursorMu = 0.5f;
    cursor->sourceMu = 0.0f;
    const engine::Ref<engine::Rope> ropeRef(r);
    const engine::Ref<engine::RopeCursor> cursorRef(cursor);

    co_await engine::WaitSeconds{kSpringSeconds};
    int frame = 0;
    while (true) {
        // The cord may go away during a wait, so it is fetched again from its Ref each time round.
        engine::Rope* live = ropeRef.Get();
        if (live == nullptr)
            co_return;
        // Tests the stretched length: a rest length of 4 at stretch 0.5 gives 2 and ends the loop.
        // Both factors shrink, the rest length by 2.7 units a second and the stretch by 3 percent
        // a frame.
        if (live->restLength() * live->stretchingScale <= kShortLength) {
            gameObject().world().Destroy(&live->gameObject());
            co_return;
        }
        if (engine::RopeCursor* c = cursorRef.Get()) {
            c->direction = frame % 2 == 0;
            c->ChangeLength(live->restLength() - kRetractSpeed * engine::Time::deltaTime());
        }
        ++frame;
        live->stretchingScale *= kStretchDecay;
        co_await engine::NextFrame{};
    }
}
