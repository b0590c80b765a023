/*
 * Records one colour per renderer, writes the shared blink colour over it, and later writes the
 * recorded colours back. Reading and writing both go through the single material that the
 * renderer's material() returns.
 */
#include "gameplay/fx/BlinkFxColor.h"

#include "gameplay/fx/BlinkTargets.h"

namespace {

engine::Color ColorOf(engine::Renderer& renderer) {
    const std::shared_ptr<engine::Material> material = renderer.material();
    // White only fills the entry of a renderer without a material; SetColorOf skips such
    // renderers.
    return material != nullptr ? material->color() : engine::Color::kWhite;
}

void SetColorOf(engine::Renderer& renderer, const engine::Color& color) {
    if (const std::shared_ptr<engine::Material> material = renderer.material())
        material->SetColor(color);
}

}  // namespace

void BlinkFxColor::Init() {
    blink::Capture(target.Get(), stdColors_, ColorOf);
}

void BlinkFxColor::SetAsBlink() {
    blink::ForEachAlive(
        stdColors_, [this](engine::Renderer& r, const engine::Color&) { SetColorOf(r, color); });
}

void BlinkFxColor::SetAsStandard() {
    blink::ForEachAlive(stdColors_, SetColorOf);
}
