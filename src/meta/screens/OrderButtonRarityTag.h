#pragma once
// A rarity tag on an order button: a coloured body and the rarity's title.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

class ItemRarity;

class OrderButtonRarityTag : public engine::Component {
  public:
    OrderButtonRarityTag() = default;
    OrderButtonRarityTag(const OrderButtonRarityTag&) = default;

    // The body takes the rarity's tag colour (on its own material instance),
    // the title the rarity's title. Without a rarity the tag is left as it is.
    void Set(const ItemRarity* rarity);

    // Authored.
    engine::Ref<engine::Renderer> tagBody;
    engine::Ref<engine::Text> tagTitle;
};
