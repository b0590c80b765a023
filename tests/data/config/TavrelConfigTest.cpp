/*
 * Checks that a config option yields its getter's result when it has one and its authored value
 * otherwise, and that a fresh TavrelConfig gives the expected defaults. The later tests replace
 * single options with getter-backed ones and watch the derived answers, ShowIsBeforeLevel,
 * ShowIsAfterLevel and ShowOrderAutomatically, follow them. Those tests build a new config for
 * each case, so an override cannot reach the next one.
 */
#include "data/config/TavrelConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TavrelConfigVar, GetterWinsOverTheAuthoredValue) {
    int calls = 0;
    // The counter is captured by reference, so a cached result would show: the first read gives 1
    // * 10 and the second 2 * 10, while the authored 99 never appears, even with overwrite set.
    TavrelConfigInt withGetter([&calls] { return ++calls * 10; });
    withGetter.value = 99;
    withGetter.overwrite = true;
    EXPECT_EQ(withGetter.Value(), 10);
    EXPECT_EQ(static_cast<int>(withGetter), 20) << "the getter runs on every read";

    TavrelConfigString authored;
    authored.value = "authored";
    EXPECT_FALSE(authored.getterAdded);
    EXPECT_EQ(authored.Value(), "authored");

    TavrelConfigFloat floatGetter([] { return 0.5f; });
    floatGetter.value = 2.0f;
    EXPECT_EQ(floatGetter.Value(), 0.5f);
    EXPECT_TRUE(floatGetter.getterAdded);
}

TEST(TavrelConfig, DefaultsAreInForce) {
    const TavrelConfig config;
    // The member is a reference, so the table reads the config's own options and must not outlive
    // it.
    struct IntCase {
        const char* name;
        const TavrelConfigInt& member;
        int expected;
    };
    const IntCase ints[] = {
        {"firstIs", config.firstIs, 5},
        {"isInterval", config.isInterval, 30},
        {"isConfig", config.isConfig, 0},
        {"coinsPerBox", config.coinsPerBox, 100},
        {"maxDuplicatePercent", config.maxDuplicatePercent, 50},
        {"environment", config.environment, 0},
        {"orderSetup", config.orderSetup, 1},
        {"tokenInterval", config.tokenInterval, 2},
        {"tokenFirst", config.tokenFirst, 3},
        {"levelsPerIs", config.levelsPerIs, 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(c.member.Value(), c.expected) << c.name;

    struct BoolCase {
        const char* name;
        const TavrelConfigBool& member;
        bool expected;
    };
    const BoolCase bools[] = {
        {"allowDuplicateItems", config.allowDuplicateItems, true},
        {"moves", config.moves, false},
        {"sellInBuild", config.sellInBuild, false},
        {"rarityBoxLook", config.rarityBoxLook, false},
        {"useComplexBox", config.useComplexBox, false},
        {"progressBar", config.progressBar, false},
        {"wrongBlink", config.wrongBlink, false},
        {"itemToHouse", config.itemToHouse, true},
        {"autoCollectItem", config.autoCollectItem, false},
        {"autoOrderScreen", config.autoOrderScreen, false},
        {"nineSlot", config.nineSlot, true},
        {"autobuild", config.autobuild, true},
        {"challenges", config.challenges, true},
        {"startOffer", config.startOffer, true},
    };
    for (const auto& c : bools)
        EXPECT_EQ(c.member.Value(), c.expected) << c.name;

    // These follow from the defaults above: isConfig 0 means before the level only, and orderSetup
    // 1 without autoOrderScreen opens nothing.
    EXPECT_FALSE(config.ShowOrderAutomatically());
    EXPECT_TRUE(config.ShowIsBeforeLevel());
    EXPECT_FALSE(config.ShowIsAfterLevel());
}

TEST(TavrelConfig, RewardedVideoCooldownIsSixtyOnEveryRead) {
    const TavrelConfig config;
    for (int i = 0; i < 3; ++i) {
        const TavrelConfigInt cooldown = config.rvCooldown();
        EXPECT_TRUE(cooldown.getterAdded);
        EXPECT_EQ(cooldown.Value(), 60);
    }
}

TEST(TavrelConfig, InterstitialPlacementFollowsIsConfig) {
    struct Case {
        int isConfig;
        bool before;
        bool after;
    };
    // The values are modes, not bit flags: 2 turns both placements on, but 3 turns both off.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}};
    for (const auto& c : cases) {
        TavrelConfig config;
        // The init capture copies the number, so the getter holds no reference to the loop
        // variable.
        config.isConfig = TavrelConfigInt([v = c.isConfig] { return v; });
        EXPECT_EQ(config.ShowIsBeforeLevel(), c.before) << c.isConfig;
        EXPECT_EQ(config.ShowIsAfterLevel(), c.after) << c.isConfig;
    }
}

TEST(TavrelConfig, OrderScreenOpensByItselfWithAutoOrderOrTheSecondSetup) {
    struct Case {
        bool autoOrderScreen;
        int orderSetup;
        bool expected;
    };
    // Either condition is enough alone. Setups 0 and 1 both stay closed, so the deciding setup is
    // exactly 2, not any non-zero value.
    const Case cases[] = {{false, 1, false}, {true, 1, true}, {false, 2, true}, {false, 0, false}};
    for (const auto& c : cases) {
        TavrelConfig config;
        config.autoOrderScreen = TavrelConfigBool([v = c.autoOrderScreen] { return v; });
        config.orderSetup = TavrelConfigInt([v = c.orderSetup] { return v; });
        EXPECT_EQ(config.ShowOrderAutomatically(), c.expected)
            << c.autoOrderScreen << " " << c.orderSetup;
    }
}

}  // namespace
