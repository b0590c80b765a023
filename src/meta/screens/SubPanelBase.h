#pragma once
// A part of the in-level panel that is shown and hidden as one.

#include "engine/core/Component.h"
#include "engine/event/Event.h"

class TavrelButton;

class SubPanelBase : public engine::Component {
  public:
    SubPanelBase() = default;
    SubPanelBase(const SubPanelBase&) = default;

    // Activates its own object.
    virtual void Show();
    // Deactivates it.
    virtual void Hide();

    // The button's only action becomes `action`; it keeps its tap sound.
    void SetListener(TavrelButton* button, engine::Handler<> action);
};
