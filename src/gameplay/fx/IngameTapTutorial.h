#pragma once
// The finger widget of the tap hints: shown over the transform a hint
// announces, hidden by any hide. This form keeps what it follows; placing
// the finger over it comes with the tap hints.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IngameTapTutorial : public engine::Component {
  public:
    IngameTapTutorial() = default;
    IngameTapTutorial(const IngameTapTutorial&) = default;

    void Show(engine::Ref<engine::Transform> positionHint);
    // Whatever transform is given.
    void Hide(engine::Ref<engine::Transform> positionHint);

    engine::Transform* CurrentHint() const { return currentHint_.Get(); }

  private:
    engine::Ref<engine::Transform> currentHint_;
};
