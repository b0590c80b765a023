/*
 * Paints a tag's body and title from a rarity, leaving both untouched when none is given.
 */
#include "meta/screens/OrderButtonRarityTag.h"

#include <memory>

#include "data/items/ItemRarity.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

void OrderButtonRarityTag::Set(const ItemRarity* rarity) {
    if (rarity == nullptr) {
        engine::Log::Warning("The rarity tag '" + name() + "' has no rarity to show");
        return;
    }
    if (engine::Renderer* body = tagBody.Get()) {
        // A body without a material keeps its look, and the title is still set.
        if (const std::shared_ptr<engine::Material> material = body->material())
            material->SetColor(rarity->TagBg());
    }
    if (engine::Text* title = tagTitle.Get())
        title->text = rarity->Title();
}
