/*
 * Turns one JSON entry into a BoxDescription, then builds a box template in the world from it.
 * Reading reports values it cannot use and replaces or drops them, so that building works with
 * corrected numbers. Builder makes the bottom, then the walls with their top flaps, stacks the top
 * flaps, hangs the nested flaps and last adds foam, rarity tag, ignore lists and fasteners. That
 * order matters: nested flaps can take over their parent's layer, ignore lists look up sides by
 * id, and fasteners are handed the filled result.
 */
#include "content/BoxBuilder.h"

#include <algorithm>
#include <cmath>

#include "base/util/Layers.h"
#include "content/BoxFasteners.h"
#include "content/JsonFields.h"
#include "content/ShapeContent.h"
#include "data/items/Archetype.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerSelectable.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/JsonRead.h"
#include "gameplay/box/BoxSide.h"
#include "gameplay/box/BoxSideBottom.h"
#include "gameplay/box/BoxSideFree.h"
#include "gameplay/box/IgnorePartsBehaviour.h"
#include "gameplay/box/Styrofoam.h"
#include "gameplay/fx/BlinkFxColor.h"
#include "meta/house/RarityTagSpawn.h"

namespace content {

namespace {

using Edge = FlapDescription::Edge;
using Tavrel::Base::Layers;

// The contact query reaches two layers up from a flap: stacking further puts
// a flap out of reach of the one it covers.
constexpr int kContactReachLayers = 2;
// Tolerance for edges that only touch, so that rounding does not turn them into a conflict.
// ReadFlap adds it to a share of the parent's edge, Overlap takes it off world lengths.
constexpr float kOverlapSlack = 1e-4f;

// Both tables are indexed by the number of a BoxFace, and ReadFace turns an index back into one,
// so their order has to match the enum. The lower-case names are the JSON keys; the capitalised
// ones become the walls' ids, so an ignore list names the front wall "Front", not "front".
constexpr const char* kFaceNames[kBoxFaceCount] = {"front", "back", "left", "right"};
constexpr const char* kFaceObjectNames[kBoxFaceCount] = {"Front", "Back", "Left", "Right"};

// ---------------------------------------------------------------- reading

bool ReadFace(const std::string& name, BoxFace& face) {
    for (int i = 0; i < kBoxFaceCount; ++i) {
        if (name == kFaceNames[i]) {
            face = static_cast<BoxFace>(i);
            return true;
        }
    }
    return false;
}

// A share in (0, 1]; reported and replaced otherwise.
void ReadShare(const nlohmann::json& in, const char* name, float& out) {
    // Starting from the current value lets an absent member pass the test and keep its default.
    // Negating the whole condition also turns away NaN. With a default of 1, a share of 1.5 is
    // reported and out stays 1.
    float value = out;
    engine::ReadMember(in, name, value);
    if (!(value > 0.0f && value <= 1.0f)) {
        // Nothing reads the place by name; it has to be alive while the problem is reported. The
        // same pattern recurs throughout, so keep each place declared before the report and in its
        // own scope.
        const engine::JsonPlace place = engine::JsonPlace::Member(name);
        engine::ReportJsonProblem("a share that is not in (0, 1], using " + std::to_string(out));
        return;
    }
    out = value;
}

// Reads one flap and, through its "flaps" array, the whole subtree below it. A member that cannot
// be used is reported and replaced on its own, so the rest of the flap survives. A nested flap
// without an edge hangs on its parent's top, whatever edge the parent hangs on.
FlapDescription ReadFlap(const nlohmann::json& in, Edge defaultEdge) {
    FlapDescription flap;
    flap.edge = defaultEdge;
    if (!engine::ExpectObject(in))
        return flap;
    engine::ReadMember(in, "id", flap.id);
    if (const auto edge = in.find("edge"); edge != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("edge");
        // A value that is no string becomes empty text, which ends in the report below and leaves
        // defaultEdge in force.
        const std::string text = edge->is_string() ? edge->get<std::string>() : std::string();
        if (text == "top") {
            flap.edge = Edge::Top;
        } else if (text == "left") {
            flap.edge = Edge::Left;
        } else if (text == "right") {
            flap.edge = Edge::Right;
        } else {
            engine::ReportJsonProblem("an edge that is not \"top\", \"left\" or \"right\"");
        }
    }
    engine::ReadMember(in, "angle", flap.angle);
    if (!(flap.angle >= -180.0f && flap.angle <= 180.0f)) {
        const engine::JsonPlace place = engine::JsonPlace::Member("angle");
        engine::ReportJsonProblem("an angle outside [-180, 180], using 90");
        flap.angle = 90.0f;
    }
    ReadShare(in, "length", flap.length);
    ReadShare(in, "width", flap.width);
    engine::ReadMember(in, "offset", flap.offset);
    // Runs after the width is read, because the test needs both. They are shares of the parent's
    // edge, the offset measured from its middle: width 0.5 with offset 0.25 reaches 0.25 + 0.25 =
    // 0.5 and just fits, while offset 0.3 reaches 0.55 and is set back to 0.
    if (std::fabs(flap.offset) + flap.width * 0.5f > 0.5f + kOverlapSlack) {
        const engine::JsonPlace place = engine::JsonPlace::Member("offset");
        engine::ReportJsonProblem("the flap would stand over its parent's edge, using 0");
        flap.offset = 0.0f;
    }
    // The layer stays unset when it is missing or unreadable. That differs from 0: an unset layer
    // is worked out by BuildChild or LayerTopFlaps, while a given one, 0 included, is kept.
    if (const auto layer = in.find("layer"); layer != in.end()) {
        int value = 0;
        const engine::JsonPlace place = engine::JsonPlace::Member("layer");
        if (engine::ReadJson(*layer, value)) {
            if (value < 0) {
                engine::ReportJsonProblem("a layer below 0, using 0");
                value = 0;
            }
            flap.layer = value;
        }
    }
    engine::ReadMember(in, "ignores", flap.ignores);
    if (const auto children = in.find("flaps"); children != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("flaps");
        if (!children->is_array()) {
            engine::ReportJsonProblem("expected an array");
        } else {
            for (std::size_t i = 0; i < children->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                flap.flaps.push_back(ReadFlap((*children)[i], Edge::Top));
            }
        }
    }
    return flap;
}

WallDescription ReadWall(const nlohmann::json& in) {
    WallDescription wall;
    if (!engine::ExpectObject(in))
        return wall;
    // A wall object without a "wall" member is a hinged one. Its top flap is kept apart from its
    // other flaps because Build stacks the top flaps of all faces before anything is hung on them.
    std::string kind = "flap";
    engine::ReadMember(in, "wall", kind);
    if (kind == "flap") {
        wall.kind = WallDescription::Kind::Flap;
    } else if (kind == "fixed") {
        wall.kind = WallDescription::Kind::Fixed;
    } else if (kind == "none") {
        wall.kind = WallDescription::Kind::None;
    } else if (kind == "loose") {
        wall.kind = WallDescription::Kind::Loose;
    } else {
        const engine::JsonPlace place = engine::JsonPlace::Member("wall");
        engine::ReportJsonProblem("a wall that is not \"flap\", \"fixed\", \"none\" or \"loose\"");
    }
    if (const auto top = in.find("top"); top != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("top");
        wall.top = ReadFlap(*top, Edge::Top);
        // The top flap hangs on the wall's top edge whatever the entry says; an authored "left" is
        // overwritten without a report.
        wall.top->edge = Edge::Top;
    }
    if (const auto flaps = in.find("flaps"); flaps != in.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("flaps");
        if (!flaps->is_array()) {
            engine::ReportJsonProblem("expected an array");
        } else {
            for (std::size_t i = 0; i < flaps->size(); ++i) {
                const engine::JsonPlace element = engine::JsonPlace::Element(i);
                wall.flaps.push_back(ReadFlap((*flaps)[i], Edge::Top));
            }
        }
    }
    // BuildWall returns no side for these two kinds, so there would be no hinge frame to hang
    // flaps in. Clearing the top also makes ReadBoxDescription turn the face away if topOrder
    // names it.
    if ((wall.kind == WallDescription::Kind::None || wall.kind == WallDescription::Kind::Loose) &&
        (wall.top || !wall.flaps.empty())) {
        engine::ReportJsonProblem(
            "a face without a hinged or fixed wall carries no flaps; leaving them out");
        wall.top.reset();
        wall.flaps.clear();
    }
    return wall;
}

// ---------------------------------------------------------------- building

// A side as built: its objects and its slab in its hinge's frame (x across,
// y from the hinge, z through it).
struct BuiltSide {
    // The pointers refer to objects made by the world, so copying a BuiltSide, as Build does for
    // the tops, copies no scene object.
    std::string id;
    engine::Object* side = nullptr;   // carries the BoxSide (or is the fixed wall)
    engine::Object* hinge = nullptr;  // the frame the slab and the children hang in
    engine::Object* meshObject = nullptr;
    BoxSide* flap = nullptr;  // none for a fixed wall
    float width = 0.0f;
    float length = 0.0f;
    float centerX = 0.0f;
    // Stacking layer of a flap, counted in slab thicknesses outward from the hinge. It is
    // unrelated to the object layers in Layers and does not move a wall's slab.
    int layer = 0;
    bool wall = false;  // a wall's slab lies inward of its hinge, a flap's outward
};

// State of one build: Build is the entry, and the other methods fill result and ignoring as they
// go. It keeps references to the world, the description and the context, and ignoring points at
// flaps inside the description, so all of them must outlive the builder.
struct Builder {
    engine::World& world;
    const BoxDescription& d;
    const BoxBuildContext& context;
    BoxTemplate result;
    std::vector<std::pair<BoxSide*, const FlapDescription*>> ignoring;

