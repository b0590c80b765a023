#pragma once
// The finger widget of the tap hints: shown over the transform a hint
// announces and kept over it after every frame, hidden by any hide, and
// hidden too once what it follows is gone.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IngameTapTutorial : public engine::Component {
  public:
    IngameTapTutorial() = default;
    IngameTapTutorial(const IngameTapTutorial& other) : Component(other), finger(other.finger) {}

    void Show(engine::Ref<engine::Transform> positionHint);
    // Whatever transform is given.
    void Hide(engine::Ref<engine::Transform> positionHint);

    engine::Transform* CurrentHint() const { return currentHint_.Get(); }

    // Authored: the finger graphic; the widget's own transform when none.
    engine::Ref<engine::Transform> finger;

  protected:
    void LateUpdate() override;

  private:
    engine::Ref<engine::Transform> currentHint_;
    engine::Ref<engine::Camera> mainCam_;
    engine::Ref<engine::Camera> uiCam_;
};
