#pragma once
// A camera shake preset and the collection that lists them. Kept as authored
// data; the game plays its shakes through the shake manager's impulse sources.

#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace Tavrel::Base {

struct ShakeConfig {
    std::string key;
    float fullDuration = 1.0f;
    engine::Vector3 fullStrength{1.0f, 1.0f, 1.0f};
    int vibrato = 90;
    float randomness = 90.0f;
    bool fadeOut = true;
};

// Enumerates its shakes in list order.
class CameraShakeCollection {
  public:
    auto begin() const { return shakes.begin(); }
    auto end() const { return shakes.end(); }

    std::vector<ShakeConfig> shakes;  // authored
};

}  // namespace Tavrel::Base