    float T() const { return d.thickness; }

    // The box's size along a closed flap's direction.
    float SizeAlong(const engine::Vector3& direction) const {
        // Weights each box dimension by the direction's part on that axis, sign ignored. For a box
        // of {0.6, 0.4, 0.5}, direction (0, 0, -1) gives 0.5 and (1, 0, 0) gives 0.6.
        return std::fabs(direction.x) * d.size.x + std::fabs(direction.y) * d.size.y +
               std::fabs(direction.z) * d.size.z;
    }

    // With a thickness of 0.04 a wall's slab is centred at +0.02, a flap's at -0.02 on layer 0,
    // -0.06 on layer 1 and -0.10 on layer 2. Slabs on neighbouring layers therefore touch without
    // cutting into each other.
    float SlabCenterZ(const BuiltSide& s) const {
        return s.wall ? T() * 0.5f : -(static_cast<float>(s.layer) + 0.5f) * T();
    }

    // Hinge, width, length and stacking layer must be set in s beforehand, since mesh, collider
    // and position are taken from them. The layer argument is the engine's object layer, not
    // s.layer.
    void AddSlab(BuiltSide& s, const std::string& material, int layer) {
        engine::Object* meshObject = world.CreateObject(s.id + "_Mesh", s.hinge);
        meshObject->SetLayer(layer);
        Shape shape;
        shape.size = {s.width, s.length, T()};
        shape.color = d.color;
        shape.material = material;
        AddShape(*meshObject, shape, *context.library);
        auto* box = meshObject->AddComponent<engine::BoxCollider>();
        box->SetSize(shape.size);
        s.meshObject = meshObject;
        PlaceSlab(s);
    }

