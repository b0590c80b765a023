#pragma once
// The pet found in a box: adopt it for a rewarded video, or let it go. The
// pet content waits until a decision is made, reads it and hides the
// overlay; a successful adoption hides it at once.

#include <string>

#include "base/ui/BasePanel.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class LevelCompletePetOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(LevelCompletePetOverlay, "LevelCompletePetOverlay");

    enum class Result { None = 0, LetGo = 1, Adopt = 2 };
    static constexpr const char* kRvPlacement = "gift_tkrb";
    static constexpr const char* kPlaque = "game_out";

    LevelCompletePetOverlay() = default;
    LevelCompletePetOverlay(const LevelCompletePetOverlay&) = default;

    void Show() override;

    // The adopt button; the screen stays when the video fails.
    void AdoptClicked();
    // The let-go button; the caller hides the overlay.
    void DeclineClicked();

    Result Decision() const { return decision_; }

    std::string rvId = "PetAdopt";
    engine::Ref<engine::Object> adoptHat;  // authored

  protected:
    void OnDisable() override;

  private:
    void OnRvSuccess();
    void StopPlaqueTimer();

    Result decision_ = Result::None;
    engine::RoutineHandle showPlaqueCor_;
};
