#pragma once
// What the pack arrival needs: the crate chosen in the order overlay, the
// order, the level the pack drops into, the look-at pose of the crate camera,
// the queue the boxes go to and the camera system that blends back after.

#include <memory>
#include <utility>

#include "base/values/PositionAndRotationValue.h"
#include "engine/core/Ref.h"

class BoxQueue;
class CameraSystem;
class Container;
class Level;
class OrderData;

struct BoxPackEnterData {
    BoxPackEnterData(engine::Ref<Container> fabIn, std::shared_ptr<const OrderData> orderIn,
                     engine::Ref<Level> levelIn,
                     std::shared_ptr<Tavrel::Base::PositionAndRotationValue> containerCamLookAtIn,
                     engine::Ref<BoxQueue> boxQueueIn = {},
                     engine::Ref<CameraSystem> cameraSystemIn = {})
        : fab(std::move(fabIn)),
          order(std::move(orderIn)),
          level(std::move(levelIn)),
          containerCamLookAt(std::move(containerCamLookAtIn)),
          boxQueue(std::move(boxQueueIn)),
          cameraSystem(std::move(cameraSystemIn)) {}

    engine::Ref<Container> fab;
    std::shared_ptr<const OrderData> order;
    engine::Ref<Level> level;
    std::shared_ptr<Tavrel::Base::PositionAndRotationValue> containerCamLookAt;
    // The level's queue and the level mode's camera system.
    engine::Ref<BoxQueue> boxQueue;
    engine::Ref<CameraSystem> cameraSystem;
};
