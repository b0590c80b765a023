/*
 * Fills a room's badge from the room and the save, and reports whether the room is complete.
 * UpdateUi stores the room, then shows or hides the content by the room's state; Enter runs the
 * same refresh and adds a scale-in. UpdateProgress works from the stored room, so one must be set
 * before it can draw the bar or return true.
 */
#include "meta/house/RoomUi.h"

#include <algorithm>

#include "data/save/SaveGameManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/tween/TransformTweens.h"
#include "meta/house/HouseRoomUpgrade.h"
#include "meta/house/Room.h"
#include "meta/screens/HouseOverlay.h"

void RoomUi::Awake() {
    backgrounds.clear();
    if (engine::Image* hat = backgroundHat.Get()) {
        for (engine::Image* image : hat->gameObject().GetComponentsInChildren<engine::Image>()) {
            // An image without a shadow is still kept; UpdateInfo tests the two halves of each
            // pair separately.
            backgrounds.emplace_back(image, image->GetComponent<engine::Shadow>());
        }
    }
}

engine::RectTransform* RoomUi::RectTransform() {
    if (!rectTransform)
        rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return rectTransform.Get();
}

int RoomUi::UpgradeCount() const {
    const HouseOverlay* overlay = GetComponentInParent<HouseOverlay>(true);
    const HouseRoomUpgrade* widget = overlay != nullptr ? overlay->roomUpgrade.Get() : nullptr;
    return widget != nullptr ? widget->UpgradeCount() : kDefaultUpgradeCount;
}

std::string RoomUi::PercentText(int open, int count) {
    // A room without items has nothing to share out.
    if (count <= 0)
        return "0%";
    const float share = static_cast<float>(open) / static_cast<float>(count) * 100.0f;
    // 1 of 8 gives 12.5, which rounds to the even 12; 3 of 8 gives 37.5 and becomes 38.
    return std::to_string(static_cast<int>(engine::Round(share))) + "%";
}

void RoomUi::UpdateUi(Room& shown) {
    room = engine::Ref<Room>(&shown);
    if (shown.State() == Room::RoomState::Open)
        UpdateInfo(shown);
    else
        UpdateLocked(shown);
}

void RoomUi::UpdateInfo(Room& shown) {
    if (engine::Object* hat = infoHat.Get())
        hat->SetActive(true);
    if (engine::MeshRenderer* renderer = sticker.Get(); renderer != nullptr && shown.Group())
        renderer->SetSharedMaterial(shown.Group()->GetStickerMaterial());
    if (engine::Text* text = percent.Get()) {
        text->color = shown.UITextColor();
        text->text = PercentText(shown.OpenItemCount(), shown.ItemCount());
    }
    for (const auto& [image, shadow] : backgrounds) {
        if (engine::Image* back = image.Get())
            back->color = shown.UiBackgroundColor();
        if (engine::Shadow* effect = shadow.Get())
            effect->effectColor = shown.UiBackgroundShadowColor();
    }
    // This reads the stored room rather than `shown`, so both must be the same room, as UpdateUi
    // arranges.
    UpdateProgress(false, 0);
}

void RoomUi::UpdateLocked(Room& /*shown*/) {
    Hide();
}

void RoomUi::Hide() {
    if (engine::Object* hat = infoHat.Get())
        hat->SetActive(false);
}

void RoomUi::Enter(Room& shown) {
    UpdateUi(shown);
    // The scale must be zero before the tween starts, since the tween grows from the current scale
    // to 1.
    transform().SetLocalScale(engine::kVector3Zero);
    engine::TweenScale(transform(), 1.0f, kEnterSeconds).SetEase(engine::Ease::OutElastic);
}

bool RoomUi::UpdateProgress(bool newProgress, int countAdjustment) {
    Room* shown = room.Get();
    if (shown == nullptr)
        return false;
    const int n = shown->ItemCount();
    const int open = shown->OpenItemCount();
    const SaveGameManager* save = SaveGameManager::Instance();
    const int level = save != nullptr ? save->GetRoomUpgrade(shown->Id()) : 0;
    // With 6 items, 4 of them shown, and 2 upgrades bought, this is 6; an adjustment of -1 makes
    // it 5. The clamp keeps the item part between 0 and n, so -1 on a room with nothing shown
    // stays at 0.
    const int current = level + std::clamp(open + countAdjustment, 0, n);
    const int total = n + UpgradeCount();
    if (RoomProgress* bar = progress.Get()) {
        bar->SetProgress(current, total, newProgress, shown->UiBackgroundColor(),
                         shown->UiBackgroundShadowColor());
    }
    // The answer does not depend on the bar: a badge without one still reports completion.
    return current == total;
}

bool RoomUi::UpdateProgressOneLess(Room& shown) {
    room = engine::Ref<Room>(&shown);
    return UpdateProgress(false, -1);
}

Room* RoomUi::ShownRoom() const {
    return room.Get();
}

bool RoomUi::IsContentShown() const {
    const engine::Object* hat = infoHat.Get();
    // Asks the whole hierarchy, so content under a switched-off parent counts as hidden.
    return hat != nullptr && hat->activeInHierarchy();
}
