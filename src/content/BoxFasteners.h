#pragma once
// The fasteners and loose parts of a box template, built from the
// description's "fasteners" entries once its sides stand in their closed
// pose. Every kind is placed so that the contact rules decide as a player
// expects:
//   {"kind": "tape" | "sticker", "on": ["<side id>", ...], "width": 0.12,
//    "length": <units; default: from the first to the last side's centre>,
//    "sticker": "group" | "single" (stickers; default "single")}
//       lies on the outer face of the sides it names (all facing the same
//       way) and reaches into each of them, so that it glues exactly those;
//   {"kind": "rip", "on": [...], "pieces": 3, "width": 0.08, "bendDirection": 0}
//       a strip of pieces laid end to end across the sides it names;
//   {"kind": "strap" | "rope", "axis": "x" | "z", "offset": 0 (share of the
//    box along the axis), "buckle" | "knot": "top" | "front" | "back" | "left" | "right"}
//       a band around the box; it touches every face it crosses (a strap's
//       band lies under flaps that stand out of those faces, a rope's slab
//       crosses whatever it ties); the buckle or knot is its tap target;
//   {"kind": "lid"}  a loose side lying over the whole top;
//   {"kind": "peanuts", "rows": 3, "columns": 4}  a fixed pattern of peanuts
//       above the foam, released by the innermost flaps next to them.
// A bad entry is reported at its place and left out.

#include <nlohmann/json.hpp>

#include "content/BoxBuilder.h"

namespace content {

void BuildFastener(engine::World& world, BoxTemplate& box, const BoxBuildContext& context,
                   const nlohmann::json& fastener, int index);

}  // namespace content
