#include "meta/house/RoomUi.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "meta/house/Room.h"

void RoomUi::UpdateUi(Room& shown) {
    room = engine::Ref<Room>(&shown);
    if (engine::Object* hat = infoHat.Get())
        hat->SetActive(shown.State() == Room::RoomState::Open);
}

void RoomUi::Hide() {
    if (engine::Object* hat = infoHat.Get())
        hat->SetActive(false);
}

void RoomUi::Enter(Room& shown) {
    UpdateUi(shown);
    transform().SetLocalScale(engine::kVector3Zero);
    engine::TweenScale(transform(), 1.0f, kEnterSeconds).SetEase(engine::Ease::OutElastic);
}

bool RoomUi::IsContentShown() const {
    const engine::Object* hat = infoHat.Get();
    return hat != nullptr && hat->activeInHierarchy();
}
