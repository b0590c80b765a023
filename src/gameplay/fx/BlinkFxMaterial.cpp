/*
 * Records each renderer's whole material list, puts the blink material in its place, and restores
 * the recorded list afterwards.
 */
#include "gameplay/fx/BlinkFxMaterial.h"

#include "gameplay/fx/BlinkTargets.h"

void BlinkFxMaterial::Init() {
    blink::Capture(target.Get(), stdMaterials_,
                   [](const engine::Renderer& r) { return r.sharedMaterials(); });
}

void BlinkFxMaterial::SetAsBlink() {
    blink::ForEachAlive(stdMaterials_, [this](engine::Renderer& r, const auto& normal) {
        // The new list is as long as the recorded one: a renderer with 3 materials gets the blink
        // material 3 times.
        r.SetSharedMaterials(
            std::vector<std::shared_ptr<engine::Material>>(normal.size(), material));
    });
}

void BlinkFxMaterial::SetAsStandard() {
    blink::ForEachAlive(stdMaterials_, [](engine::Renderer& r, const auto& normal) {
        r.SetSharedMaterials(normal);
    });
}
