#pragma once
// An item of furniture, on the root of an item template. Its object's name is
// its id; its parts are the ItemPart objects below it, built one by one by the
// player and placed in the item's room.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/items/ItemGroupDefinition.h"
#include "data/items/ItemPart.h"
#include "data/items/ItemRarity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class Item : public engine::Component {
  public:
    enum class ValueModifier { Normal = 0, Expensive = 1 };

    const ItemId& Id() const { return id; }
    const std::shared_ptr<ItemGroupDefinition>& RoomGroup() const { return roomGroup; }
    const std::shared_ptr<ItemRarity>& Rarity() const { return rarity; }
    ValueModifier ValueMod() const { return valueMod; }

    // The parts in hierarchy order; found again first when the list is empty or
    // one of its parts is gone.
    const std::vector<engine::Ref<ItemPart>>& Parts();
    int Count() { return static_cast<int>(Parts().size()); }

    // Template set-up: parts, id, then the room group (none outside the house).
    void InitAsFab(std::shared_ptr<ItemGroupDefinition> roomGroupDefinition);
    void InitWithId();
    // The ItemPart components of the item's active objects, in hierarchy order.
    void FindParts();

    std::vector<std::string> GetPartIds();
    // Position in Parts of the first part with that id; -1 when none.
    int GetPartIndex(const std::string& partId);
    void HideAllParts();
    void ShowAllParts();
    void ShowPart(const std::string& partId);
    // Hides every part, then shows those at the positions given; positions
    // outside the parts are skipped.
    void ActivePartsFromIndices(std::span<const int> indices);
    // Whether the first part with that id is active; false when there is none.
    bool PartIsActive(const std::string& partId);
    // World pose (position, rotation, overall scale) of the first part with that
    // id; the zero matrix when none.
    engine::Matrix4x4 GetPartPlacement(const std::string& partId);
    // The same from the part's local position, rotation and scale.
    engine::Matrix4x4 GetLocalPartPlacement(const std::string& partId);
    // The first part's rarity tag, kept at its size whatever the item's x scale.
    void ShowRarityTag();
    void HideRaritytag();

    ItemId id;
    std::vector<engine::Ref<ItemPart>> parts;
    std::shared_ptr<ItemGroupDefinition> roomGroup;
    std::shared_ptr<ItemRarity> rarity;
    ValueModifier valueMod = ValueModifier::Normal;

  private:
    ItemPart* FirstPart(const std::string& partId);
};
