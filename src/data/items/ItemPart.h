#pragma once
// One part of an item template; its object's name is the part id. The part's
// look is the mesh renderers on it and below it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "meta/house/RarityTagSpawn.h"

class ItemPart : public engine::Component {
  public:
    const std::string& Id() const { return gameObject().name(); }

    // The union of the world bounds of the mesh renderers on the part's active
    // objects; empty bounds at the origin when there is none.
    engine::Bounds GetWorldBounds() const;
    // The union of those renderers' own local bounds, likewise.
    engine::Bounds GetLocalBounds() const;

    void ShowRarityTag() { ShowRarityTag(1.0f); }
    // Shows the tag of the owning item's rarity, as the running game's item
    // database knows it; nothing for a part the database does not hold.
    void ShowRarityTag(float localScale);
    void HideRarityTag();

    engine::Ref<RarityTagSpawn> tagSpawn;
};
