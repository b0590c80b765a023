/*
 * Supplies fixed default settings, each wrapped as a function that returns a constant, and derives
 * a few yes-or-no answers from them.
 */
#include "data/config/TavrelConfig.h"

namespace {

TavrelConfigInt IntOf(int value) {
    // Captured by value, because the lambda is called long after the parameter is gone.
    return TavrelConfigInt([value] { return value; });
}

TavrelConfigBool BoolOf(bool value) {
    return TavrelConfigBool([value] { return value; });
}

}  // namespace

TavrelConfig::TavrelConfig()
    : firstIs(IntOf(5)),
      isInterval(IntOf(30)),
      isConfig(IntOf(0)),
      allowDuplicateItems(BoolOf(true)),
      moves(BoolOf(false)),
      sellInBuild(BoolOf(false)),
      rarityBoxLook(BoolOf(false)),
      coinsPerBox(IntOf(100)),
      maxDuplicatePercent(IntOf(50)),
      environment(IntOf(0)),
      useComplexBox(BoolOf(false)),
      progressBar(BoolOf(false)),
      wrongBlink(BoolOf(false)),
      itemToHouse(BoolOf(true)),
      autoCollectItem(BoolOf(false)),
      orderSetup(IntOf(1)),
      autoOrderScreen(BoolOf(false)),
      tokenInterval(IntOf(2)),
      tokenFirst(IntOf(3)),
      nineSlot(BoolOf(true)),
      autobuild(BoolOf(true)),
      challenges(BoolOf(true)),
      levelsPerIs(IntOf(0)),
      startOffer(BoolOf(true)) {}

TavrelConfigInt TavrelConfig::rvCooldown() const {
    return IntOf(60);
}

bool TavrelConfig::ShowOrderAutomatically() const {
    // With the defaults, false and 1, this is false.
    return autoOrderScreen || orderSetup == 2;
}

bool TavrelConfig::ShowIsBeforeLevel() const {
    // The default 0 means before only; 1 means after only, 2 means both, and any other value
    // neither.
    return isConfig == 0 || isConfig == 2;
}

bool TavrelConfig::ShowIsAfterLevel() const {
    return isConfig == 1 || isConfig == 2;
}
