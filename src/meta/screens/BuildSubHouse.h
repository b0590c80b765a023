#pragma once
// The house button of the build sub-panel with its badge of new items.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/screens/TavrelButton.h"

// The badge: how many new items wait in the house.
class BuildSubHouseNewItems : public engine::Component {
  public:
    BuildSubHouseNewItems() = default;
    BuildSubHouseNewItems(const BuildSubHouseNewItems&) = default;

    engine::Ref<engine::Text> count;  // authored
};

class BuildSubHouse : public engine::Component {
  public:
    BuildSubHouse() = default;
    BuildSubHouse(const BuildSubHouse&) = default;

    void Show(bool interactable);
    void Hide();
    void SetInteractable(bool interactable);
    // The badge shows the save's new items while they do not fly into the
    // house by themselves; with blink the button blinks.
    void UpdateNewItemCount(bool blink);

    // Authored; the level mode's GoToHouse listens to its click.
    engine::Ref<TavrelButton> goToHouse;
    engine::Ref<BuildSubHouseNewItems> newItems;
    engine::Ref<engine::Object> houseBtnBlink;
};
