#pragma once
// The label over a part or a box in play: the rarity's tag colour on the
// standard tag and the rarity's title; pets have a tag of their own.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

class ItemDB;
class ItemRarity;

class RarityTag : public engine::Component {
  public:
    RarityTag() = default;
    RarityTag(const RarityTag&) = default;

    // The pet tag for the database's pet rarity, the standard tag otherwise;
    // null dresses nothing.
    void Set(const std::shared_ptr<ItemRarity>& rarity);
    bool ShowsPetTag() const;

    engine::Ref<engine::MeshRenderer> tagStd;
    engine::Ref<engine::MeshRenderer> tagPet;
    engine::Ref<engine::Text> tagTitle;
    std::shared_ptr<const ItemDB> itemDB;
};
