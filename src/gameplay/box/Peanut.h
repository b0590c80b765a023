#pragma once
// A packing peanut: frozen (kinematic) until its group lets go. One that
// would sit inside the item or a side is removed before the first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

class Peanut : public engine::Component {
  public:
    Peanut() = default;
    Peanut(const Peanut&) = default;

    // Becomes physical and wakes up.
    void Activate();

    engine::Ref<engine::CapsuleCollider> collider;
    engine::Ref<engine::Rigidbody> body;

  protected:
    void Awake() override;
    void Start() override;
};