    void PlaceSlab(const BuiltSide& s) const {
        // The slab starts at the hinge line and reaches out along y, so its centre lies half a
        // length away.
        s.meshObject->transform().SetLocalPosition({s.centerX, s.length * 0.5f, SlabCenterZ(s)});
    }

    void Wire(BoxPart& part) const {
        part.onFoldStarted = context.onFoldStarted;
        part.onMove = context.onMove;
    }

    // A hinged side under `parent` at a local pose, closed at `angle`.
    BuiltSide BuildFlap(engine::Object& parent, const std::string& id,
                        const engine::Vector3& position, float zTurn, float angle, bool wall) {
        BuiltSide s;
        s.id = id;
        s.wall = wall;
        s.side = world.CreateObject(id, &parent);
        s.side->transform().SetLocalPosition(position);
        // The pose is split over two objects: the side sits on the parent's edge and turns within
        // its plane, and the hinge below it carries the fold angle. Slab, joint and child flaps
        // hang under the hinge, which is also the BoxSide's rotateAxis, so they follow it
        // together.
        s.side->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, zTurn));
        s.hinge = world.CreateObject(id + "_Hinge", s.side);
        s.hinge->transform().SetLocalRotation(engine::Euler(angle, 0.0f, 0.0f));
        s.flap = s.side->AddComponent<BoxSide>();
        s.flap->id = id;
        s.flap->rotateAxis = engine::Ref<engine::Transform>(&s.hinge->transform());
        Wire(*s.flap);
        // emplace keeps the first entry when an id repeats. The later side is still built, but a
        // lookup by id finds the earlier one.
        result.sides.emplace(id, s.side);
        return s;
    }

    // Second half of building a hinged side; the caller first fills in width and length, which
    // BuildFlap leaves at 0. Besides the slab it adds a darker bar, half as thick, along the hinge
    // line.
    void FinishFlap(BuiltSide& s) {
        AddSlab(s, "box_base", Layers::BoxSide);
        s.flap->mesh =
            engine::Ref<engine::MeshRenderer>(s.meshObject->GetComponent<engine::MeshRenderer>());
        engine::Object* joint = world.CreateObject(s.id + "_Joint", s.hinge);
        Shape bar;
        bar.size = {s.width, T() * 0.5f, T() * 0.5f};
        bar.color = d.color * 0.8f;
        // Set apart from the 0.8 shading, so the bar's alpha is full whatever the box colour has.
        bar.color.a = 1.0f;
        bar.material = "box_extras";
        s.flap->joint = engine::Ref<engine::MeshRenderer>(AddShape(*joint, bar, *context.library));
        joint->transform().SetLocalPosition({s.centerX, 0.0f, SlabCenterZ(s)});
    }

