#pragma once
// A layer-mask value as components hold it: bit i stands for object layer i.
// The same type also carries a single layer index where a table of layers
// stores one (the conversion to a bit is the holder's business).

namespace engine {

struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // Whether the mask lets objects on `layer` (0..31) through.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    int value = 0;
};

// Masks the queries use when the caller gives none.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);  // -5

}  // namespace engine
