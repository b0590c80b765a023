#pragma once
// Boxes with fasteners for the fastener tests, and the helpers that find and
// tap their parts the way the player does.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BoxFixtures.h"
#include "BoxTestSupport.h"
#include "gameplay/box/BoxPart.h"

namespace box_test {

// Four top flaps: the front and back ones lie on the side ones (or under
// them with `sidesOnTop`); `fasteners` is the description's array.
inline nlohmann::json FourFlapBox(const std::string& fasteners, bool sidesOnTop = false) {
    const std::string order = sidesOnTop ? R"(["front", "back", "left", "right"])"
                                         : R"(["left", "right", "front", "back"])";
    return Describe(
        R"("walls": {"front": {"top": {"length": 0.5}}, "back": {"top": {"length": 0.5}},
                                  "left": {"top": {"length": 0.4}}, "right": {"top": {"length": 0.4}}},
                      "topOrder": )" +
        order + R"(, "fasteners": )" + fasteners);
}

template <class T = BoxPart>
T* PartNamed(const Box& box, const std::string& name) {
    for (T* part : box.gameObject().GetComponentsInChildren<T>(true)) {
        if (part->gameObject().name() == name)
            return part;
    }
    ADD_FAILURE() << "no part named " << name;
    return nullptr;
}

// Taps the part where the player sees its tap target, and lets it play out.
inline TapResult TapPart(BoxScene& scene, const BoxPart& part) {
    const auto point = scene.solver.TapPoint(part);
    EXPECT_TRUE(point.has_value()) << part.gameObject().name() << " cannot be seen";
    if (!point)
        return {};
    const TapResult result = scene.solver.Tap(*point);
    scene.Settle();
    return result;
}

}  // namespace box_test
