#pragma once
// Builder of the box database: the archetypes with their candidate parts, the
// box templates that carry them, the five reuse lists, the boxes never drawn
// at random and the level-bound boxes. A box template here holds what the
// database reads (its id, its archetype below a foam block, its look as one
// shape); the sides and fasteners come with the box mechanics.
//
// assets/boxes/boxes.json
//   {"archetypes": [{"id": "Cushion", "parts": ["<part id>", ...]}],
//    "boxes": [{"id": "Box_Small_01", "archetype": "<archetype id>" (optional),
//               "minMoves": 0, "size": [x, y, z], "color": colour}],
//    "smallBoxes": ["<box id>", ...], "mediumBoxes": [...], "bigBoxes": [...],
//    "longBoxes": [...], "flatBoxes": [...], "excludeFromRandom": [...],
//    "singleBoxDB": {"levels": [5, 12], "interval": 10, "boxes": ["<box id>", ...]}}

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "content/AssetLibrary.h"
#include "content/ItemContent.h"
#include "data/db/BoxDB.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxPartEvent.h"
#include "gameplay/fx/TapTutorialEvent.h"

namespace content {

// The shared assets every part of every playable box tells: a flap starts to
// fold, a part takes a tap. The level listens to both.
struct BoxPartSignals {
    std::shared_ptr<BoxPartEvent> foldStarted;
    std::shared_ptr<Tavrel::Base::BoolValue> move;
    // The tap hints' show and hide assets, which the hint anchors of boxes
    // and the special contents raise and the in-level panel hears.
    std::shared_ptr<TapTutorialEvent> showTutorial;
    std::shared_ptr<TapTutorialEvent> hideTutorial;
    // The rip view: the look pose and the zooms a tearing strip sets.
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> ripTarget;
    std::shared_ptr<Tavrel::Base::FloatValue> ripZoomIn;
    std::shared_ptr<Tavrel::Base::FloatValue> ripZoomOut;
};

// The box templates by id.
using BoxTable = std::map<std::string, engine::Ref<Box>>;

// Fills the database's authored lists. When no reusable box comes out of the
// document, the built-in box is added (with an error) so that every fallback
// pick has a box to give.
BoxTable BuildBoxes(engine::World& world, const nlohmann::json& document,
                    const ItemCatalog& catalog, AssetLibrary& library, BoxDB& db,
                    const BoxPartSignals& signals = {});

extern const char* const kBuiltInBoxes;

}  // namespace content
