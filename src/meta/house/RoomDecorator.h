#pragma once
// One element of a room's look that changes with the room's upgrade level.
// The room sets every decorator below it to its level; each kind holds five
// authored values, one per level 0 to 4, and a state past 4 wraps round.
//
//   RoomDecoratorObject         its own object shown or hidden
//   RoomDecoratorMaterial       one material on every listed renderer
//   RoomDecoratorDualMaterials  a pair of materials on every listed renderer

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class RoomDecorator : public engine::Component {
  public:
    static constexpr int kLooks = 5;

    virtual void SetState(int state) = 0;

  protected:
    // The state taken modulo the five looks (never negative).
    static int Look(int state) { return ((state % kLooks) + kLooks) % kLooks; }
};

class RoomDecoratorObject : public RoomDecorator {
  public:
    void SetState(int state) override;

    bool active0 = true;
    bool active1 = true;
    bool active2 = true;
    bool active3 = true;
    bool active4 = true;
};

class RoomDecoratorMaterial : public RoomDecorator {
  public:
    // Nothing without renderers.
    void SetState(int state) override;

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    std::shared_ptr<engine::Material> m0, m1, m2, m3, m4;
};

// Two materials that a two-slot renderer takes together.
struct DoubleMaterial {
    std::shared_ptr<engine::Material> material0;
    std::shared_ptr<engine::Material> material1;
};

class RoomDecoratorDualMaterials : public RoomDecorator {
  public:
    // Nothing without renderers.
    void SetState(int state) override;

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    DoubleMaterial m0, m1, m2, m3, m4;
};
