#pragma once
// The pack that brings ordered boxes: a crate in its container slot and the
// places of the boxes. This form holds the template's authored fields; the
// entry routine comes with the box supply.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/startup/AudioSfx.h"
#include "gameplay/supply/BoxPackSlot.h"

class BoxPack : public engine::Component {
  public:
    engine::Ref<engine::Transform> containerSlot;
    std::vector<engine::Ref<BoxPackSlot>> boxSlots;
    std::shared_ptr<AudioSfx> boxDropOffSfx;
};
