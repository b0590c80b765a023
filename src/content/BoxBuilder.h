#pragma once
// Builds the object tree of a box template from its compact description: a
// bottom, four walls (hinged flaps, fixed to the bottom, or none), the flaps
// on them in their overlap order, nested flaps, and the foam with its
// archetype. The contact rules of the box mechanics then decide as a player
// expects: a flap lying on top of another holds it, a flap lying outside a
// wall holds the wall, and every fold ends in its resting pose.
//
// The description is an entry of assets/boxes/boxes.json (the members the box
// database reads are described in BoxContent.h):
//   {"id": "Box_Small_01", "archetype": "Small", "minMoves": 4,
//    "size": [x, y, z]       width, wall height and depth (outer, units),
//    "color": colour,
//    "thickness": 0.04       of every side; from 0.032 up, so that the flap
//                            lying right on top of another is within the
//                            contact reach (default 0.04),
//    "bottom": {"name": "Bottom"},
//    "walls": {"front" | "back" | "left" | "right": wall},   a face left out is a
//                            plain hinged wall; front is -z, back +z, left -x, right +x
//    "topOrder": ["left", "right", "front", "back"],  faces whose top flaps
//                            overlap, lowest first: each lies on the ones before
//                            it that it covers
//    "fasteners": [{"kind": "tape" | "sticker" | "rip" | "strap" | "rope" | "lid" |
//                  "peanuts", ...}]}   (BoxFasteners.h)
//   wall: {"wall": "flap" (default) | "fixed" | "none" | "loose" (a side without
//          a hinge standing in the wall's place, outside the tree; no flaps),
//          "top": flap,            the flap on the wall's top edge
//          "flaps": [flap, ...]}   more flaps, on any edge ("left", "right"
//                                  wings belong on the front and back walls,
//                                  which span the full width)
//   flap: {"id": "Front_Top",      default: the parent's id and the edge
//          "edge": "top" | "left" | "right",      of the parent (default "top")
//          "angle": 90,            closed hinge angle: 90 folds it in, 0 keeps it
//                                  in the parent's plane
//          "length": 0.5,          share of the box's size along the closed flap
//          "width": 1,             share of the parent's edge
//          "offset": 0,            centre along the edge, as a share of it
//          "layer": 0,             lying on how many flaps (top flaps: from topOrder;
//                                  nested flaps: the parent's when in its plane)
//          "ignores": ["<flap id>"],  parts that do not pin this flap's parent
//          "flaps": [flap, ...]}

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/values/BoolValue.h"
#include "base/values/FloatValue.h"
#include "base/values/PositionAndRotationValue.h"
#include "content/AssetLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "gameplay/box/Box.h"
#include "gameplay/box/BoxPartEvent.h"
#include "meta/house/RarityTag.h"
#include "gameplay/startup/AudioSfx.h"

class BoxSide;

namespace content {

enum class BoxFace { Front = 0, Back = 1, Left = 2, Right = 3 };
inline constexpr int kBoxFaceCount = 4;
const char* BoxFaceName(BoxFace face);

struct FlapDescription {
    enum class Edge { Top, Left, Right };

    std::string id;
    Edge edge = Edge::Top;
    float angle = 90.0f;
    float length = 0.5f;
    float width = 1.0f;
    float offset = 0.0f;
    std::optional<int> layer;
    std::vector<std::string> ignores;
    std::vector<FlapDescription> flaps;
};

struct WallDescription {
    enum class Kind { Flap, Fixed, None, Loose };

    Kind kind = Kind::Flap;
    std::optional<FlapDescription> top;
    std::vector<FlapDescription> flaps;
};

struct BoxDescription {
    static constexpr float kDefaultThickness = 0.04f;
    static constexpr float kMinThickness = 0.032f;

    std::string id;
    std::string archetype;
    int minMoves = 0;
    engine::Vector3 size{0.8f, 0.6f, 0.8f};
    engine::Color color{0.78f, 0.64f, 0.48f, 1.0f};
    float thickness = kDefaultThickness;
    std::string bottomName = "Bottom";
    std::array<WallDescription, kBoxFaceCount> walls;
    std::vector<BoxFace> topOrder;
    nlohmann::json fasteners = nlohmann::json::array();
};

// What a fastener builder gets: the template being built and its sides by id.
struct BoxTemplate {
    engine::Object* root = nullptr;
    Box* box = nullptr;
    engine::Object* bottom = nullptr;
    engine::Object* foam = nullptr;
    std::map<std::string, engine::Object*> sides;  // side objects by id (walls and flaps)
    const BoxDescription* description = nullptr;
};

struct BoxBuildContext {
    using CandidateBuilder = std::function<void(engine::World&, engine::Object& archetypeObject,
                                                const std::string& archetypeId)>;

    AssetLibrary* library = nullptr;  // required
    // The shared assets every part of every box tells.
    std::shared_ptr<BoxPartEvent> onFoldStarted;
    std::shared_ptr<Tavrel::Base::BoolValue> onMove;
    // What the box's rarity tag spawn shows; none: no tag.
    engine::Ref<RarityTag> rarityTag;
    // The rip view's look pose and zooms, shared with the cameras.
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> ripTarget;
    std::shared_ptr<Tavrel::Base::FloatValue> ripZoomIn;
    std::shared_ptr<Tavrel::Base::FloatValue> ripZoomOut;
    // The cut and untie sounds.
    std::shared_ptr<AudioSfx> strapSfx;
    std::shared_ptr<AudioSfx> ropeSfx;
    // Adds the archetype's candidate parts below its object; none when empty.
    CandidateBuilder addCandidates;
};

// Whether the entry describes the box's mechanics (it has "walls").
bool DescribesBoxMechanics(const nlohmann::json& entry);
// Reads the entry; a bad member is reported at its place and keeps its default.
BoxDescription ReadBoxDescription(const nlohmann::json& entry);
// A template (outside every scene) named after the description's id.
Box* BuildBoxTemplate(engine::World& world, const BoxDescription& description,
                      const BoxBuildContext& context);

}  // namespace content
