#pragma once
// The decoration state of one room: which decoration options are unlocked and
// which one is in use. Option 0 is always unlocked.

#include <vector>

#include "data/ids/GameIds.h"

struct RoomDecorationSaveData {
    RoomDecorationSaveData() = default;
    explicit RoomDecorationSaveData(RoomId forRoom);

    friend bool operator==(const RoomDecorationSaveData&, const RoomDecorationSaveData&) = default;

    RoomId room;
    std::vector<int> open{0};
    int current = 0;
};
