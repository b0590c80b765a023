#pragma once
// The game's switches and amounts: which features are on, coins per box, token
// pacing, the order screen variant, advert pacing. Read, never written, never
// saved; every switch carries the game's default as its getter.

#include "data/config/TavrelConfigVar.h"

class TavrelConfig {
  public:
    TavrelConfig();

    // The rewarded-video cooldown in seconds, made afresh on every read.
    TavrelConfigInt rvCooldown() const;
    // The order screen opens by itself when the backlog or the box queue runs empty.
    bool ShowOrderAutomatically() const;
    bool ShowIsBeforeLevel() const;
    bool ShowIsAfterLevel() const;

    TavrelConfigInt firstIs;
    TavrelConfigInt isInterval;  // seconds between interstitials with time-based pacing
    TavrelConfigInt isConfig;    // 0 before, 1 after, 2 before and after levels
    TavrelConfigBool allowDuplicateItems;
    TavrelConfigBool moves;        // the move counter shows
    TavrelConfigBool sellInBuild;  // a build slot's action sells rather than discards
    TavrelConfigBool rarityBoxLook;
    TavrelConfigInt coinsPerBox;
    TavrelConfigInt maxDuplicatePercent;  // highest chance that an order draws an owned item
    TavrelConfigInt environment;          // colour environment index
    TavrelConfigBool useComplexBox;
    TavrelConfigBool progressBar;
    TavrelConfigBool wrongBlink;       // a wrong tap plays the part's wrong-move feedback
    TavrelConfigBool itemToHouse;      // a collected item flies into the house at once
    TavrelConfigBool autoCollectItem;  // a new item is collected without a tap
    TavrelConfigInt orderSetup;        // 2 pop-up screen, 0 full order buttons, else simple
    TavrelConfigBool autoOrderScreen;
    TavrelConfigInt tokenInterval;  // levels between tokens, counted from tokenFirst
    TavrelConfigInt tokenFirst;     // first level with the token counter
    TavrelConfigBool nineSlot;      // the prize machine and its tokens
    TavrelConfigBool autobuild;     // auto-build, its wrenches and wrench parts
    TavrelConfigBool challenges;    // the challenge button
    TavrelConfigInt levelsPerIs;    // below 1: level-based pacing; else time-based
    TavrelConfigBool startOffer;    // from level 2 the level start waits for the offer
};
