#pragma once
// The preview materials of a room's three decoration options.

#include <memory>

#include "engine/render/Material.h"

struct DecorationSamples {
    // m1 for 1, m2 for 2, m0 for any other index.
    const std::shared_ptr<engine::Material>& GetSample(int index) const {
        if (index == 1)
            return m1;
        if (index == 2)
            return m2;
        return m0;
    }

    std::shared_ptr<engine::Material> m0;
    std::shared_ptr<engine::Material> m1;
    std::shared_ptr<engine::Material> m2;
};
