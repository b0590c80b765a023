#pragma once
// Which fingers a drag component listens to. By default every finger that
// did not go down on the UI; when a required selectable is set, only the
// fingers that selected it; with ManuallyAddedFingers, only the fingers
// handed over through AddFinger. A plain value, copied with its component.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Finger.h"

namespace engine {

class FingerSelectable;
class Object;

struct FingerFilter {
    enum class FilterType { AllFingers, ManuallyAddedFingers };

    FingerFilter() = default;
    explicit FingerFilter(bool ignoreStartedOverGuiIn)
        : ignoreStartedOverGui(ignoreStartedOverGuiIn) {}

    // Takes the selectable of `object` as the required one when none is set
    // (none when the object has no selectable).
    void UpdateRequiredSelectable(const Object& object);

    // Fingers handed over by an event, counted under ManuallyAddedFingers.
    void AddFinger(const Finger& finger);
    void RemoveFinger(const Finger& finger);
    void RemoveAllFingers();

    // The accepted fingers of this frame; the pointers are valid until the next
    // frame starts. Empty when fewer than requiredFingerCount are accepted.
    std::vector<const Finger*> GetFingers(bool ignoreUpFingers = false);

    FilterType filter = FilterType::AllFingers;
    bool ignoreStartedOverGui = true;
    bool ignoreIsOverGui = false;
    int requiredFingerCount = 0;  // 0: any number
    Ref<FingerSelectable> requiredSelectable;

  private:
    std::vector<int> fingers_;  // manually added, by index
};

}  // namespace engine
