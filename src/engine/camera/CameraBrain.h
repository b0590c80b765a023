#pragma once
// The camera brain: sits on the main camera and, after every frame, makes
// the camera show the live virtual camera (pose, shake, lens). When the live
// camera changes it blends from what was shown to the new one by the blend
// settings, or cuts. A blend that is overtaken by a newer change blends on
// from wherever the picture stands.

#include <optional>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
  public:
    CameraBrain() = default;
    // A copy keeps the settings, not what is shown.
    CameraBrain(const CameraBrain& other)
        : Component(other),
          defaultBlend(other.defaultBlend),
          customBlends(other.customBlends),
          ignoreTimeScale(other.ignoreTimeScale),
          worldUp(other.worldUp) {}

    // The brain that shows `camera` when it is live: the first active brain of
    // the camera's World; null when there is none.
    static CameraBrain* FindBrainFor(const VirtualCamera& camera);

    // The camera being shown (the target of a running blend); null when none.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    // Of the running blend; 0 when there is none.
    float BlendDuration() const;
    float BlendElapsed() const;
    // Shown now, alone or as either end of the blend.
    bool IsLive(const VirtualCamera& camera) const;
    // What the camera was last given.
    const CameraState& Output() const { return output_; }

    // Brings the picture up to date at once without letting time pass.
    void ManualUpdate();
    // Drops the running blend; the next update cuts to the live camera.
    void ResetBlend();

    // The blend for a change between two cameras: the first custom blend whose
    // names match (an empty name matches any camera), else the default.
    CameraBlendDefinition LookupBlend(const VirtualCamera* from, const VirtualCamera& to) const;

    CameraBlendDefinition defaultBlend{CameraBlendStyle::EaseInOut, 2.0f};
    std::vector<CustomCameraBlend> customBlends;
    bool ignoreTimeScale = false;
    Vector3 worldUp{0.0f, 1.0f, 0.0f};

  protected:
    void LateUpdate() override;

  private:
    struct Blend {
        Ref<VirtualCamera> from;  // blends from this camera's live state while it is active
        CameraState fromState;    // else from here
        CameraBlendDefinition definition;
        float elapsed = 0.0f;
    };
    void Step(float deltaTime);
    CameraState BlendSource(Blend& blend, float deltaTime) const;
    void Apply(const CameraState& state);

    Ref<VirtualCamera> active_;
    std::optional<Blend> blend_;
    bool cutPending_ = false;
    CameraState output_;
};

}  // namespace engine
