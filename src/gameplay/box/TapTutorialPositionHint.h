#pragma once
// A tap hint placed on a child object of a box part: below level 20, when its
// part can be tapped, it announces its own transform on the shared show
// asset; when its part folds it announces the hide. Another part's fold
// re-announces it after `delay`, when its part can still fold.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/fx/TapTutorialEvent.h"

class BoxPart;

class TapTutorialPositionHint : public engine::Component {
  public:
    // From this saved level on the box's own hints stay silent.
    static constexpr int kHintsBelowLevel = 20;

    TapTutorialPositionHint() = default;
    // A copy keeps the authored settings; it finds its own part.
    TapTutorialPositionHint(const TapTutorialPositionHint& other)
        : Component(other),
          delay(other.delay),
          showTutorial(other.showTutorial),
          hideTutorial(other.hideTutorial) {}

    // Called by its part when the part's interactable state is set.
    void OnPartActivated();
    void ShowTutorial();
    // Stops a delayed show, then announces the hide.
    void HideTutorial();
    // Listener of the fold-started asset.
    void OnFoldStarted(engine::Ref<BoxPart> boxPart);

    BoxPart* Part() const { return part_.Get(); }

    // --- authored
    float delay = 0.0f;  // seconds before a re-show after another part's fold
    std::shared_ptr<TapTutorialEvent> showTutorial;
    std::shared_ptr<TapTutorialEvent> hideTutorial;

  protected:
    void Awake() override;

  private:
    engine::Routine ShowTutorialCo();
    // Its part is Standard and can fold, and the level still has hints.
    bool PartCanBeHinted() const;

    engine::Ref<BoxPart> part_;
    bool partActive_ = false;
    engine::RoutineHandle show_;
};
