#pragma once
// The named layers the scenes, templates and queries of the game use. Each
// entry is a layer INDEX (0..31), not a bit: Mask() gives the bit, plain
// conversion the index. Indices 3, 8, 9, 13, 14, 18, 19, 23, 24, 28 and 31
// have no name.

#include "base/util/LayerMaskExtensions.h"
#include "engine/physics/LayerMask.h"

namespace Tavrel::Base {

struct Layer {
    constexpr operator int() const { return index; }
    // As a layer-mask field holding the index.
    constexpr operator engine::LayerMask() const { return engine::LayerMask(index); }
    constexpr int Mask() const { return LayerMaskExtensions::Mask(engine::LayerMask(index)); }

    int index = 0;
};

struct Layers {
    static constexpr Layer Default{0};
    static constexpr Layer TransparentFX{1};
    static constexpr Layer Ignore_Raycast{2};
    static constexpr Layer Water{4};
    static constexpr Layer UI{5};
    static constexpr Layer NoCollision{6};
    static constexpr Layer KillShine{7};
    static constexpr Layer BoxSide{10};
    static constexpr Layer BoxPartTouch{11};
    static constexpr Layer BoxSideOff{12};
    static constexpr Layer Peanut{15};
    static constexpr Layer Item{16};
    static constexpr Layer Collectable{17};
    static constexpr Layer Styrofoam{20};
    static constexpr Layer Container{21};
    static constexpr Layer Rope{22};
    static constexpr Layer ItemBuildSlot{25};
    static constexpr Layer NineSlot{26};
    static constexpr Layer PetContainer{27};
    static constexpr Layer UIGemCounter{29};
    static constexpr Layer UICoinCounter{30};
};

}  // namespace Tavrel::Base
