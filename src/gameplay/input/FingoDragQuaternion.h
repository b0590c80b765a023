#pragma once
// Turns a sideways finger drag into a turn of the box about its up axis, one
// rotation per frame. A dead zone keeps taps on the box (which wobble a
// little) from turning it: the fingers must first travel `deadZone` scaled
// pixels from where they went down; after that every movement turns, also
// back towards the start, until the fingers are lifted.

#include "engine/math/Types.h"
#include "gameplay/input/FingoDragBase.h"

class FingoDragQuaternion : public FingoDragBase {
  public:
    FingoDragQuaternion() = default;
    FingoDragQuaternion(const FingoDragQuaternion&) = default;

    // The turn of this frame: identity when nothing moves. A drag to the right
    // turns to the left.
    const engine::Quaternion& Value() const { return value_; }

    float sensitivity = 1.0f;  // degrees per scaled pixel
    float deadZone = 0.0f;     // scaled pixels
    bool outOfDeadZone = false;

  protected:
    void Awake() override;
    void Update() override;
    // A turn must not outlive the drag input: whoever applies Value every
    // frame would keep spinning the box with the last frame's turn.
    void OnDisable() override;

  private:
    engine::Quaternion value_{1.0f, 0.0f, 0.0f, 0.0f};
};
