#pragma once
// A sticker that keeps its own look whatever the box is dressed in; a tape in
// every other way.

#include "gameplay/box/BoxTape.h"

class BoxSingleSticker : public BoxTape {
  public:
    BoxSingleSticker() = default;
    BoxSingleSticker(const BoxSingleSticker&) = default;

    void SetMaterials(ItemGroupDefinition& /*group*/) override {}
};
