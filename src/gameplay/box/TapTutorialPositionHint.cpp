/*
 * Decides when a part's tap hint is announced and when it is withdrawn. OnPartActivated sets
 * partActive_, without which OnFoldStarted ignores every fold; after that a fold of its own part
 * hides the hint, and a fold of another part shows it again, at once or through the routine kept
 * in show_.
 */
#include "gameplay/box/TapTutorialPositionHint.h"

#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "gameplay/box/BoxPart.h"

namespace {

// Level 19 still has hints and level 20 has none; without a save there are none either.
bool LevelHasHints() {
    const SaveGameManager* save = SaveGameManager::Instance();
    return save != nullptr && save->Level() < TapTutorialPositionHint::kHintsBelowLevel;
}

}  // namespace

void TapTutorialPositionHint::Awake() {
    part_ = engine::Ref<BoxPart>(GetComponentInParent<BoxPart>(true));
}

bool TapTutorialPositionHint::PartCanBeHinted() const {
    BoxPart* part = part_.Get();
    return part != nullptr && !part->IsFolded() && part->CanFold() && LevelHasHints();
}

void TapTutorialPositionHint::OnPartActivated() {
    partActive_ = true;
    if (PartCanBeHinted())
        ShowTutorial();
}

void TapTutorialPositionHint::ShowTutorial() {
    if (showTutorial)
        showTutorial->SetValue(engine::Ref<engine::Transform>(&transform()));
}

engine::Routine TapTutorialPositionHint::ShowTutorialCo() {
    co_await engine::WaitSeconds{delay};
    // Folded meanwhile: the finger would point at nothing to tap.
    const BoxPart* part = part_.Get();
    if (part != nullptr && !part->IsFolded())
        ShowTutorial();
}

void TapTutorialPositionHint::HideTutorial() {
    if (show_.IsRunning())
        StopRoutine(show_);
    show_ = {};
    // The hide is announced even if the delayed show was stopped before it showed anything.
    if (hideTutorial)
        hideTutorial->SetValue(engine::Ref<engine::Transform>(&transform()));
}

void TapTutorialPositionHint::OnFoldStarted(engine::Ref<BoxPart> boxPart) {
    if (!partActive_ || !LevelHasHints())
        return;
    // This comes before PartCanBeHinted, which returns false for a part already folded and would
    // skip the hide.
    if (boxPart.Get() == part_.Get()) {
        HideTutorial();
        return;
    }
    if (!PartCanBeHinted())
        return;
    if (delay > 0.0f) {
        // One delayed show at a time: an older one would show a stale hint.
        if (show_.IsRunning())
            StopRoutine(show_);
        show_ = StartRoutine(ShowTutorialCo());
    } else {
        ShowTutorial();
    }
}
