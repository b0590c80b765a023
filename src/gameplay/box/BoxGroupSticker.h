#pragma once
// A sticker that shows its box's group: with a group that has a sticker it
// wears it and is a tape like any other; with one that has none it is hidden
// and counts as opened.

#include "gameplay/box/BoxTape.h"

class BoxGroupSticker : public BoxTape {
  public:
    BoxGroupSticker() = default;
    BoxGroupSticker(const BoxGroupSticker&) = default;

    void SetMaterials(ItemGroupDefinition& group) override;
};
