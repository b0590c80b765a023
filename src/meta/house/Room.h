#pragma once
// One room of the house: the items of one item group, its pets, the chain
// that locks it and the labels over the items still missing. A locked room
// is drawn in grey behind its chain; an open room shows the items the player
// owns. The house numbers its rooms and gives each its unlock level.

#include <memory>
#include <utility>
#include <vector>

#include "data/ids/GameIds.h"
#include "data/items/Item.h"
#include "data/items/ItemGroupDefinition.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/routine/Routine.h"
#include "gameplay/startup/AudioSfx.h"
#include "meta/house/Pet.h"
#include "meta/house/RarityTagRoom.h"
#include "meta/house/RoomChain.h"
#include "meta/house/RoomElementOnDemand.h"

class House;

class Room : public engine::Component {
  public:
    enum class RoomState { Locked = 0, Open = 1 };

    // What the vendor sticker of a room shows.
    struct RoomUiVendorData {
        RoomUiVendorData(std::shared_ptr<ItemGroupDefinition> vendorIn, int missingItemCountIn)
            : vendor(std::move(vendorIn)), missingItemCount(missingItemCountIn) {}
        std::shared_ptr<ItemGroupDefinition> vendor;
        int missingItemCount = 0;
    };

    // The authored shaders of one renderer, slot by slot.
    struct ShaderRecord {
        engine::Ref<engine::MeshRenderer> renderer;
        std::vector<std::shared_ptr<engine::Shader>> shaders;
    };

    // Pauses of the unlock sequence, in seconds.
    static constexpr float kUnlockChainSeconds = 0.9f;
    static constexpr float kChainBrokenSeconds = 0.4f;
    static constexpr float kOpenLookSeconds = 0.3f;
    static constexpr float kBadgeSeconds = 0.3f;
    static constexpr float kTagStepSeconds = 0.08f;
    static constexpr float kTagsDoneSeconds = 0.3f;
    static constexpr float kRevealSeconds = 0.1f;
    static constexpr float kTagHeight = 0.25f;

    // Id from the object's name, the item threshold and the unlock level.
    void InitWithId(int itemsToOpen, int unlocksOnLevel);

    const RoomId& Id() const { return id; }
    const std::shared_ptr<ItemGroupDefinition>& Group() const { return group; }
    const engine::Color& UITextColor() const { return uiTextColor; }
    const engine::Color& UiBackgroundColor() const { return uiBackgroundColor; }
    const engine::Color& UiBackgroundShadowColor() const { return uiBackgroundShadowColor; }
    // The world point the room's badge floats over; the room's own position
    // when no anchor is authored.
    engine::Vector3 UICenter() const;
    int ItemsToOpenOverride() const { return itemsToOpenOverride; }
    int TotalItemsToOpen() const { return totalItemsToOpen; }
    int UnlocksOnLevel() const { return unlocksOnLevel; }
    RoomState State() const { return state; }
    // Every item below the room, inactive ones included, found on first use.
    const std::vector<engine::Ref<Item>>& Items();
    // Every pet below the room, inactive ones included, found with the items.
    const std::vector<engine::Ref<Pet>>& Pets();
    int ItemCount() { return static_cast<int>(Items().size()); }
    // Items whose objects are active.
    int OpenItemCount();

    // --- looks
    void SetOpen(bool open);
    // Open look: no chain, the upgrade level of the save, the authored shaders.
    void SetOpen();
    // Locked look: chain with its level, upgrade level 0, no items, all in grey.
    // The authored shaders are captured the first time only.
    void SetLocked();
    // Locked: every label hidden. Open: the owned items shown, the others
    // hidden behind their labels; the pets the save owns shown.
    void UpdateRoom(const std::vector<ItemId>& owned);
    // A shown item hides its label; a hidden one shows it without intro.
    void ShowItem(Item& item, bool show);
    // Open look, then every item of the room shown.
    void ShowAllItems();
    // Open look with every item and every label hidden (the new-room preview).
    void HideAllItemsAndTags();
    void SetRoomElementsOnDemand(bool active);

    // --- items and pets
    // The item drops into place with a sound, a burst and a shake; nothing
    // when the room does not hold it.
    void RevealItem(const ItemId& itemId);
    // The first pet with that id appears with a burst.
    void RevealPet(const PetId& petId);
    bool HasItem(const ItemId& itemId);
    // The first item with that id, or null.
    Item* GetItem(const ItemId& itemId);
    bool HasPet(const PetId& petId);
    // The label over the item, or null.
    RarityTagRoom* GetRarityTag(const Item& item) const;

    // --- opening and upgrades
    // The unlock sequence: the chain breaks, the room takes its colours and
    // a label pops up over every item.
    engine::Routine OpenCo();
    void Open();
    void SetRoomUpgradeLevel(int level);
    void UpdateRoomUpgradeFromSave();
    // Replays the upgrade burst and the room's authored bounce.
    void OnUpgrade();

    // --- scrolling
    // A locked room rattles its chain when the house starts settling.
    void ScrollSnapStarted();
    void ScrollSnapped() {}

    RoomId id;
    std::shared_ptr<ItemGroupDefinition> group;
    engine::Ref<RoomChain> chain;
    engine::Ref<engine::Object> fxChainOpen;
    engine::Ref<engine::ParticleSystem> fxUpgrade;
    engine::Color uiTextColor = engine::Color::kWhite;
    engine::Color uiBackgroundColor = engine::Color::kGray;
    engine::Color uiBackgroundShadowColor = engine::Color::kBlack;
    engine::Ref<engine::Transform> uiCenter;
    std::vector<engine::Ref<Item>> items;
    int itemsToOpenOverride = 0;
    std::shared_ptr<AudioSfx> roomCompleteSfx;
    engine::Ref<RarityTagRoom> rarityTag;  // the label template
    int totalItemsToOpen = 0;
    int unlocksOnLevel = 0;
    std::vector<ShaderRecord> stdShaders;
    // One label per item, in the order of items.
    std::vector<std::pair<engine::Ref<Item>, engine::Ref<RarityTagRoom>>> itemsToRarityTags;
    std::shared_ptr<AudioSfx> itemTagSpawnSfx;
    std::vector<engine::Ref<Pet>> pets;
    RoomState state = RoomState::Locked;
    std::vector<engine::Ref<RoomElementOnDemand>> roomElementsOnDemand;

  protected:
    // Labels for the items and the preview-only objects switched off.
    void Awake() override;

  private:
    void FindItemsAndPets();
    void CaptureStandardShaders();
    void SetGrayscaleShaders();
    void SetStandardShaders();
    House* OwnerHouse() const;

    bool stdShadersCaptured_ = false;
};
