#pragma once
// One rarity: its titles, the colours of its label and build-slot progress, and
// the group whose look the boxes of its parts wear. Items point at one of the
// item database's rarities, and rarities compare by identity.

#include <memory>
#include <string>

#include "engine/math/Color.h"

class ItemGroupDefinition;

class ItemRarity {
  public:
    const std::string& Title() const { return title; }
    // The title the player reads.
    const std::string& TitleCn() const { return titleCn; }
    bool UseGroupBox() const { return useGroupBox; }
    const std::shared_ptr<ItemGroupDefinition>& Group() const { return group; }
    // Name of the rich-text font of the item-complete overlay.
    const std::string& ItemCompleteFont() const { return itemCompleteFont; }
    const engine::Color& BuildSlotProgressText() const { return buildSlotProgressText; }
    const engine::Color& BuildSlotProgressBg() const { return buildSlotProgressBg; }
    const engine::Color& TagBg() const { return tagBg; }

    std::string title;
    std::string titleCn;
    bool useGroupBox = false;  // nothing reads it
    std::shared_ptr<ItemGroupDefinition> group;
    std::string itemCompleteFont;
    engine::Color buildSlotProgressText = engine::Color::kWhite;
    engine::Color buildSlotProgressBg = engine::Color::kGray;
    engine::Color tagBg = engine::Color::kGray;
};
