#pragma once
// Switches the level's virtual cameras by name: exactly one of `cameras` is
// active at a time, and the camera brain on the main camera blends to it, or
// cuts.

#include <string_view>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraSystem : public engine::Component {
  public:
    CameraSystem() = default;
    CameraSystem(const CameraSystem&) = default;

    // The first camera whose object is named exactly `cameraName`, or null.
    engine::VirtualCamera* GetCamera(std::string_view cameraName) const;

    // Activates that camera's object and deactivates the other cameras'; the
    // brain blends over. A name that is not found changes nothing.
    void BlendTo(std::string_view cameraName);
    void BlendTo(engine::VirtualCamera* camera);
    // The same, then the picture jumps: the camera restarts from its own pose
    // without damping and the brain drops any blend, in this very call.
    void CutTo(std::string_view cameraName);
    void CutTo(engine::VirtualCamera* camera);

    // Editor data.
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
};
