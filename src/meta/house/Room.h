#pragma once
// One room of the house: its items, its pets and the item group they belong
// to. The house numbers its rooms and gives each its unlock level.

#include <memory>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "meta/house/Pet.h"

class Room : public engine::Component {
  public:
    enum class RoomState { Locked = 0, Open = 1 };

    // Id from the object's name, the item threshold and the unlock level.
    void InitWithId(int itemsToOpen, int unlocksOnLevel);

    const RoomId& Id() const { return id; }
    const std::shared_ptr<ItemGroupDefinition>& Group() const { return group; }
    const engine::Color& UITextColor() const { return uiTextColor; }
    const engine::Color& UiBackgroundColor() const { return uiBackgroundColor; }
    const engine::Color& UiBackgroundShadowColor() const { return uiBackgroundShadowColor; }
    int ItemsToOpenOverride() const { return itemsToOpenOverride; }
    int TotalItemsToOpen() const { return totalItemsToOpen; }
    int UnlocksOnLevel() const { return unlocksOnLevel; }
    RoomState State() const { return state; }
    // Every item below the room, inactive ones included, found on first use.
    const std::vector<engine::Ref<Item>>& Items();
    // Every pet below the room, inactive ones included, found with the items.
    const std::vector<engine::Ref<Pet>>& Pets();
    int ItemCount() { return static_cast<int>(Items().size()); }

    RoomId id;
    std::shared_ptr<ItemGroupDefinition> group;
    engine::Color uiTextColor = engine::Color::kWhite;
    engine::Color uiBackgroundColor = engine::Color::kGray;
    engine::Color uiBackgroundShadowColor = engine::Color::kBlack;
    std::vector<engine::Ref<Item>> items;
    int itemsToOpenOverride = 0;
    int totalItemsToOpen = 0;
    int unlocksOnLevel = 0;
    std::vector<engine::Ref<Pet>> pets;
    RoomState state = RoomState::Locked;

  private:
    void FindItemsAndPets();
};
