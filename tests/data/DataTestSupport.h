#pragma once
// A world with a fresh save in a temporary data folder, and builders of small
// item, house and box templates for the database tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/items/Archetype.h"
#include "data/items/Item.h"
#include "data/items/ItemPart.h"
#include "data/items/ItemRarity.h"
#include "data/save/SaveGameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "gameplay/box/Box.h"
#include "meta/house/House.h"
#include "meta/house/RarityTagSpawn.h"
#include "meta/house/Room.h"

namespace data_test {

// A part object with a one-box look of the given size and a tag spawn above it.
inline ItemPart* AddPart(engine::Object& parent, const std::string& id,
                         const engine::Vector3& size = {0.2f, 0.2f, 0.2f},
                         const engine::Vector3& position = {0.0f, 0.0f, 0.0f}) {
    engine::World& world = parent.world();
    engine::Object* object = world.CreateObject(id, &parent);
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->localBounds = engine::Bounds({0.0f, 0.0f, 0.0f}, size);
    auto* part = object->AddComponent<ItemPart>();
    engine::Object* spawn = world.CreateObject("RarityTagSpawn", object);
    part->tagSpawn = engine::Ref<RarityTagSpawn>(spawn->AddComponent<RarityTagSpawn>());
    return part;
}

// An item with the given parts: under `parent`, or a template of its own.
inline Item* AddItem(engine::World& world, engine::Object* parent, const std::string& id,
                     std::shared_ptr<ItemRarity> rarity, const std::vector<std::string>& parts) {
    engine::Object* object =
        parent != nullptr ? world.CreateObject(id, parent) : world.CreateTemplate(id);
    auto* item = object->AddComponent<Item>();
    item->rarity = std::move(rarity);
    for (const auto& part : parts)
        AddPart(*object, part);
    return item;
}

inline Room* AddRoom(engine::Object& house, const std::string& id,
                     std::shared_ptr<ItemGroupDefinition> group) {
    engine::Object* object = house.world().CreateObject(id, &house);
    auto* room = object->AddComponent<Room>();
    room->group = std::move(group);
    return room;
}

inline std::shared_ptr<ItemRarity> Rarity(const std::string& title) {
    auto rarity = std::make_shared<ItemRarity>();
    rarity->title = title;
    return rarity;
}

inline std::shared_ptr<ItemGroupDefinition> Group(const std::string& title) {
    auto group = std::make_shared<ItemGroupDefinition>();
    group->title = title;
    return group;
}

// A box template; with an archetype id, an archetype below it holding
// candidate parts of the given ids.
inline Box* MakeBox(engine::World& world, const std::string& id, const std::string& archetype = {},
                    const std::vector<std::string>& candidates = {}) {
    engine::Object* root = world.CreateTemplate(id);
    auto* box = root->AddComponent<Box>();
    if (!archetype.empty()) {
        engine::Object* holder = world.CreateObject("Archetype", root);
        holder->AddComponent<engine::MeshRenderer>();  // the placeholder look
        holder->AddComponent<Archetype>()->stringId = archetype;
        for (const auto& part : candidates)
            AddPart(*holder, part);
    }
    return box;
}

// A world whose save starts fresh in a temporary folder.
class SavedWorld : public ::testing::Test {
  protected:
    SavedWorld() {
        engine::DataFolder::SetCurrent(folder.Path());
        save = world.CreateObject("SaveGameManager")->AddComponent<SaveGameManager>();
    }

    testing_support::TempFolder folder;
    engine::World world;
    SaveGameManager* save = nullptr;
};

}  // namespace data_test
