#pragma once
// The wall-decoration shop of a room: three options, each unlocked with coins
// or a rewarded video and then put to use; the room's entry in the save keeps
// which options are open and which one is in use.

#include <memory>
#include <vector>

#include "data/items/ItemGroupDefinition.h"
#include "data/save/RoomDecorationSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/screens/TavrelButton.h"

class EconomyManager;
class Room;
class RoomDecorationShopOption;

class RoomDecorationShopOption : public engine::Component {
  public:
    static constexpr const char* RV_ID = "RoomWalls";

    RoomDecorationShopOption() = default;
    RoomDecorationShopOption(const RoomDecorationShopOption&) = default;

    void Init(int index) { optionIndex = index; }
    int Index() const { return optionIndex; }
    void SetRoom(const std::shared_ptr<ItemGroupDefinition>& group,
                 const RoomDecorationSaveData& data);
    void Set(const RoomDecorationSaveData& data);
    void OnUseClicked();
    // Pays the wall-paper price; too few coins buy nothing.
    void OnCoinsUnlockClicked();
    void OnRvUnlockClicked();
    void RvSuccess();
    void RvFail();

    engine::Ref<TavrelButton> useButton;
    engine::Ref<TavrelButton> coinsUnlockButton;
    engine::Ref<engine::Text> coinsPriceText;
    engine::Ref<TavrelButton> rvUnlockButton;
    engine::Ref<engine::MeshRenderer> sample;
    engine::Ref<engine::Image> selected;
    engine::Ref<engine::Image> locked;
    std::shared_ptr<const EconomyManager> economyManager;
    engine::Event<RoomDecorationShopOption*> onUse;
    engine::Event<RoomDecorationShopOption*> onBought;
    int optionIndex = 0;
    engine::Ref<TavrelButton> currentBuyButton;

  protected:
    void Awake() override;

  private:
    int Price() const;
};

class RoomDecorationShop : public engine::Component {
  public:
    void SetRoom(Room& room);
    void OnRoomDecorationUse(RoomDecorationShopOption* option);
    void OnRoomDecorationBought(RoomDecorationShopOption* option);

    engine::Ref<RoomDecorationShopOption> option0;
    engine::Ref<RoomDecorationShopOption> option1;
    engine::Ref<RoomDecorationShopOption> option2;
    std::vector<engine::Ref<RoomDecorationShopOption>> allOptions;
    engine::Ref<Room> currentRoom;

  protected:
    void Awake() override;

  private:
    void SetAll(const RoomDecorationSaveData& data);
};
