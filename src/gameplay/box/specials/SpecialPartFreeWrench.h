#pragma once
// The wrench content. This form finishes at once; the wrench's flight to the
// auto-build button comes with the special contents.

#include "gameplay/box/specials/SpecialPartFree.h"

class SpecialPartFreeWrench : public SpecialPartFree {
  public:
    SpecialPartFreeWrench() = default;
    SpecialPartFreeWrench(const SpecialPartFreeWrench&) = default;

  protected:
    engine::Routine ExecuteCo() override {
        done = true;
        co_return;
    }
};
