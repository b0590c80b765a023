#include "meta/house/House.h"

#include <cmath>

#include "engine/core/Object.h"

const std::vector<engine::Ref<Room>>& House::Rooms() {
    if (rooms.empty()) {
        for (Room* room : gameObject().GetComponentsInChildren<Room>())
            rooms.emplace_back(room);
    }
    return rooms;
}

int House::GetRoomIndex(const Room& room) {
    const auto& all = Rooms();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Get() == &room)
            return static_cast<int>(i);
    }
    return -1;
}

void House::InitAsFab() {
    const auto& all = Rooms();
    int threshold = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Room& room = *all[i];
        if (i > 0) {
            const int step = room.ItemsToOpenOverride() > 0
                                 ? room.ItemsToOpenOverride()
                                 : static_cast<int>(std::lround(0.6 * all[i - 1]->ItemCount()));
            threshold += step;
        }
        room.InitWithId(threshold, 10 * static_cast<int>(i));
        for (const auto& item : room.Items())
            item->InitAsFab(room.Group());
    }
}
