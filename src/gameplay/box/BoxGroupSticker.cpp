/*
 * Changes the state and the object's visibility together, so a hidden sticker is also Folded and
 * one shown again is back to Standard.
 */
#include "gameplay/box/BoxGroupSticker.h"

#include "data/items/ItemGroupDefinition.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

void BoxGroupSticker::SetMaterials(ItemGroupDefinition& group) {
    const std::shared_ptr<engine::Material>& sticker = group.GetStickerMaterial();
    if (sticker != nullptr) {
        // Inactive children are searched too, since an earlier group may have switched this object
        // off.
        if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>(true))
            renderer->SetSharedMaterial(sticker);
        state = State::Standard;
        gameObject().SetActive(true);
    } else {
        state = State::Folded;
        gameObject().SetActive(false);
    }
}
