#pragma once
// The wrench content: the box's coins are counted while the wrench shows
// itself big; after the claim it flies into the auto-build button, which
// counts one more wrench.

#include "engine/core/Ref.h"
#include "gameplay/box/specials/SpecialPartFree.h"
#include "gameplay/build/Wrench.h"

class SpecialPartFreeWrench : public SpecialPartFree {
  public:
    SpecialPartFreeWrench() = default;
    SpecialPartFreeWrench(const SpecialPartFreeWrench&) = default;

    // Authored: the wrench object inside the content.
    engine::Ref<Wrench> wrench;

  protected:
    engine::Routine ExecuteCo() override;
};
