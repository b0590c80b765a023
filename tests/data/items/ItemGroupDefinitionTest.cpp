/*
 * Tests the pack price, the dressing of box materials and the decoration samples of an item group.
 * The price is the override when that is positive, else the economy's price for the tier.
 * GetGroupMaterial makes a textured and coloured copy the first time it meets a material's name
 * and returns that copy afterwards, so what a caller gets depends on the name.
 */
#include "data/items/ItemGroupDefinition.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/economy/EconomyManager.h"

namespace {

TEST(ItemGroupDefinition, PackPriceIsTheOverrideElseTheTierPrice) {
    struct Case {
        ItemGroupDefinition::PriceTier tier;
        int overridePrice;
        int expected;
    };
    // No economy is set on the group, so the tier prices are the defaults 300 and 600. An override
    // of -5 counts as none, just as 0 does.
    const Case cases[] = {{ItemGroupDefinition::PriceTier::Expensive, 0, 600},
                          {ItemGroupDefinition::PriceTier::Normal, 0, 300},
                          {ItemGroupDefinition::PriceTier::Expensive, 450, 450},
                          {ItemGroupDefinition::PriceTier::Normal, -5, 300}};
    for (const Case& c : cases) {
        ItemGroupDefinition group;
        group.priceTier = c.tier;
        group.overridePackPrice = c.overridePrice;
        EXPECT_EQ(group.GetPackPrice(), c.expected) << "override " << c.overridePrice;
    }
}

TEST(ItemGroupDefinition, PackPriceAsksTheWiredEconomy) {
    auto economy = std::make_shared<EconomyManager>();
    // 250 differs from the default 300, so the answer must come from the wired manager.
    economy->numbers.roomPackPriceNormal = 250;
    ItemGroupDefinition group;
    group.economy = economy;
    EXPECT_EQ(group.GetPackPrice(), 250);
}

TEST(ItemGroupDefinition, GroupMaterialsAreDressedOnceAndCachedByName) {
    ItemGroupDefinition group;
    group.boxBaseBase = std::make_shared<engine::Texture>("base", 4, 4);
    group.boxBaseNormal = std::make_shared<engine::Texture>("base_n", 4, 4);
    group.boxBaseColor = engine::Color::kRed;
    group.boxExtraBase = std::make_shared<engine::Texture>("extra", 4, 4);
    group.boxExtraNormal = std::make_shared<engine::Texture>("extra_n", 4, 4);
    group.boxExtraColor = engine::Color::kBlue;
    group.tape = std::make_shared<engine::Material>(nullptr, "tape");

    // The name lid_extras leads to the extra textures and colour, while side further down gets the
    // base set.
    engine::Material extras(nullptr, "lid_extras");
    const auto dressed = group.GetGroupMaterial(extras);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(dressed->GetTexture("_BaseMap"), group.boxExtraBase);
    EXPECT_EQ(dressed->GetTexture("_BumpMap"), group.boxExtraNormal);
    EXPECT_EQ(dressed->color(), engine::Color::kBlue);
    EXPECT_FALSE(extras.HasProperty("_BaseMap")) << "the given material stays as it was";
    EXPECT_EQ(group.GetGroupMaterial(extras), dressed) << "asked again: the same copy";

    engine::Material otherOfSameName(nullptr, "lid_extras");
    // The green has no effect on the result, because the name is already in the cache.
    otherOfSameName.SetColor(engine::Color::kGreen);
    EXPECT_EQ(group.GetGroupMaterial(otherOfSameName), dressed)
        << "a material of the same name gets the copy made for the first";

    const auto base = group.GetGroupMaterial(engine::Material(nullptr, "side"));
    EXPECT_EQ(base->GetTexture("_BaseMap"), group.boxBaseBase);
    EXPECT_EQ(base->color(), engine::Color::kRed);

    // For the name tape the group's own tape material is returned, not a dressed copy.
    EXPECT_EQ(group.GetGroupMaterial(engine::Material(nullptr, "tape")), group.tape);
}

TEST(ItemGroupDefinition, DecorationSamplesPickByIndex) {
    ItemGroupDefinition group;
    group.decorationSamples.m0 = std::make_shared<engine::Material>(nullptr, "m0");
    group.decorationSamples.m1 = std::make_shared<engine::Material>(nullptr, "m1");
    group.decorationSamples.m2 = std::make_shared<engine::Material>(nullptr, "m2");
    struct Case {
        int index;
        const char* expected;
    };
    // 0 to 2 pick m0 to m2; 5 and -1 lie outside that range and fall back to m0.
    for (const Case& c :
         {Case{0, "m0"}, Case{1, "m1"}, Case{2, "m2"}, Case{5, "m0"}, Case{-1, "m0"}}) {
        EXPECT_EQ(group.GetDecorationSample(c.index)->name, c.expected) << c.index;
        EXPECT_EQ(group.decorationSamples.GetSample(c.index)->name, c.expected) << c.index;
    }
}

}  // namespace
