#pragma once
// The screen of auto-build mode: while it shows, a tap on a non-empty build
// slot spends a wrench to finish that slot's item. Showing, hiding and
// closing it are told through three flags.

#include <memory>

#include "base/ui/BasePanel.h"
#include "base/values/BoolValue.h"
#include "engine/core/Ref.h"
#include "meta/screens/TavrelButton.h"

class AutoBuildOverlay : public Tavrel::Base::BasePanel {
  public:
    TAVREL_PANEL_TYPE(AutoBuildOverlay, "AutoBuildOverlay");

    AutoBuildOverlay() = default;
    AutoBuildOverlay(const AutoBuildOverlay&) = default;

    // Shows the screen, then autoBuildOn.
    void Show() override;
    // Hides the screen, then autoBuildOff.
    void Hide() override;
    // The close button: autoBuildOClosed, then hidden by the screen manager.
    void OnCloseClicked();

    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOn;
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOff;
    std::shared_ptr<Tavrel::Base::BoolValue> autoBuildOClosed;
    engine::Ref<TavrelButton> closeBtn;  // authored
};
