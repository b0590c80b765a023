#pragma once
// The loading scene: passes the publisher's start-up gate, then loads "Main"
// asynchronously and shows the progress on its bar.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

class LoadScene : public engine::Component {
  public:
    engine::Ref<engine::Image> barFill;

    // The gate's callback.
    void EnterGame();
    engine::Routine LoadSceneAsync();

  protected:
    void Awake() override;
    void Start() override;
};
