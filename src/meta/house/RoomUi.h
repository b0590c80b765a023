#pragma once
// The badge floating over one room: the room group's sticker, the share of
// its items collected as a percentage, and the progress bar whose steps are
// the items shown and the upgrades bought. Hidden while the room is locked.
// Every refresh recomputes from the save and the room's shown items.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "meta/house/RoomProgress.h"

class Room;

class RoomUi : public engine::Component {
  public:
    static constexpr float kEnterSeconds = 0.4f;
    // The upgrades a room takes when the badge finds no upgrade widget.
    static constexpr int kDefaultUpgradeCount = 4;

    // Remembers the room; its content while open, hidden while locked.
    void UpdateUi(Room& room);
    void UpdateInfo(Room& room);
    void UpdateLocked(Room& room);
    void Hide();
    // UpdateUi, then the badge scales in from nothing.
    void Enter(Room& room);
    // Redraws the bar with the shown items counted `countAdjustment` off;
    // true when the room is complete (every item shown, every upgrade bought).
    bool UpdateProgress(bool newProgress, int countAdjustment);
    bool UpdateProgressOneLess(Room& room);
    bool IsContentShown() const;
    Room* ShownRoom() const;
    engine::RectTransform* RectTransform();

    // "{0}%" of the items shown, rounded half to even; "0%" for a room without items.
    static std::string PercentText(int open, int count);

    engine::Ref<engine::Object> infoHat;
    engine::Ref<engine::MeshRenderer> sticker;
    engine::Ref<RoomProgress> progress;
    engine::Ref<engine::Text> percent;
    engine::Ref<engine::Image> backgroundHat;
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<std::pair<engine::Ref<engine::Image>, engine::Ref<engine::Shadow>>> backgrounds;
    engine::Ref<Room> room;

  protected:
    void Awake() override;

  private:
    int UpgradeCount() const;
};
