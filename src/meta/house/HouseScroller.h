#pragma once
// Lets the player drag the house sideways. This form keeps what the house
// sets on it: whether input is allowed and the range of the house's world x.
// The finger handling, glide and snap come with the scroller itself.

#include "base/util/MinMax.h"
#include "engine/core/Component.h"

class HouseScroller : public engine::Component {
  public:
    // None: idle, input allowed. NotAllowed: no input and no motion.
    enum class ScrollState { Finger = 0, Inertia = 1, Snap = 2, None = 3, NotAllowed = 4 };

    void SetScrollAllowed(bool allowInput) {
        scrollState = allowInput ? ScrollState::None : ScrollState::NotAllowed;
    }
    // Stored ordered, whichever comes first.
    void SetMinMax(float a, float b) { scrollMinMax = Tavrel::Base::MinMax(a, b); }
    ScrollState State() const { return scrollState; }
    const Tavrel::Base::MinMax& Range() const { return scrollMinMax; }

    float snapVelocityThreshold = 1.0f;  // world units per second
    Tavrel::Base::MinMax scrollMinMax;
    float velocity = 0.0f;
    ScrollState scrollState = ScrollState::None;
};
