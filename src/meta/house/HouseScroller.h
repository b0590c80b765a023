#pragma once
// Lets the player drag the house sideways with one finger. While the finger
// is down the house follows it, resisting elastically beyond the first and
// last rooms; after release it glides on with a decaying speed and settles on
// the room nearest the screen centre (world x = 0). The house sets its range
// and switches it on and off; three finger components of the house report
// the finger going down, its movement on the house's plane and its release.

#include "base/util/MinMax.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Finger.h"
#include "engine/math/Types.h"

class House;
class Room;

class HouseScroller : public engine::Component {
  public:
    // None: idle, input allowed. NotAllowed: no input and no motion.
    enum class ScrollState { Finger = 0, Inertia = 1, Snap = 2, None = 3, NotAllowed = 4 };

    // The elastic view sizes: how far past an end the house can be pulled.
    static constexpr float kDragViewSize = 0.1f;
    static constexpr float kGlideViewSize = 0.7f;
    // Share of the glide speed left after one second.
    static constexpr float kGlideDecayPerSecond = 0.01f;
    static constexpr float kSnapSmoothSeconds = 0.04f;
    static constexpr float kSnapDoneDistance = 0.1f;

    // --- touch handlers (ignored in NotAllowed)
    void OnFingerDown(const engine::Finger& finger);
    // Only x of the world-space movement is used.
    void OnFingerUpdate(engine::Vector3 worldDelta);
    void OnFingerUp(const engine::Finger& finger);

    void SetScrollAllowed(bool allowInput) {
        scrollState = allowInput ? ScrollState::None : ScrollState::NotAllowed;
    }
    // Stored ordered, whichever comes first.
    void SetMinMax(float a, float b) { scrollMinMax = Tavrel::Base::MinMax(a, b); }
    ScrollState State() const { return scrollState; }
    const Tavrel::Base::MinMax& Range() const { return scrollMinMax; }
    float Velocity() const { return velocity; }

    // How far x lies outside the range (negative below it), 0 inside.
    float GetOffDistance(float x) const;
    // The elastic give of a pull `overStretching` past an end: it grows with
    // the pull and never reaches viewSize. Zero counts as a pull upwards.
    static float RubberDelta(float overStretching, float viewSize);

    float snapVelocityThreshold = 1.0f;  // world units per second
    Tavrel::Base::MinMax scrollMinMax;
    engine::Ref<Room> snapToRoom;
    float velocity = 0.0f;
    engine::Ref<House> house;
    ScrollState scrollState = ScrollState::None;

  protected:
    void Awake() override;
    void Update() override;

  private:
    // x pulled back towards the range, by less than viewSize.
    float RubberBand(float x, float viewSize) const;
    float HouseX() const;
    void SetHouseX(float x);
};
