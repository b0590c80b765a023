#pragma once
// Finishes an item taken out of its slot for a wrench: the item is shown big,
// its missing parts pop in one by one, and the item-complete overlay offers
// collect or sell. The area goes off screen only for an item to be sold.

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/build/AutoBuildData.h"
#include "gameplay/level/TavrelRoutine.h"

class AutoBuildStandardRoutine : public TavrelRoutine<AutoBuildStandardData> {
  public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kPopScale = 1.3f;
    static constexpr float kPopSeconds = 0.24f;

    // The item rises to the middle of the screen, twice its size; the build
    // area (when given) and the box queue go off screen with it.
    static engine::Sequence ShowItem(Item& item, ItemBuildArea* areaOff);
    // The item-complete overlay takes the item, the missing parts pop in, then
    // the rarity tag, the sound and the overlay's actions.
    static engine::Routine CompleteItemCo(engine::Ref<Item> item);

  protected:
    engine::Routine ExecuteCo(AutoBuildStandardData standardData) override;
};
