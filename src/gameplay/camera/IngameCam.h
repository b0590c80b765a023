#pragma once
// The puzzle camera's small zoom while a rip strip or tape is torn: the
// follow offset closes in a little, then eases back to the authored offset.

#include "engine/camera/Transposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

class IngameCam : public engine::Component {
  public:
    IngameCam() = default;
    // A copy takes its cameras and offset afresh when created; the running
    // zoom stays with the original.
    IngameCam(const IngameCam& other)
        : Component(other),
          virtualCamera(other.virtualCamera),
          transposer(other.transposer),
          followerOffsetStd(other.followerOffsetStd) {}

    // Bound to the rip zoom-in value asset. The zoom always takes 0.05 s; the
    // argument is not used.
    void DoRipZoomIn(float duration);
    // Bound to the rip zoom-out value asset: back to the authored offset in
    // `duration` seconds, linear, from wherever the offset stands.
    void DoRipZoomOut(float duration);

    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::Transposer> transposer;
    engine::Vector3 followerOffsetStd{0.0f, 0.0f, 0.0f};
    engine::Tween zoomTween;

  protected:
    void Awake() override;

  private:
    engine::Tween TweenOffset(const engine::Vector3& to, float duration);
};
