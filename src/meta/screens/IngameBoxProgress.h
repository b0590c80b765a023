#pragma once
// The box-opening progress bar of the in-level panel: its fill follows the
// level's box progress at a pace of 1.5 s for a full bar.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class IngameBoxProgress : public engine::Component {
  public:
    IngameBoxProgress() = default;
    // A copy keeps the authored bar and makes its own tween.
    IngameBoxProgress(const IngameBoxProgress& other) : Component(other), barFill(other.barFill) {}

    // Listener of the level's box-progress value (0 to 1).
    void OnProgressUpdated(float progress);

    engine::Ref<engine::Image> barFill;  // authored

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { barFillTween_.Kill(); }

  private:
    float Fill() const;

    engine::Tween barFillTween_;
};
