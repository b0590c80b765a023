/*
 * Picks the frame's fingers that a component may react to. GetFingers takes its candidates from
 * the live input list or from the indices collected by AddFinger, passes each through the same
 * tests, and finally applies the required count. Indices are stored rather than pointers because
 * the finger list is rebuilt every frame.
 */
#include "engine/input/FingerFilter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/input/FingerSelectable.h"
#include "engine/input/InputSystem.h"

namespace engine {

void FingerFilter::UpdateRequiredSelectable(const Object& object) {
    if (!requiredSelectable)
        requiredSelectable = object.GetComponent<FingerSelectable>();
}

void FingerFilter::AddFinger(const Finger& finger) {
    // Adding a finger twice keeps one entry, so it cannot count twice towards requiredFingerCount.
    if (std::find(fingers_.begin(), fingers_.end(), finger.index) == fingers_.end()) {
        fingers_.push_back(finger.index);
    }
}

void FingerFilter::RemoveFinger(const Finger& finger) {
    std::erase(fingers_, finger.index);
}

void FingerFilter::RemoveAllFingers() {
    fingers_.clear();
}

std::vector<const Finger*> FingerFilter::GetFingers(bool ignoreUpFingers) {
    std::vector<const Finger*> out;
    const FingerSelectable* selectable = requiredSelectable.Get();
    // A required selectable that is gone is selected by no finger.
    if (requiredSelectable.IsSet() && selectable == nullptr)
        return out;
    const auto accepts = [&](const Finger& f) {
        if (ignoreUpFingers && !f.set)
            return false;
        if (ignoreStartedOverGui && f.startedOverGui)
            return false;
        if (ignoreIsOverGui && f.IsOverGui())
            return false;
        // Reached with a null selectable only when none was ever required, so the test is then
        // skipped.
        if (selectable != nullptr && !selectable->IsSelectedBy(f))
            return false;
        return true;
    };
    if (filter == FilterType::ManuallyAddedFingers) {
        // Fingers that are gone are forgotten.
        std::erase_if(fingers_, [](int index) { return Input::FindFinger(index) == nullptr; });
        for (int index : fingers_) {
            const Finger* f = Input::FindFinger(index);
            if (f != nullptr && accepts(*f))
                out.push_back(f);
        }
    } else {
        for (const Finger& f : Input::Fingers()) {
            if (accepts(f))
                out.push_back(&f);
        }
    }
    // All or nothing: with a count of 2, one accepted finger gives an empty result, while three
    // are all returned.
    if (requiredFingerCount > 0 && static_cast<int>(out.size()) < requiredFingerCount)
        out.clear();
    return out;
}

}  // namespace engine
