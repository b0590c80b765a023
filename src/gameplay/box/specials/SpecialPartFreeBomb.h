#pragma once
// The content of a timed challenge box: the bomb sits in the middle of the
// play field, its fuse burning, while the challenge play screen is up.

#include "engine/core/Ref.h"
#include "gameplay/box/specials/Bomb.h"
#include "gameplay/box/specials/SpecialPartFree.h"

class SpecialPartFreeBomb : public SpecialPartFree {
  public:
    SpecialPartFreeBomb() = default;
    SpecialPartFreeBomb(const SpecialPartFreeBomb&) = default;

    // Authored.
    engine::Ref<Bomb> bomb;

  protected:
    engine::Routine ExecuteCo() override;
};
