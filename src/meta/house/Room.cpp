#include "meta/house/Room.h"

#include "engine/core/Object.h"

void Room::InitWithId(int itemsToOpen, int unlocksOnLevelIn) {
    id = RoomId(gameObject().name());
    totalItemsToOpen = itemsToOpen;
    unlocksOnLevel = unlocksOnLevelIn;
}

const std::vector<engine::Ref<Item>>& Room::Items() {
    if (items.empty())
        FindItemsAndPets();
    return items;
}

const std::vector<engine::Ref<Pet>>& Room::Pets() {
    if (items.empty())
        FindItemsAndPets();
    return pets;
}

void Room::FindItemsAndPets() {
    items.clear();
    for (Item* item : gameObject().GetComponentsInChildren<Item>(true))
        items.emplace_back(item);
    pets.clear();
    for (Pet* pet : gameObject().GetComponentsInChildren<Pet>(true))
        pets.emplace_back(pet);
}
