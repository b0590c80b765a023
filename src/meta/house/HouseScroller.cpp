/*
 * Moves the house along world x as a small state machine. The finger handlers lead from Finger to
 * Inertia; Update then glides, switches to Snap once slow enough and ends in None on the chosen
 * room. All phases share one velocity: dragging measures it, gliding decays it and the snap starts
 * from what is left. NotAllowed stops the handlers and Update alike.
 */
#include "meta/house/HouseScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "meta/house/House.h"
#include "meta/house/Room.h"
#include "meta/screens/HouseOverlay.h"

void HouseScroller::Awake() {
    if (!house)
        house = engine::Ref<House>(GetComponentInParent<House>(true));
}

// With a range of -6 to 0, x = 1 gives 1, x = -8 gives -2 and x = -3 gives 0.
float HouseScroller::GetOffDistance(float x) const {
    if (x < scrollMinMax.min)
        return x - scrollMinMax.min;
    if (x > scrollMinMax.max)
        return x - scrollMinMax.max;
    return 0.0f;
}

// With a pull of 0.1 and a view size of 0.1 the fraction is 1 - 1/1.55, about 0.355, so the result
// is about 0.035. RubberBand subtracts that, leaving x about 0.065 past the end.
float HouseScroller::RubberDelta(float overStretching, float viewSize) {
    const float give =
        (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return engine::Sign(overStretching) * give;
}

float HouseScroller::RubberBand(float x, float viewSize) const {
    const float over = GetOffDistance(x);
    return over != 0.0f ? x - RubberDelta(over, viewSize) : x;
}

float HouseScroller::HouseX() const {
    const House* owner = house.Get();
    return owner != nullptr ? owner->transform().position().x : 0.0f;
}

void HouseScroller::SetHouseX(float x) {
    if (House* owner = house.Get()) {
        engine::Vector3 p = owner->transform().position();
        p.x = x;
        owner->transform().SetPosition(p);
    }
}

void HouseScroller::OnFingerDown(const engine::Finger& /*finger*/) {
    if (scrollState == ScrollState::NotAllowed)
        return;
    // Touching a gliding or snapping house stops it, because Update moves nothing in the Finger
    // state.
    velocity = 0.0f;
    scrollState = ScrollState::Finger;
    if (House* owner = house.Get()) {
        if (HouseOverlay* overlay = owner->Overlay())
            overlay->HideRoomActions();
    }
}

void HouseScroller::OnFingerUpdate(engine::Vector3 worldDelta) {
    if (scrollState == ScrollState::NotAllowed)
        return;
    const float x0 = HouseX();
    // The band works on the house's present position, so each update that ends outside the range
    // pulls it back again.
    const float x = RubberBand(x0 + worldDelta.x, kDragViewSize);
    SetHouseX(x);
    // A frame without game time tells nothing about the speed; it is kept.
    const float dt = engine::Time::deltaTime();
    // The speed is smoothed towards the latest measurement: a frame of 0.02 s moves it a fifth of
    // the way, and a frame of 0.1 s or more replaces it.
    if (dt > 0.0f)
        velocity += ((x - x0) / dt - velocity) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
}

void HouseScroller::OnFingerUp(const engine::Finger& /*finger*/) {
    if (scrollState == ScrollState::NotAllowed)
        return;
    scrollState = ScrollState::Inertia;
}

void HouseScroller::Update() {
    if (scrollState == ScrollState::NotAllowed)
        return;
    House* owner = house.Get();
    if (owner == nullptr)
        return;
    const float dt = engine::Time::deltaTime();
    const float x0 = HouseX();
    float x = x0;
    if (scrollState == ScrollState::Inertia) {
        // Raising the decay to the power of dt makes the glide independent of frame rate: half a
        // second leaves a tenth of the speed, in however many frames.
        velocity *= std::pow(kGlideDecayPerSecond, dt);
        if (std::abs(velocity) > snapVelocityThreshold) {
            x = RubberBand(x0 + dt * velocity, kGlideViewSize);
        } else {
            // The Snap block below runs in this same frame, so the target room has to be set
            // first. The state is tested again there, so a change made by the hook takes effect.
            scrollState = ScrollState::Snap;
            snapToRoom = engine::Ref<Room>(owner->FindRoomClosestToCenter());
            owner->ScrollSnapStarted();
        }
    }
    if (scrollState == ScrollState::Snap) {
        const Room* target = snapToRoom.Get();
        if (target == nullptr) {
            // The room went away: settle where the house stands.
            scrollState = ScrollState::None;
            owner->ScrollSnapped();
            return;
        }
        const float targetX = owner->GetXToCenterRoom(*target);
        x = engine::SmoothDamp(x0, targetX, velocity, kSnapSmoothSeconds, dt);
        if (std::abs(x - targetX) < kSnapDoneDistance) {
            // The state is set before ScrollSnapped is called and nothing is written after it, so
            // a state chosen by the house in that hook stays.
            scrollState = ScrollState::None;
            x = targetX;
            SetHouseX(x);
            owner->ScrollSnapped();
            return;
        }
    }
    if (scrollState == ScrollState::Inertia || scrollState == ScrollState::Snap)
        SetHouseX(x);
}
