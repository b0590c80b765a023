#pragma once
// The vendor sticker of a room: the group's sticker, how many items are still
// missing, and a check mark once none is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/house/Room.h"

class RoomUiVendor : public engine::Component {
  public:
    void Set(const Room::RoomUiVendorData& data);

    engine::Ref<engine::MeshRenderer> sticker;
    engine::Ref<engine::Text> itemsMissing;
    engine::Ref<engine::Image> checkmark;
};
