#pragma once
// The segmented progress bar of a room's badge: one segment per step short of
// complete, then the prize cell. Steps are items shown and upgrades bought;
// the bar grows segments (copies of the first) when a room needs more.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

class RoomProgressPart : public engine::Component {
  public:
    RoomProgressPart() = default;
    RoomProgressPart(const RoomProgressPart&) = default;

    // The fill shows only when completed; both take their colours.
    void SetState(bool completed, const engine::Color& fillColor,
                  const engine::Color& fillHighlighColor);
    // The new-segment effect.
    void SetOpenFxActive(bool active);
    bool IsCompleted() const;
    bool IsOpenFxActive() const;

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> fillHighlight;
    engine::Ref<engine::Transform> fxOpenHat;
};

class RoomProgressAward : public engine::Component {
  public:
    // Filled when completed; the prize picture shows until then.
    void SetState(bool completed, const engine::Color& fillColor,
                  const engine::Color& fillShadowColor);
    bool IsCompleted() const;

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Shadow> fillShadow;
    engine::Ref<engine::Object> prize;
};

class RoomProgress : public engine::Component {
  public:
    // current of total steps; with newProgress the latest filled segment
    // plays its effect (not once the bar is full).
    void SetProgress(int current, int total, bool newProgress, const engine::Color& fill,
                     const engine::Color& fillShadow);
    // Segments in use (the active ones).
    int ShownSegmentCount() const;
    int FilledSegmentCount() const;

    std::vector<engine::Ref<RoomProgressPart>> parts;
    engine::Ref<RoomProgressAward> award;

  protected:
    void Awake() override;
};
