/*
 * Fills the sticker, the count and the check mark from one data record, skipping widgets that are
 * not set.
 */
#include "meta/screens/RoomUiVendor.h"

#include <string>

#include "engine/core/Object.h"

void RoomUiVendor::Set(const Room::RoomUiVendorData& data) {
    if (engine::MeshRenderer* renderer = sticker.Get(); renderer != nullptr && data.vendor)
        renderer->SetSharedMaterial(data.vendor->GetStickerMaterial());
    if (engine::Text* text = itemsMissing.Get()) {
        text->text = std::to_string(data.missingItemCount);
        // With 3 missing the number shows and the mark hides; with 0 they swap.
        text->gameObject().SetActive(data.missingItemCount > 0);
    }
    if (engine::Image* mark = checkmark.Get())
        mark->gameObject().SetActive(data.missingItemCount <= 0);
}
