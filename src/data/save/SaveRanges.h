#pragma once
// The ranges a save record's members can reach through play. A record read from
// a file is brought into them before the game sees it, so that a hand-edited or
// damaged save can neither crash nor soft-lock the game; every change is a
// warning naming the member.

#include "data/save/SaveData110.h"

struct SaveLimits {
    // Far beyond any real play, with room left below INT_MAX for the sums the
    // game makes with them (a level plus an order seed, a balance plus a reward).
    static constexpr int kMaxLevel = 1'000'000;
    static constexpr int kMaxCount = 1'000'000'000;
    // Ten orders of three boxes; the game orders only when the boxes run out.
    static constexpr int kMaxBacklog = 30;
    // Part positions within one item.
    static constexpr int kMaxPartIndex = 63;
    static constexpr int kMaxTokens = 3;

    int buildSlots = 0;  // slots of the build area; 0 while not known
};

// Clamps or drops what is out of range; returns the number of members changed.
int KeepSaveInRange(SaveData110& save, const SaveLimits& limits);

// `value` + `amount`, held within [low, high] instead of wrapping.
int SaturatingAdd(int value, long long amount, int low, int high);
