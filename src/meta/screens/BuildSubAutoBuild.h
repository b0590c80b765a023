#pragma once
// The auto-build button of the build sub-panel: the wrench count, or a
// rewarded-video mark (or a lock) when the player holds no wrench. A tap
// opens auto-build with a wrench, or earns one with a video.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/screens/TavrelButton.h"

class BuildSubAutoBuild : public engine::Component {
  public:
    static constexpr const char* kRvPlacement = "skin_tkrb";

    BuildSubAutoBuild() = default;
    BuildSubAutoBuild(const BuildSubAutoBuild&) = default;

    // Visible exactly when the "skin_tkrb" video is ready, auto-build is
    // switched on and (forced, or the first wrench was received and some
    // build slot holds an item). The intro bubble shows once per save.
    void Show(bool interactable, bool force);
    void Hide();
    // The animator's "highlight".
    void Highlight();
    void AddThreeWrenches();
    // Count, video mark or lock from the saved wrenches.
    void UpdateWrenchCount();

    // The button's own listener.
    void OnTap();
    void GoToAutoBuild();
    void OnRvSuccess();

    // Authored.
    engine::Ref<engine::Object> rvIcon;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Object> addThree;
    engine::Ref<engine::Object> intro;
    engine::Ref<engine::Object> jiesuo;
    // Found on the same object when created, unless authored.
    engine::Ref<TavrelButton> btn;
    engine::Ref<engine::Animator> animator;

  protected:
    void Awake() override;
    void OnEnable() override { UpdateWrenchCount(); }
    void OnDisable() override;

  private:
    bool videoPending_ = false;  // a "skin_tkrb" video is on its way
};
