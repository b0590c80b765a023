#pragma once
// Reports, every frame a finger touches (the frame it goes down included),
// how far it moved in the world: its last and current screen positions are
// cast through the camera onto a plane, and the difference of the two hits is
// the world delta. The plane passes through `planeOrigin` (the world origin
// when none) with `planeNormal`, so a finger dragging over a row of objects
// moves them exactly as far as it moved over them. A ray that misses the
// plane reports no movement. Fingers that went down on the UI are left out
// unless asked for.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/input/Finger.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;

class FingerUpdate : public Component {
  public:
    FingerUpdate() = default;
    // A copy keeps the settings and the listeners.
    FingerUpdate(const FingerUpdate&) = default;

    // The finger's movement of this frame on the plane, in world units.
    Vector3 WorldDelta(const Finger& finger) const;

    Event<Vector3> onWorldDelta;
    bool ignoreStartedOverGui = true;
    Ref<Camera> camera;  // none: the main camera
    Ref<Transform> planeOrigin;
    Vector3 planeNormal{0.0f, 0.0f, -1.0f};

  protected:
    void Update() override;
};

}  // namespace engine