    // A slab standing unhinged in a wall's place, part of the bottom's object.
    BuiltSide StandingWall(const std::string& id, const std::string& objectName,
                           const engine::Vector3& position, float zTurn, float width, int layer) {
        BuiltSide s;
        s.id = id;
        s.wall = true;
        s.side = world.CreateObject(objectName, result.bottom);
        s.side->transform().SetLocalPosition(position);
        // Without a hinge object in between, the turn and the 90 degrees that raise the wall go
        // into one rotation, multiplied in the order in which BuildFlap nests hinge under side.
        // Using the side as its own hinge gives the slab and any child flaps the same frame as on
        // a closed hinged wall.
        s.side->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, zTurn) *
                                             engine::Euler(90.0f, 0.0f, 0.0f));
        s.hinge = s.side;
        s.width = width;
        s.length = d.size.y;
        AddSlab(s, "box_base", layer);
        result.sides.emplace(id, s.side);
        return s;
    }

    // A loose side standing in a wall's place: no hinge, no member of the tree.
    std::optional<BuiltSide> BuildLooseWall(const std::string& id, const engine::Vector3& position,
                                            float zTurn, float width) {
        // StandingWall enters the side in result.sides, so it can be found by id, while the empty
        // return keeps Build from hanging flaps on it.
        const BuiltSide s = StandingWall(id, id, position, zTurn, width, Layers::BoxSide);
        auto* side = s.side->AddComponent<BoxSideFree>();
        side->id = id;
        side->mesh =
            engine::Ref<engine::MeshRenderer>(s.meshObject->GetComponent<engine::MeshRenderer>());
        Wire(*side);
        return std::nullopt;  // nothing hangs on it
    }

    // The wall of a face, hinged on the bottom or fixed to it; none for "none".
    std::optional<BuiltSide> BuildWall(BoxFace face, const WallDescription& wall) {
        const float w = d.size.x;
        const float depth = d.size.z;
        // Positions are in the bottom's frame, where x runs across the box and y along its depth.
        // The turn points each side's y axis away from the box, so the same 90 degree fold raises
        // all four walls.
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        float zTurn = 0.0f;
        float width = w;
        switch (face) {
            case BoxFace::Front:
                position = {0.0f, depth * 0.5f, 0.0f};
                break;
            case BoxFace::Back:
                position = {0.0f, -depth * 0.5f, 0.0f};
                zTurn = 180.0f;
                break;
            case BoxFace::Left:
                position = {-w * 0.5f, 0.0f, 0.0f};
                zTurn = 90.0f;
                // The left and right walls stand between the front and back ones, which take one
                // thickness at either end: a depth of 0.6 with thickness 0.04 leaves 0.52.
                width = depth - 2.0f * T();
                break;
            case BoxFace::Right:
                position = {w * 0.5f, 0.0f, 0.0f};
                zTurn = -90.0f;
                width = depth - 2.0f * T();
                break;
        }
        const std::string id = kFaceObjectNames[static_cast<int>(face)];
        WallDescription::Kind kind = wall.kind;
        if (kind == WallDescription::Kind::None)
            return std::nullopt;
        if (kind == WallDescription::Kind::Loose)
            return BuildLooseWall(id, position, zTurn, width);
        if (kind == WallDescription::Kind::Flap) {
            BuiltSide s = BuildFlap(*result.bottom, id, position, zTurn, 90.0f, true);
            s.width = width;
            s.length = d.size.y;
            FinishFlap(s);
            return s;
        }
        // A fixed wall is part of the bottom: it blocks taps but takes no part in the rules.
        return StandingWall(id, id + "_Wall", position, zTurn, width, Layers::BoxPartTouch);
    }

    // A flap hung on an edge of `parent`, without its own children yet.
    BuiltSide BuildChild(const BuiltSide& parent, const FlapDescription& flap) {
        // Indexed by Edge, so the order has to match the enum. An unnamed flap is called after its
        // parent and edge: "Front_Top" on the front wall, then "Front_Top_Top" on that flap. Two
        // unnamed flaps on the same edge get the same id and are reported below.
        static constexpr const char* kEdgeNames[] = {"Top", "Left", "Right"};
        const std::string id =
            !flap.id.empty() ? flap.id : parent.id + "_" + kEdgeNames[static_cast<int>(flap.edge)];
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        float zTurn = 0.0f;
        float edgeLength = parent.width;
        switch (flap.edge) {
            case Edge::Top:
                position = {parent.centerX + flap.offset * parent.width, parent.length, 0.0f};
                break;
            // The offset follows the flap's own x axis, which the turn points up the parent's left
            // edge but down its right edge. On a parent 0.6 long, offset 0.25 puts the hinge at
            // 0.6 * 0.75 = 0.45 on the left and 0.6 * 0.25 = 0.15 on the right.
            case Edge::Left:
                position = {parent.centerX - parent.width * 0.5f,
                            parent.length * (0.5f + flap.offset), 0.0f};
                zTurn = 90.0f;
                edgeLength = parent.length;
                break;
            case Edge::Right:
                position = {parent.centerX + parent.width * 0.5f,
                            parent.length * (0.5f - flap.offset), 0.0f};
                zTurn = -90.0f;
                edgeLength = parent.length;
                break;
        }
        if (result.sides.contains(id)) {
            engine::ReportJsonProblem("a second flap is named \"" + id +
                                      "\"; give every flap its own id");
        }
        BuiltSide s = BuildFlap(*parent.hinge, id, position, zTurn, flap.angle, false);
        s.width = flap.width * edgeLength;
        // Needs the hinge already posed, because the length is a share of the box's size in the
        // direction the closed flap points. A front top flap at 90 degrees points along z, so
        // length 0.5 on a box 0.6 deep gives 0.3. The direction is a world one, which relies on
        // the template's root being unrotated.
        const engine::Vector3 along = s.hinge->transform().TransformDirection(engine::kVector3Up);
        s.length = flap.length * SizeAlong(along);
        // An authored layer wins. Otherwise a flap bent less than 1 degree from another flap takes
        // that flap's layer: next to a parent on layer 2, layer 0 would leave a step of two
        // thicknesses. A flap on a wall starts at 0.
        if (flap.layer) {
            s.layer = *flap.layer;
        } else if (!parent.wall && std::fabs(flap.angle) < 1.0f) {
            s.layer = parent.layer;  // it continues its parent's plane
        }
        if (!flap.ignores.empty())
            ignoring.emplace_back(s.flap, &flap);
        return s;
    }

    // Goes depth first in array order, so among flaps with the same id the first one met stays in
    // result.sides.
    void BuildChildren(const BuiltSide& parent, const std::vector<FlapDescription>& flaps) {
        for (std::size_t i = 0; i < flaps.size(); ++i) {
            const engine::JsonPlace place = engine::JsonPlace::Element(i);
            BuiltSide child = BuildChild(parent, flaps[i]);
            FinishFlap(child);
            BuildChildren(child, flaps[i].flaps);
        }
    }

    // The world footprint of a closed top flap on the box's top.
    static bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
        // Footprints that only meet along an edge count as separate: 0 to 0.3 and 0.3 to 0.6 on x
        // do not overlap. Height is not compared.
        return a.Min().x < b.Max().x - kOverlapSlack && b.Min().x < a.Max().x - kOverlapSlack &&
               a.Min().z < b.Max().z - kOverlapSlack && b.Min().z < a.Max().z - kOverlapSlack;
    }

    // Layers of the top flaps: each lies one above the highest earlier flap
    // (in topOrder) it covers.
    void LayerTopFlaps(std::array<std::optional<BuiltSide>, kBoxFaceCount>& tops) {
        std::vector<int> placed;
        // Take a 1 by 1 box, order left, right, front, back, each flap closed flat with length
        // 0.5. Left and right meet in the middle and both get 0; front crosses both and gets 1;
        // back touches front but crosses left and right, so it gets 1 too. A top flap that
        // topOrder leaves out is not visited and keeps the layer from BuildChild.
        for (const BoxFace face : d.topOrder) {
            const int i = static_cast<int>(face);
            if (!tops[static_cast<std::size_t>(i)])
                continue;
            BuiltSide& s = *tops[static_cast<std::size_t>(i)];
            // Can be measured before the layer is settled: on a flap closed flat, a new layer
            // shifts the slab vertically and leaves x and z as they were.
            const engine::Bounds footprint =
                s.meshObject->GetComponent<engine::MeshRenderer>()->bounds();
            if (!d.walls[static_cast<std::size_t>(i)].top->layer) {
                int layer = 0;
                for (const int below : placed) {
                    const BuiltSide& other = *tops[static_cast<std::size_t>(below)];
                    if (Overlap(footprint,
                                other.meshObject->GetComponent<engine::MeshRenderer>()->bounds()))
                        layer = std::max(layer, other.layer + 1);
                }
                s.layer = layer;
            }
            // Covers authored and computed layers alike, and only reports. Four flaps that all
            // cover one another get 0, 1, 2 and 3; the fourth lies 3 above the first, over the
            // limit of 2, and is reported for that pair alone.
            for (const int below : placed) {
                const BuiltSide& other = *tops[static_cast<std::size_t>(below)];
                if (s.layer - other.layer > kContactReachLayers &&
                    Overlap(footprint,
                            other.meshObject->GetComponent<engine::MeshRenderer>()->bounds())) {
                    engine::ReportJsonProblem(
                        std::string("the ") + kFaceNames[i] + " top flap lies more than " +
                        std::to_string(kContactReachLayers) + " layers over the " +
                        kFaceNames[below] + " one, out of its reach: it will not hold it");
                }
            }
            // FinishFlap placed slab and joint for the layer known at that time, so both move to
            // the final one here.
            PlaceSlab(s);
            s.flap->joint->transform().SetLocalPosition({s.centerX, 0.0f, SlabCenterZ(s)});
            placed.push_back(i);
        }
    }

    void BuildFoam() {
        engine::Object* foam = world.CreateObject("Styrofoam", result.root);
        foam->SetLayer(Layers::Styrofoam);
        // Two wall thicknesses come off width and depth, but only the bottom's off the height. A
        // 0.6 cube with thickness 0.04 gives 0.52 * 0.92 = 0.4784 across and 0.56 * 0.85 = 0.476
        // in height; the rest is clearance.
        const float inner = 2.0f * T();
        const engine::Vector3 size{(d.size.x - inner) * 0.92f, (d.size.y - T()) * 0.85f,
                                   (d.size.z - inner) * 0.92f};
        // Lifted by the bottom's thickness plus half its own height, so that it rests on the
        // plate. It hangs under the root, where y is up, and not under the turned bottom.
        foam->transform().SetLocalPosition({0.0f, T() + size.y * 0.5f, 0.0f});
        Shape shape;
        shape.size = size;
        shape.color = engine::Color(0.96f, 0.96f, 0.94f, 1.0f);
        shape.material = "styrofoam";
        engine::MeshRenderer* renderer = AddShape(*foam, shape, *context.library);
        foam->AddComponent<engine::BoxCollider>()->SetSize(size);
        foam->AddComponent<engine::Animator>();
        auto* styro = foam->AddComponent<Styrofoam>();
        styro->mesh = engine::Ref<engine::MeshRenderer>(renderer);
        auto* redBlink = foam->AddComponent<BlinkFxColor>();
        redBlink->target = engine::Ref<engine::Object>(foam);
        styro->redBlink = engine::Ref<BlinkFxBase>(redBlink);
        auto* selectable = foam->AddComponent<engine::FingerSelectable>();
        selectable->onSelected.AddListener(styro, &Styrofoam::OnSelected);
        selectable->onDeselected.AddListener(styro, &Styrofoam::OnDeselect);

        const auto effect = [&](const char* name, int count) {
            engine::Object* fx = world.CreateObject(name, foam);
            auto* particles = fx->AddComponent<engine::ParticleSystem>();
            particles->duration = 0.5f;
            particles->rateOverTime = static_cast<float>(count);
            fx->SetActive(false);
            return engine::Ref<engine::ParticleSystem>(particles);
        };
        styro->explodeFx = effect("Fx_Explode", 60);
        styro->rareShineFx = effect("Fx_RareShine", 12);
        styro->epicShineFx = effect("Fx_EpicShine", 20);

        // Without an archetype name the foam gets no holder and styro->archetype stays unset. The
        // optional callback comes last, when the holder already has its placeholder and its
        // Archetype.
        if (!d.archetype.empty()) {
            engine::Object* holder = world.CreateObject("Archetype_" + d.archetype, foam);
            // The placeholder is what the archetype switches off in a box copy.
            Shape placeholder;
            placeholder.size = size * 0.5f;
            placeholder.color = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
            placeholder.material = "archetype_placeholder";
            AddShape(*holder, placeholder, *context.library);
            auto* archetype = holder->AddComponent<Archetype>();
            archetype->stringId = d.archetype;
            styro->archetype = engine::Ref<Archetype>(archetype);
            if (context.addCandidates)
                context.addCandidates(world, *holder, d.archetype);
        }
        result.foam = foam;
    }

    void ResolveIgnores() {
        // Waits until the sides are built, because a flap may ignore one that comes later in the
        // document. The relation goes one way: "Front_Top" ignoring "Back_Top" adds nothing to the
        // back flap's list.
        for (const auto& [flap, description] : ignoring) {
            auto* list = flap->gameObject().AddComponent<IgnorePartsBehaviour>();
            for (const std::string& other : description->ignores) {
                const auto found = result.sides.find(other);
                // A fixed wall is in result.sides but gets no BoxPart, so naming one ends in the
                // same report as an unknown id.
                BoxPart* part =
                    found != result.sides.end() ? found->second->GetComponent<BoxPart>() : nullptr;
                if (part == nullptr) {
                    engine::ReportJsonProblem("\"" + flap->id + "\" ignores \"" + other +
                                              "\", which is no flap of this box; leaving it out");
                    continue;
                }
                list->Add(part);
            }
        }
    }

    void BuildFasteners() {
        if (!d.fasteners.is_array())
            return;
        for (std::size_t i = 0; i < d.fasteners.size(); ++i) {
            const engine::JsonPlace place = engine::JsonPlace::Element(i);
            BuildFastener(world, result, context, d.fasteners[i], static_cast<int>(i));
        }
    }

    Box* Build() {
        engine::Object* root = world.CreateTemplate(d.id);
        result.root = root;
        result.description = &d;
        auto* box = root->AddComponent<Box>();
        box->minMoves = d.minMoves;
        box->InitWithId();
        result.box = box;

        engine::Object* bottom = world.CreateObject(d.bottomName, root);
        // Points the bottom's z axis up, so the plate fills the height from 0 to one thickness,
        // which BuildFoam's lift counts on.
        bottom->transform().SetLocalRotation(engine::Euler(-90.0f, 0.0f, 0.0f));
        result.bottom = bottom;
        auto* bottomSide = bottom->AddComponent<BoxSideBottom>();
        bottomSide->id = d.bottomName;
        Wire(*bottomSide);
        engine::Object* plate = world.CreateObject(d.bottomName + "_Mesh", bottom);
        plate->SetLayer(Layers::BoxSide);
        plate->transform().SetLocalPosition({0.0f, 0.0f, T() * 0.5f});
        Shape plateShape;
        plateShape.size = {d.size.x, d.size.z, T()};
        plateShape.color = d.color;
        plateShape.material = "box_base";
        bottomSide->mesh =
            engine::Ref<engine::MeshRenderer>(AddShape(*plate, plateShape, *context.library));
        plate->AddComponent<engine::BoxCollider>()->SetSize(plateShape.size);

        // The faces are passed over more than once. LayerTopFlaps compares the meshes of the top
        // flaps, so these must exist first, and nested flaps wait because a flat one copies its
        // parent's final layer.
        std::array<std::optional<BuiltSide>, kBoxFaceCount> walls;
        std::array<std::optional<BuiltSide>, kBoxFaceCount> tops;
        {
            const engine::JsonPlace place = engine::JsonPlace::Member("walls");
            for (int i = 0; i < kBoxFaceCount; ++i) {
                const engine::JsonPlace face = engine::JsonPlace::Member(kFaceNames[i]);
                const WallDescription& wall = d.walls[static_cast<std::size_t>(i)];
                walls[static_cast<std::size_t>(i)] = BuildWall(static_cast<BoxFace>(i), wall);
                if (!walls[static_cast<std::size_t>(i)] || !wall.top)
                    continue;
                const engine::JsonPlace top = engine::JsonPlace::Member("top");
                BuiltSide s = BuildChild(*walls[static_cast<std::size_t>(i)], *wall.top);
                FinishFlap(s);
                tops[static_cast<std::size_t>(i)] = s;
            }
        }
        {
            const engine::JsonPlace place = engine::JsonPlace::Member("topOrder");
            LayerTopFlaps(tops);
        }
        {
            const engine::JsonPlace place = engine::JsonPlace::Member("walls");
            for (int i = 0; i < kBoxFaceCount; ++i) {
                const engine::JsonPlace face = engine::JsonPlace::Member(kFaceNames[i]);
                const auto& wall = walls[static_cast<std::size_t>(i)];
                if (!wall)
                    continue;
                const WallDescription& description = d.walls[static_cast<std::size_t>(i)];
                if (tops[static_cast<std::size_t>(i)]) {
                    const engine::JsonPlace top = engine::JsonPlace::Member("top");
                    const engine::JsonPlace flaps = engine::JsonPlace::Member("flaps");
                    BuildChildren(*tops[static_cast<std::size_t>(i)], description.top->flaps);
                }
                const engine::JsonPlace flaps = engine::JsonPlace::Member("flaps");
                // Front and back walls span the box's full width, while left and right ones end
                // against their inner faces. Only flaps directly on the wall are checked here, and
                // a reported one is still built by the call below.
                const bool fullWidth =
                    i == static_cast<int>(BoxFace::Front) || i == static_cast<int>(BoxFace::Back);
                for (const FlapDescription& flap : description.flaps) {
                    if (flap.edge != Edge::Top && !fullWidth) {
                        engine::ReportJsonProblem(
                            "a side flap on the left or right wall would lie in the front or "
                            "back wall; put wings on the front and back walls");
                    }
                }
                BuildChildren(*wall, description.flaps);
            }
        }
        BuildFoam();

        engine::Object* tag = world.CreateObject("RarityTag", root);
        tag->transform().SetLocalPosition({0.0f, d.size.y + 0.5f, 0.0f});
        tag->AddComponent<RarityTagSpawn>()->fab = context.rarityTag;
        tag->SetActive(false);

        ResolveIgnores();
        {
            // Comes after the other steps, so that BuildFastener receives a result with bottom,
            // sides and foam filled in.
            const engine::JsonPlace place = engine::JsonPlace::Member("fasteners");
            BuildFasteners();
        }
        return box;
    }
};

}  // namespace

