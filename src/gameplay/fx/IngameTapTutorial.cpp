#include "gameplay/fx/IngameTapTutorial.h"

#include <utility>

#include "engine/core/Object.h"

void IngameTapTutorial::Show(engine::Ref<engine::Transform> positionHint) {
    gameObject().SetActive(true);
    currentHint_ = std::move(positionHint);
}

void IngameTapTutorial::Hide(engine::Ref<engine::Transform> /*positionHint*/) {
    gameObject().SetActive(false);
    currentHint_.Reset();
}
