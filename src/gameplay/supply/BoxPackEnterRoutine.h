#pragma once
// A bought order arrives: the pack drops into the level with its crate,
// squashes as it lands, opens (a box in each place, the lid flung away) and
// drives off along the queue, each box hopping into the queue on the way. The
// crate camera follows the pack for a moment, then the standard camera takes
// over. The run ends 0.8 s into the drive, so the level goes on while the
// pack still hands over its boxes; the pack is gone when its drive ends.

#include "engine/routine/Routine.h"
#include "gameplay/level/TavrelRoutine.h"
#include "gameplay/supply/BoxPackEnterData.h"

class BoxPackEnterRoutine : public TavrelRoutine<BoxPackEnterData> {
  public:
    // Timings of the arrival, in seconds of game time.
    static constexpr float kDropDelay = 0.2f;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kSquashSeconds = 0.1f;
    static constexpr float kAfterLandSeconds = 0.2f;
    static constexpr float kAfterOpenSeconds = 0.1f;
    static constexpr float kDriveSeconds = 2.0f;
    static constexpr float kDriveEndZ = 30.0f;
    static constexpr float kCameraFollowSeconds = 0.3f;
    static constexpr float kCameraHoldSeconds = 0.5f;
    static constexpr float kEndAfterDriveStartSeconds = 0.8f;

    BoxPackEnterRoutine() = default;
    BoxPackEnterRoutine(const BoxPackEnterRoutine&) = default;

  protected:
    engine::Routine ExecuteCo(BoxPackEnterData data) override;
};
