#pragma once
// The room-upgrade widget of the house screen: it acts on the room the house
// last settled on, shows the gem price of the next upgrade and one dot per
// upgrade bought, and buys the next upgrade with gems. A room takes as many
// upgrades as there are prices.

#include <memory>
#include <vector>

#include "data/ids/GameIds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/house/RoomEvent.h"
#include "meta/screens/TavrelButton.h"

// One dot of the widget: reached or not.
class HouseRoomUpgradeSlot : public engine::Component {
  public:
    void SetOnOrOff(bool on, const engine::Color& onColor, const engine::Color& offColor);
    bool IsOn() const { return on_; }

    engine::Ref<engine::Image> dot;

  protected:
    void Awake() override;

  private:
    bool on_ = false;
};

class HouseRoomUpgrade : public engine::Component {
  public:
    static constexpr const char* kNotEnoughGemsTip = "钻石不足";

    // The dots and the price for that room's saved level.
    void SetRoom(const RoomId& roomId);
    // The saved level has reached the number of prices.
    bool IsUpFull(const RoomId& roomId) const;
    // Price of the next upgrade; the button only while upgrades are left.
    void SetInfo(int currentLevel);
    // Spends the price and raises the room-upgraded event; a tip when the
    // gems do not reach, nothing once the room is fully upgraded.
    void OnUpgradeClicked();
    // The upgrades a room can take.
    int UpgradeCount() const { return static_cast<int>(prices.size()); }
    const RoomId& CurrentRoom() const { return currentRoom; }

    std::vector<int> prices{1, 2, 3, 4};  // gems, by current level
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> done;
    engine::Color slotReached = engine::Color::kWhite;
    engine::Color slotNotReached = engine::Color::kGray;
    std::shared_ptr<RoomEvent> roomUpgraded;
    engine::Ref<TavrelButton> button;
    std::vector<engine::Ref<HouseRoomUpgradeSlot>> slots;
    RoomId currentRoom;

  protected:
    void Awake() override;

  private:
    // The price at that level; 0 without prices.
    int PriceAt(int level) const;
};
