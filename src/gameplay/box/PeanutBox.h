#pragma once
// A group of packing peanuts around the item. It holds them frozen until one
// of the flaps next to the group starts to fold; then they all tumble out.
// The flaps next to it are the innermost layer of flaps within 0.4 units of
// its volume on each of its six sides, found one frame after it starts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"

class BoxPart;
class BoxSide;

class PeanutBox : public engine::Component {
  public:
    static constexpr float kReach = 0.4f;

    PeanutBox() = default;
    PeanutBox(const PeanutBox&) = default;

    // Releases every peanut, once.
    void Activate();
    // Bound to the fold-started event.
    void OnBoxPartFolded(engine::Ref<BoxPart> boxPart);

    engine::Ref<engine::BoxCollider> collider;  // authored: the group's volume
    bool activated = false;
    std::vector<engine::Ref<BoxSide>> adjacentSides;

  protected:
    void Start() override;

  private:
    engine::Routine FindAdjacentSidesCo();
};
