#pragma once
// A pet object inside a room of the house, shown when the save owns its id.

#include <memory>

#include "data/ids/GameIds.h"
#include "engine/core/Component.h"
#include "meta/house/PetData.h"

class Pet : public engine::Component {
  public:
    // The empty id when the pet has no data.
    PetId Id() const { return data != nullptr ? data->id : PetId(); }

    std::shared_ptr<const PetData> data;
};

// The dog of the first room.
class PetDoge : public Pet {};
