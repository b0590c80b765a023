#pragma once
// The game's only mode: the conductor of the level loop.

#include <memory>

#include "base/modes/GameMode.h"
#include "base/values/BoolValue.h"
#include "engine/core/Ref.h"

class CameraSystem;

class LevelMode : public Tavrel::Base::GameMode {
  public:
    // Set to the outcome of every tap on the box.
    std::shared_ptr<Tavrel::Base::BoolValue> boxInput;
    // The camera system among the mode's children.
    engine::Ref<CameraSystem> camSystem;
    // Taps on the current box that did and did not do something.
    int tapCounterSuccess = 0;
    int tapCounterFail = 0;

    void OnEnter() override;
    // Every tap on the box reports here.
    void RegisterTap(bool success);
    CameraSystem* GetCameraSystem() const;
};