const char* BoxFaceName(BoxFace face) {
    return kFaceNames[static_cast<int>(face)];
}

bool DescribesBoxMechanics(const nlohmann::json& entry) {
    // Only the presence of "walls" counts; ReadBoxDescription deals with its content.
    return entry.is_object() && entry.contains("walls");
}

BoxDescription ReadBoxDescription(const nlohmann::json& entry) {
    // The reading order matters: the thickness limit uses the corrected size, and topOrder is
    // checked against the top flaps found in the walls. An entry that is no object gives the
    // defaults.
    BoxDescription d;
    if (!engine::ExpectObject(entry))
        return d;
    engine::ReadMember(entry, "id", d.id);
    engine::ReadMember(entry, "archetype", d.archetype);
    engine::ReadMember(entry, "minMoves", d.minMoves);
    ReadVector3Member(entry, "size", d.size);
    for (int axis = 0; axis < 3; ++axis) {
        if (!(d.size[axis] > 0.2f)) {
            const engine::JsonPlace place = engine::JsonPlace::Member("size");
            engine::ReportJsonProblem("a size below 0.2, using 0.6 on that axis");
            d.size[axis] = 0.6f;
        }
    }
    ReadColorMember(entry, "color", d.color);
    engine::ReadMember(entry, "thickness", d.thickness);
    // The upper limit is a quarter of the width, so 0.6 allows up to 0.15. Every size is above 0.2
    // by now, which puts the limit over 0.05 and keeps the replacement of 0.04 below it.
    if (!(d.thickness >= BoxDescription::kMinThickness) || d.thickness > d.size.x * 0.25f) {
        const engine::JsonPlace place = engine::JsonPlace::Member("thickness");
        engine::ReportJsonProblem(
            "a thickness below the contact reach or too thick for the box, using 0.04");
        d.thickness = BoxDescription::kDefaultThickness;
    }
    if (const auto bottom = entry.find("bottom"); bottom != entry.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("bottom");
        if (engine::ExpectObject(*bottom))
            engine::ReadMember(*bottom, "name", d.bottomName);
    }
    if (const auto walls = entry.find("walls"); walls != entry.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("walls");
        if (engine::ExpectObject(*walls)) {
            for (const auto& [name, value] : walls->items()) {
                const engine::JsonPlace face = engine::JsonPlace::Member(name);
                BoxFace which = BoxFace::Front;
                if (!ReadFace(name, which)) {
                    engine::ReportJsonProblem("no face is named \"" + name + "\"");
                    continue;
                }
                d.walls[static_cast<std::size_t>(which)] = ReadWall(value);
            }
        }
    }
    std::vector<std::string> order;
    engine::ReadMember(entry, "topOrder", order);
    // Lets through only faces that have a top flap and were not listed before, so LayerTopFlaps
    // meets a face at most once. If the front has a top flap, "front", "front", "lid" leaves front
    // alone and gives two reports.
    for (const std::string& name : order) {
        BoxFace face = BoxFace::Front;
        const engine::JsonPlace place = engine::JsonPlace::Member("topOrder");
        if (!ReadFace(name, face)) {
            engine::ReportJsonProblem("no face is named \"" + name + "\"");
            continue;
        }
        if (std::find(d.topOrder.begin(), d.topOrder.end(), face) != d.topOrder.end()) {
            engine::ReportJsonProblem("\"" + name + "\" is listed twice; keeping the first");
            continue;
        }
        if (!d.walls[static_cast<std::size_t>(face)].top) {
            engine::ReportJsonProblem("the " + name + " wall has no top flap to order");
            continue;
        }
        d.topOrder.push_back(face);
    }
    if (const auto fasteners = entry.find("fasteners"); fasteners != entry.end()) {
        const engine::JsonPlace place = engine::JsonPlace::Member("fasteners");
        if (fasteners->is_array()) {
            d.fasteners = *fasteners;
        } else {
            engine::ReportJsonProblem("expected an array");
        }
    }
    return d;
}

Box* BuildBoxTemplate(engine::World& world, const BoxDescription& description,
                      const BoxBuildContext& context) {
    // Checked once here, because the builder dereferences the library for its shapes without
    // looking again.
    if (context.library == nullptr) {
        engine::Log::Error("BuildBoxTemplate needs an asset library; no box is built");
        return nullptr;
    }
    // The braces fill Builder's members by position, so a new member has to fit this order. The
    // builder ends with this function; the caller gets the Box on the template's root.
    Builder builder{world, description, context, {}, {}};
    return builder.Build();
}

}  // namespace content
