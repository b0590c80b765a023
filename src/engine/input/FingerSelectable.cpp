/*
 * Keeps the indices of the fingers holding an object and raises events as the selection grows or
 * ends. The list is changed before each event, so handlers already see the new state.
 */
#include "engine/input/FingerSelectable.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine {

bool FingerSelectable::IsSelectedBy(int fingerIndex) const {
    return std::find(fingers_.begin(), fingers_.end(), fingerIndex) != fingers_.end();
}

void FingerSelectable::Select(const Finger& finger) {
    if (!isActiveAndEnabled() || IsSelectedBy(finger))
        return;
    fingers_.push_back(finger.index);
    onSelected.Invoke();
}

void FingerSelectable::Deselect() {
    if (fingers_.empty())
        return;
    fingers_.clear();
    onDeselected.Invoke();
}

void FingerSelectable::Update() {
    if (!deselectOnUp || fingers_.empty())
        return;
    const std::size_t before = fingers_.size();
    std::erase_if(fingers_, [](int index) {
        const Finger* f = Input::FindFinger(index);
        // A finger missing from the input list counts as lifted, so its index cannot hold the
        // selection for ever.
        return f == nullptr || !f->set;
    });
    if (fingers_.empty() && before > 0)
        onDeselected.Invoke();
}

}  // namespace engine
