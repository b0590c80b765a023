#pragma once
// The boxes made for particular levels: one per listed level, then one every
// `interval` levels after the last listed one.

#include <vector>

#include "engine/core/Ref.h"
#include "gameplay/box/Box.h"

class SingleBoxDB {
  public:
    // With levels [2, 5], interval 10 and four boxes: level 5 gives box 1, 15
    // box 2, 25 box 3; 35 (no fifth box) and 20 (off the interval) give none.
    // Without any listed level every level gives none, with a warning.
    bool TryGetBoxFab(int levelNr, Box*& box) const;
    bool UseSingleBox(int levelNr) const;

    std::vector<int> levels;  // ascending
    int interval = 0;
    std::vector<engine::Ref<Box>> boxes;
};
