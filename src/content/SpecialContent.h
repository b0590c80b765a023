#pragma once
// What the special items' first parts do when their box's foam bursts: the
// coin-and-gem heap (with its coin and gem templates), the wrench, the pet
// carrier (holding the first pet of the pet list) and the challenge bomb.
// Added to the templates that BuildSpecialItems made.

#include <memory>
#include <string>

#include "content/AssetLibrary.h"
#include "content/ItemContent.h"
#include "data/economy/EconomyManager.h"
#include "engine/core/World.h"
#include "gameplay/fx/TapTutorialEvent.h"

namespace content {

struct SpecialContentAssets {
    std::shared_ptr<EconomyManager> economy;
    std::shared_ptr<TapTutorialEvent> showTutorial;
    std::shared_ptr<TapTutorialEvent> hideTutorial;
};

// Needs the special items and the pets of `catalog`; a special item without
// parts gets nothing (its box then pays coins and gems).
void AddSpecialContents(engine::World& world, const ItemCatalog& catalog,
                        const SpecialContentAssets& assets, AssetLibrary& library);

// The template part of that id when it is a special item's part carrying a
// content; null otherwise.
const ItemPart* SpecialContentPart(const ItemCatalog& catalog, const std::string& partId);

}  // namespace content
