/*
 * Keeps the active cameras in a list whose order is the order of activation, and finds the live
 * one by scanning it at each call. Priorities are read during the scan, so a changed priority
 * counts at once.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include "engine/camera/VirtualCamera.h"

namespace engine {

void VirtualCameraRegistry::Add(VirtualCamera& camera) {
    // Removing first prevents duplicates and moves a camera that is added again to the end, where
    // it wins ties as the newest.
    Remove(camera);
    entries_.push_back({Ref<VirtualCamera>(&camera), nextOrder_++});
}

void VirtualCameraRegistry::Remove(const VirtualCamera& camera) {
    std::erase_if(entries_, [&](const Entry& e) {
        const VirtualCamera* c = e.camera.Get();
        // Entries whose camera is gone are dropped along the way.
        return c == nullptr || c == &camera;
    });
}

bool VirtualCameraRegistry::Contains(const VirtualCamera& camera) const {
    for (const Entry& e : entries_) {
        if (e.camera.Get() == &camera)
            return true;
    }
    return false;
}

VirtualCamera* VirtualCameraRegistry::Live() const {
    VirtualCamera* best = nullptr;
    for (const Entry& e : entries_) {
        VirtualCamera* c = e.camera.Get();
        // Later entries were activated later, so >= lets them win ties.
        if (c != nullptr && (best == nullptr || c->priority >= best->priority))
            best = c;
    }
    return best;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::ActiveCameras() const {
    std::vector<VirtualCamera*> out;
    for (const Entry& e : entries_) {
        if (VirtualCamera* c = e.camera.Get())
            out.push_back(c);
    }
    return out;
}

}  // namespace engine
