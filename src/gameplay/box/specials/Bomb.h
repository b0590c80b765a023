#pragma once
// The bomb of a timed challenge box: its fuse burns at the animator's speed.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Bomb : public engine::Component {
  public:
    Bomb() = default;
    Bomb(const Bomb&) = default;

    // The animator's float "Speed".
    void SetAnimationSpeed(float speed) {
        if (engine::Animator* a = animator.Get())
            a->SetFloat("Speed", speed);
    }

    // Authored.
    engine::Ref<engine::Animator> animator;
};
