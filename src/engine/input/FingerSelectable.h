#pragma once
// Per-object selection by finger. A SelectByFinger selects this when a finger
// goes down on a collider of its object (or of an object below it without a
// selectable of its own); the selection ends when the last selecting finger
// is lifted, in that finger's release frame, so a deselected handler still
// finds the finger (and its tap flag) among Input::Fingers().

#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/input/Finger.h"

namespace engine {

class FingerSelectable : public Component {
  public:
    FingerSelectable() = default;
    // A copy keeps the authored settings and listeners, not the selection.
    FingerSelectable(const FingerSelectable& other)
        : Component(other),
          onSelected(other.onSelected),
          onDeselected(other.onDeselected),
          deselectOnUp(other.deselectOnUp) {}

    // Raised for every finger that selects this.
    Event<> onSelected;
    // Raised once when the selection ends (the last finger lifted, Deselect).
    Event<> onDeselected;
    // Lifting the selecting fingers ends the selection.
    bool deselectOnUp = true;

    bool IsSelected() const { return !fingers_.empty(); }
    bool IsSelectedBy(const Finger& finger) const { return IsSelectedBy(finger.index); }
    bool IsSelectedBy(int fingerIndex) const;
    // Indices of the fingers holding the selection, in selection order.
    const std::vector<int>& SelectingFingers() const { return fingers_; }

    // Adds the finger to the selection and raises onSelected; a finger that
    // already selects this changes nothing. Ignored while disabled.
    void Select(const Finger& finger);
    // Ends the selection (raising onDeselected) when there is one.
    void Deselect();

  protected:
    void Update() override;
    // A selection does not outlive a disabled selectable, and its end is not
    // reported: the release of a finger it no longer watches is not its tap.
    void OnDisable() override { fingers_.clear(); }

  private:
    std::vector<int> fingers_;
};

}  // namespace engine
