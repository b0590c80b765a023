#pragma once
// What a playable box shows besides its mechanics: the red blink of a side
// tapped the wrong way (through one blink controller per box, so one blink
// runs at a time) and, when its description asks for them, the tap hints.
//
//   "hints": {"delay": 0.6}    an anchor on every hinged side; after another
//                              part's fold, a hint shows again after `delay` s

#include <nlohmann/json.hpp>

#include "content/BoxContent.h"
#include "engine/core/World.h"
#include "gameplay/box/Box.h"

namespace content {

void AddBoxFeedback(engine::World& world, Box& box, const nlohmann::json& entry,
                    const BoxPartSignals& signals);

}  // namespace content
