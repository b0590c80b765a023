#pragma once
// What the drag components share: the finger filter that decides which
// fingers count (by default those that did not go down on the interface,
// and only those that selected this object when it carries a selectable),
// the camera kept for the filter's users, and the hand-over of fingers from
// input events.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/FingerFilter.h"

class FingoDragBase : public engine::Component {
  public:
    engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }

    // Fingers handed over by input events, for a filter of added fingers.
    void AddFinger(const engine::Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(const engine::Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    engine::FingerFilter Use{true};
    engine::Ref<engine::Camera> _camera;  // not read by the drags themselves

  protected:
    FingoDragBase() = default;
    FingoDragBase(const FingoDragBase&) = default;

    // The required selectable comes from the same object.
    void Awake() override { Use.UpdateRequiredSelectable(gameObject()); }
};
