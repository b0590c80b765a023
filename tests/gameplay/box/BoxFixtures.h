#pragma once
// Small boxes for the mechanics tests, as box descriptions (0.7 x 0.5 x 0.7).

#include <string>

#include <nlohmann/json.hpp>

#include "BoxTestParts.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/box/BoxSide.h"

namespace box_test {

inline nlohmann::json Describe(const std::string& members) {
    return nlohmann::json::parse(R"({"id": "Fixture", "size": [0.7, 0.5, 0.7], )" + members + "}");
}

// Four walls, nothing on top.
inline nlohmann::json TrayBox() {
    return Describe(R"("walls": {"front": {}, "back": {}, "left": {}, "right": {}})");
}

// One hinged wall on a bottom: two parts.
inline nlohmann::json OneWallBox() {
    return Describe(
        R"("walls": {"front": {}, "back": {"wall": "none"}, "left": {"wall": "none"},
                     "right": {"wall": "none"}})");
}

// Four top flaps: the front and back ones lie on the side ones, leaving a
// strip in the middle where the side flaps show.
inline nlohmann::json ClassicBox() {
    return Describe(
        R"("walls": {"front": {"top": {"length": 0.4}}, "back": {"top": {"length": 0.4}},
                                 "left": {"top": {"length": 0.4}}, "right": {"top": {"length": 0.4}}},
                       "topOrder": ["left", "right", "front", "back"])");
}

// Wings on the front and back walls hold the side walls; the side top flaps
// lie on the front and back ones.
inline nlohmann::json WingsBox() {
    return Describe(R"("walls": {
        "front": {"top": {"length": 0.5}, "flaps": [{"id": "Wing_FL", "edge": "left", "length": 0.3},
                                                     {"id": "Wing_FR", "edge": "right", "length": 0.3}]},
        "back": {"top": {"length": 0.5}, "flaps": [{"id": "Wing_BL", "edge": "left", "length": 0.3},
                                                   {"id": "Wing_BR", "edge": "right", "length": 0.3}]},
        "left": {"top": {"length": 0.4}}, "right": {"top": {"length": 0.4}}},
      "topOrder": ["front", "back", "left", "right"])");
}

// A front top flap in three segments (A, C, D) in one plane.
inline nlohmann::json SegmentsBox(bool fixedWalls) {
    nlohmann::json box =
        Describe(R"("walls": {"front": {"top": {"id": "A", "length": 0.2, "flaps": [
                          {"id": "C", "angle": 0, "length": 0.15, "flaps": [
                              {"id": "D", "angle": 0, "length": 0.15}]}]}},
                        "back": {"top": {"length": 0.5}}, "left": {}, "right": {}},
                      "topOrder": ["front", "back"])");
    if (fixedWalls) {
        for (auto& [face, wall] : box["walls"].items())
            wall["wall"] = "fixed";
    }
    return box;
}

// A front flap A with a narrow tab in its plane; the side flaps lie on A's
// corners (not on the tab). With `ignore` the tab ignores them.
inline nlohmann::json PinnedTabBox(bool ignore) {
    const std::string ignores = ignore ? R"(, "ignores": ["Left_Top", "Right_Top"])" : "";
    return Describe(R"("walls": {"front": {"top": {"id": "A", "length": 0.3, "flaps": [
                          {"id": "Tab", "angle": 0, "length": 0.2, "width": 0.5)" +
                    ignores + R"(}]}},
                        "left": {"top": {"length": 0.2}}, "right": {"top": {"length": 0.2}},
                        "back": {}},
                      "topOrder": ["front", "left", "right"])");
}

// A back lid with a flap in its plane (Ext) and one standing off it (Tuck).
inline nlohmann::json LidBox() {
    return Describe(R"("walls": {"back": {"top": {"id": "Lid", "length": 0.6, "flaps": [
                          {"id": "Ext", "angle": 0, "length": 0.4, "width": 0.5, "offset": -0.25},
                          {"id": "Tuck", "angle": 90, "length": 0.3, "width": 0.5, "offset": 0.25}]}},
                        "front": {}, "left": {}, "right": {}},
                      "topOrder": ["back"])");
}

// A glue (or plain) part lying on the outer side of a side's collider.
inline TestPart* LayOn(BoxSideBase& side, bool glue, const char* name = "LaidOn") {
    const engine::BoxCollider& box = *side.collider;
    const engine::Transform& frame = box.transform();
    const engine::Vector3 at =
        frame.TransformPoint(box.center()) - frame.forward() * kSlabThickness;
    engine::World& world = side.gameObject().world();
    TestPart* part = MakePart(world, name, at, frame.rotation(), at, glue);
    part->GetComponent<engine::BoxCollider>()->SetSize(box.size() * 0.9f);
    return part;
}

}  // namespace box_test
