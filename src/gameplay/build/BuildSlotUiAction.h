#pragma once
// One action button of a build slot's widget: a tap hands the button's own
// event asset to the widget, which sets it to its slot.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/build/ItemBuildSlotEvent.h"
#include "meta/screens/TavrelButton.h"

class BuildSlotUiAction : public engine::Component {
  public:
    using TapHandler = std::function<void(const std::shared_ptr<ItemBuildSlotEvent>&)>;

    BuildSlotUiAction() = default;
    BuildSlotUiAction(const BuildSlotUiAction& other)
        : Component(other), buildSlotEvent(other.buildSlotEvent) {}

    // Looks the button up, once.
    void Init();
    // The button's only action becomes `tapHandler` with this button's event.
    void SetListener(TapHandler tapHandler);
    void SetInteractable(bool interactable);
    TavrelButton* Button() const { return button_.Get(); }

    // Authored.
    std::shared_ptr<ItemBuildSlotEvent> buildSlotEvent;

  private:
    engine::Ref<TavrelButton> button_;
    bool initialized_ = false;
};
