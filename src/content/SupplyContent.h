#pragma once
// Builders of the box supply's authored parts: the crate templates that the
// orders bring their packs in, and the box queue with its guides.
//
// assets/supply/supply.json
//   {"crates": [{"name": "Crate_Free",
//                "body": shape, "lid": {"shape": shape, pose}, "sticker": {"shape": shape, pose},
//                "fxLand": {"position": [x, y, z]}, "landSfx": "<sound id>",
//                "openSfx": "<sound id>"}, ...],
//    "boxQueue": {"position": [x, y, z], "offZ": 15, "boxTweenDuration": 0.2,
//                 "boxTweenEase": "OutSine", "guides": [pose, ...]}}
//   shape and pose: ShapeContent.h. "sticker", "fxLand" and the sounds are
//   optional (an empty sound id is no sound); a crate without a lid is built
//   with the default lid. The queue's position is local to its parent.
//
// A missing or broken file is one error line and the built-in supply; a bad
// entry is a warning naming its place.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AssetLibrary.h"
#include "content/ShapeContent.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "gameplay/supply/BoxQueue.h"
#include "gameplay/supply/Container.h"

class OrderManager;

namespace content {

// Where the queue stands and how its boxes line up.
struct BoxQueueLayout {
    engine::Vector3 position{0.0f, 0.0f, 3.0f};
    float offZ = 15.0f;
    float boxTweenDuration = 0.2f;
    engine::Ease boxTweenEase = engine::Ease::OutSine;
    std::vector<Pose> guides;
};

struct SupplyAssets {
    std::map<std::string, engine::Ref<Container>> crates;  // crate templates by name
    std::string firstCrate;                                // the stand-in for unknown names
    BoxQueueLayout boxQueue;
    int missingOrBrokenFiles = 0;
    int problems = 0;
};

// One crate template from its entry, outside every scene: body, lid, the
// optional sticker, an inactive land burst and the sounds.
engine::Ref<Container> BuildCrateTemplate(engine::World& world, const nlohmann::json& in,
                                          AssetLibrary& library);
BoxQueueLayout ReadBoxQueueLayout(const nlohmann::json& in);
// The queue object "BoxQueue" under `parent` (a scene object, usually the
// level) with its guides below "Guides"; it takes its on position when made.
BoxQueue* BuildBoxQueue(engine::World& world, engine::Object* parent, const BoxQueueLayout& layout);

// The crate templates and the queue's layout of assets/supply/supply.json.
// Sounds are made in `library`: register its sounds after this call.
SupplyAssets LoadSupplyAssets(engine::World& world, const std::filesystem::path& assetsDir,
                              AssetLibrary& library);

// Sets each order's crate from the crate name its order id maps to (the
// crates of OrderAssets). An unknown or missing name gets the first crate
// with a warning. Returns the number of orders given a crate.
int AssignCrates(OrderManager& orders, const std::map<std::string, std::string>& cratesByOrderId,
                 const SupplyAssets& supply);

extern const char* const kBuiltInSupply;

}  // namespace content
