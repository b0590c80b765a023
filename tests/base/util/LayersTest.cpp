/*
 * Pins the layer numbers and the helpers that turn them into bit masks. A layer converts to its
 * index, while Mask() gives 1 shifted left by that index, and the tests keep these two numbers
 * apart. An index outside 0 to 31 wraps in the single-layer Mask but is skipped by GetMask, so the
 * two helpers answer differently for the same input.
 */
#include "base/util/Layers.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "base/util/LayerMaskExtensions.h"
#include "base/util/LayerMaskHelper.h"
#include "engine/core/World.h"

namespace {

using Tavrel::Base::Layer;
using Tavrel::Base::Layers;
namespace LayerMaskHelper = Tavrel::Base::LayerMaskHelper;
namespace LayerMaskExtensions = Tavrel::Base::LayerMaskExtensions;

TEST(Layers, BoxSideIsIndexTenAndMask1024) {
    const int index = Layers::BoxSide;
    EXPECT_EQ(index, 10);
    EXPECT_EQ(Layers::BoxSide.Mask(), 1024);
    EXPECT_EQ(LayerMaskExtensions::Mask(Layers::BoxSide), 1024);
    // Read as a mask, 10 is binary 1010, the bits of layers 1 and 3, so a physics query for this
    // layer needs Mask() instead.
    const engine::LayerMask field = Layers::BoxSide;  // a mask field holding the index
    EXPECT_EQ(field.value, 10);
}

TEST(Layers, NamedLayersHoldDistinctIndicesAndTheirMasksAreSingleBits) {
    // A new layer is checked only once it is added here, and its index must then leave the unnamed
    // set below.
    const std::vector<Layer> all = {Layers::Default,
                                    Layers::TransparentFX,
                                    Layers::Ignore_Raycast,
                                    Layers::Water,
                                    Layers::UI,
                                    Layers::NoCollision,
                                    Layers::KillShine,
                                    Layers::BoxSide,
                                    Layers::BoxPartTouch,
                                    Layers::BoxSideOff,
                                    Layers::Peanut,
                                    Layers::Item,
                                    Layers::Collectable,
                                    Layers::Styrofoam,
                                    Layers::Container,
                                    Layers::Rope,
                                    Layers::ItemBuildSlot,
                                    Layers::NineSlot,
                                    Layers::PetContainer,
                                    Layers::UIGemCounter,
                                    Layers::UICoinCounter};
    std::set<int> seen;
    // Unsigned, so that bit 31 is an ordinary bit in the shifts and the complement.
    unsigned everyBit = 0;
    for (const Layer& layer : all) {
        EXPECT_TRUE(seen.insert(layer).second) << "index " << layer.index << " used twice";
        EXPECT_EQ(static_cast<unsigned>(layer.Mask()), 1u << layer.index);
        everyBit |= static_cast<unsigned>(layer.Mask());
    }
    // Exactly the unnamed indices 3, 8, 9, 13, 14, 18, 19, 23, 24, 28 and 31 stay free.
    const unsigned unnamed = (1u << 3) | (1u << 8) | (1u << 9) | (1u << 13) | (1u << 14) |
                             (1u << 18) | (1u << 19) | (1u << 23) | (1u << 24) | (1u << 28) |
                             (1u << 31);
    EXPECT_EQ(everyBit, ~unnamed);
    // The default raycast mask lacks only the bit of layer 2, so its complement is that single
    // bit, 4.
    EXPECT_EQ(Layers::Ignore_Raycast.Mask(), ~engine::kDefaultRaycastLayers);
}

TEST(LayerMaskExtensions, TheIndexWrapsAtThirtyTwo) {
    EXPECT_EQ(LayerMaskExtensions::Mask(0), 1);
    EXPECT_EQ(LayerMaskExtensions::Mask(31), INT_MIN);
    // 33 AND 31 is 1, and 1 shifted by 1 is 2.
    EXPECT_EQ(LayerMaskExtensions::Mask(33), 2);
    EXPECT_EQ(LayerMaskExtensions::Mask(-1), INT_MIN) << "-1 AND 31 is 31";
}

TEST(LayerMaskHelper, GetMaskOrsTheListedLayersAndSkipsOutOfRangeOnes) {
    struct Case {
        std::vector<int> layers;
        int mask;
    };
    // 65536 + 1024 = 66560 for layers 16 and 10. Adding 32 and -1 changes nothing, and a repeated
    // 10 is ORed, not summed, so it stays 1024. Layer 31 is the sign bit, hence INT_MIN.
    const std::vector<Case> cases = {
        {{16, 10}, 66560}, {{16, 10, 32, -1}, 66560}, {{}, 0}, {{10, 10}, 1024}, {{31}, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskHelper::GetMask(c.layers), c.mask);
        // For the empty list the mask is 0, so its complement has every bit set.
        EXPECT_EQ(LayerMaskHelper::GetMaskExcluding(c.layers), ~c.mask);
    }
    EXPECT_EQ(LayerMaskHelper::GetMask({Layers::Item, Layers::BoxSide}), 66560);
    EXPECT_EQ(LayerMaskHelper::GetMaskExcluding({2}), engine::kDefaultRaycastLayers);
}

TEST(ComponentExtensions, CompareLayerLooksAtTheComponentsObject) {
    engine::World world;
    engine::Object* o = world.CreateObject("side");
    o->SetLayer(Layers::BoxSide);
    const engine::Transform& t = o->transform();
    EXPECT_TRUE(Tavrel::Base::ComponentExtensions::CompareLayer(t, Layers::BoxSide));
    EXPECT_FALSE(Tavrel::Base::ComponentExtensions::CompareLayer(t, Layers::BoxSideOff));
}

}  // namespace
