#include "data/save/RoomDecorationSaveData.h"

#include <utility>

RoomDecorationSaveData::RoomDecorationSaveData(RoomId forRoom) : room(std::move(forRoom)) {}
