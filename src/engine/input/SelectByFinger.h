#pragma once
// Lets fingers select objects: every finger that goes down (and did not go
// down on the UI) casts its screen ray through the camera; the first
// FingerSelectable on the collider hit or above it is selected by that
// finger, when it is enabled. A disabled selectable is not passed over for
// one further up, so a part that is switched off never hands its taps to its
// parent.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Finger.h"
#include "engine/math/Scalar.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Camera;
class FingerSelectable;

class SelectByFinger : public Component {
  public:
    SelectByFinger() = default;
    SelectByFinger(const SelectByFinger&) = default;

    // The selectable the finger's ray meets now, whether or not it is enabled;
    // null on a miss.
    FingerSelectable* FindSelectable(const Finger& finger) const;
    // Selects what the finger's ray meets; returns it when it was selected.
    FingerSelectable* TrySelect(const Finger& finger);

    Ref<Camera> camera;  // none: the main camera
    LayerMask layerMask{kDefaultRaycastLayers};
    float maxDistance = kInfinity;
    bool ignoreStartedOverGui = true;

  protected:
    void Update() override;
};

}  // namespace engine
