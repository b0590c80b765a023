#pragma once
// Builders of the tuning data: the records of Variables with their curves and
// templates, the colour environments and the economy's numbers. A member left
// out keeps the game's default.
//
// assets/tuning/variables.json
//   {"gameplay": {"editorRotateSensitivity": f, "deviceRotateSensitivity": f,
//                 "deadZone": f, "onlyValidFolds": b},
//    "boxSideVars": {"foldEase": curve, "autoFoldEase": curve, "foldFailedEase": curve,
//                    "holdEase": curve, "tryOpenEase": curve},
//    "camera": {"boxExtentToFov": curve, "boxHeightToFov": curve,
//               "boxHeightToFollowOffset": curve},
//    "styrofoam": {"tapFx": fx},
//    "level": {"itemFullFx": fx, "boxPack": {"name": "BoxPack", "shape": shape,
//              "containerSlot": [x, y, z], "boxSlots": [[x, y, z], ...],
//              "boxDropOffSfx": "<sound id>"}},
//    "house": {"fxPlacePartInRoom": fx, "itemReveal": "<sound id>",
//              "grayscaleShader": "<shader name>"}}
//   fx: {"name": "Fx_StyroTap", "shape": shape}  (a burst's template)
//   curve: {"keys": [[time, value(, inTangent, outTangent)], ...]}
// assets/tuning/environments.json
//   {"environments": [{"name": "Day", "puzzleBackground": colour, "floorHighlight": colour,
//                      "buildAreaA": colour, "buildAreaB": colour}]}
// assets/tuning/economy.json
//   {"sellItemFromBuild": 10, "itemDuplicateSellValue": 100, "coinsForRv": 100,
//    "roomPackPriceNormal": 300, "roomPackPriceExpensive": 600, "coinGemValue": 50,
//    "roomWallPaperPrice": 500, "boxMoneyValue": 50, "itemValueCommon": 200,
//    "itemValueRare": 200, "itemValueEpic": 500, "itemValueOther": 25,
//    "expensiveModifier": 3, "itemValueStep": 10}

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "data/economy/EconomyManager.h"
#include "data/tuning/EnvironmentData.h"
#include "data/tuning/Variables.h"
#include "engine/core/World.h"

namespace content {

// The six records of Variables; its templates are made in `world`, outside
// every scene. Templates the document lacks are built with their defaults.
void BuildTuning(engine::World& world, const nlohmann::json& document, Variables& variables,
                 AssetLibrary& library);
// At least one environment comes out: the built-in one when the document has none.
std::vector<std::shared_ptr<EnvironmentData>> BuildEnvironments(const nlohmann::json& document);
void BuildEconomy(const nlohmann::json& document, EconomyNumbers& numbers);

}  // namespace content
