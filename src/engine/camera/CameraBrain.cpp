/*
 * Drives its object's transform and lens from the live virtual camera. LateUpdate and ManualUpdate
 * both go through Step, which notices a change of live camera, starts or drops a blend, mixes the
 * two states and hands the result to Apply. `active_` is the camera shown at the last step,
 * `blend_` holds a value only during a transition, and `output_` keeps the last applied state so
 * that a new blend can start from it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A blend counts as arrived within this of its time, so float steps of the
// frame time do not leave it a hair short.
constexpr float kBlendArrival = 1e-4f;
}  // namespace

CameraBrain* CameraBrain::FindBrainFor(const VirtualCamera& camera) {
    for (CameraBrain* brain : camera.gameObject().world().FindObjectsOfType<CameraBrain>()) {
        if (brain->isActiveAndEnabled())
            return brain;
    }
    return nullptr;
}

float CameraBrain::BlendDuration() const {
    return blend_ ? blend_->definition.time : 0.0f;
}

float CameraBrain::BlendElapsed() const {
    return blend_ ? blend_->elapsed : 0.0f;
}

// During a blend both ends count as live, unless it started from a stored picture and so has no
// source camera.
bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    if (active_.Get() == &camera)
        return true;
    return blend_.has_value() && blend_->from.Get() == &camera;
}

// Takes up a change of live camera at once, without moving a running blend forward.
void CameraBrain::ManualUpdate() {
    Step(0.0f);
}

// The next Step shows the live camera unblended, even if it changes by then; that step also clears
// the request.
void CameraBrain::ResetBlend() {
    blend_.reset();
    cutPending_ = true;
}

// The first match wins, so entries for a specific pair must stand before those with empty names.
// With no `from` camera, only entries with an empty `from` can match.
CameraBlendDefinition CameraBrain::LookupBlend(const VirtualCamera* from,
                                               const VirtualCamera& to) const {
    const std::string& toName = to.gameObject().name();
    const std::string* fromName = from != nullptr ? &from->gameObject().name() : nullptr;
    for (const CustomCameraBlend& custom : customBlends) {
        const bool fromMatches =
            custom.from.empty() || (fromName != nullptr && custom.from == *fromName);
        const bool toMatches = custom.to.empty() || custom.to == toName;
        if (fromMatches && toMatches)
            return custom.blend;
    }
    return defaultBlend;
}

void CameraBrain::LateUpdate() {
    // Unscaled time lets blends go on while the game's time scale is 0.
    Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// The source camera keeps moving during the blend while it is registered; once it is unregistered
// or destroyed, its last stored state stands in for it.
CameraState CameraBrain::BlendSource(Blend& blend, float deltaTime) const {
    VirtualCamera* from = blend.from.Get();
    if (from == nullptr)
        return blend.fromState;
    const auto& registry = gameObject().world().GetSystem<VirtualCameraRegistry>();
    if (registry.Contains(*from)) {
        from->UpdateCameraState(worldUp, deltaTime);
        blend.fromState = from->State();
    }
    return blend.fromState;
}

void CameraBrain::Step(float deltaTime) {
    VirtualCamera* live = gameObject().world().GetSystem<VirtualCameraRegistry>().Live();
    VirtualCamera* previous = active_.Get();
    bool started = false;
    // A camera destroyed while shown leaves its last picture to blend from.
    const bool wasShowing = previous != nullptr || active_.IsSet();
    // The second condition catches a destroyed camera with no successor, where both pointers are
    // null; `active_` must still be cleared then.
    if (live != previous || (previous == nullptr && active_.IsSet())) {
        const bool wasBlending = blend_.has_value();
        blend_.reset();
        // With nothing shown before, there is no picture to blend from, so the first camera
        // appears at once.
        if (live != nullptr && wasShowing && !cutPending_) {
            const CameraBlendDefinition definition = LookupBlend(previous, *live);
            if (!definition.IsCut()) {
                Blend blend;
                blend.definition = definition;
                // A blend interrupted by another change starts from the mixed picture last shown;
                // starting from the previous camera's own state would make the view jump.
                if (wasBlending || previous == nullptr) {
                    blend.fromState = output_;
                } else {
                    blend.from = previous;
                    blend.fromState = previous->State();
                }
                blend_ = blend;
                started = true;
            }
        }
        active_ = live;
    }
    cutPending_ = false;
    // With no live camera, the transform and lens stay as last applied.
    if (live == nullptr)
        return;

    live->UpdateCameraState(worldUp, deltaTime);
    CameraState shown = live->State();
    if (blend_) {
        // The frame a blend starts shows where it starts from.
        if (!started)
            blend_->elapsed += deltaTime;
        // With a time of 0.5, an elapsed 0.49995 already counts as arrived, and the live camera's
        // state is shown unmixed.
        if (blend_->elapsed + kBlendArrival >= blend_->definition.time) {
            blend_.reset();
        } else {
            const CameraState from = BlendSource(*blend_, deltaTime);
            shown = Lerp(from, shown, blend_->definition.Weight(blend_->elapsed));
        }
    }
    Apply(shown);
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    transform().SetPositionAndRotation(state.FinalPosition(), state.FinalRotation());
    // The Camera component is optional: without it, only the transform follows.
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = state.lens.fieldOfView;
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
    }
}

}  // namespace engine
