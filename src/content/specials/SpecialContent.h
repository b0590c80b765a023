#pragma once
// What the special items' first parts do when their box's foam bursts: the
// coin-and-gem heap (with its coin and gem templates), the wrench, the pet
// carrier (the house's carrier template) and the challenge bomb.
// Added to the templates that BuildSpecialItems made.

#include <memory>
#include <string>

#include "content/AssetLibrary.h"
#include "content/ItemContent.h"
#include "data/economy/EconomyManager.h"
#include "engine/core/World.h"
#include "gameplay/fx/TapTutorialEvent.h"
#include "meta/house/PetCarrier.h"

namespace content {

struct SpecialContentAssets {
    std::shared_ptr<EconomyManager> economy;
    std::shared_ptr<TapTutorialEvent> showTutorial;
    std::shared_ptr<TapTutorialEvent> hideTutorial;
    engine::Ref<PetCarrier> petCarrier;  // the template the pet content brings out
};

// Needs the special items of `catalog`; a special item without
// parts gets nothing (its box then pays coins and gems).
void AddSpecialContents(engine::World& world, const ItemCatalog& catalog,
                        const SpecialContentAssets& assets, AssetLibrary& library);

// The template part of that id when it is a special item's part carrying a
// content; null otherwise.
const ItemPart* SpecialContentPart(const ItemCatalog& catalog, const std::string& partId);

}  // namespace content
