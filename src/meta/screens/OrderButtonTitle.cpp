/*
 * Writes an order's title and, when the order has a rarity, applies that rarity's font and colours
 * to the text, backgrounds and shadows.
 */
#include "meta/screens/OrderButtonTitle.h"

#include "data/items/ItemRarity.h"
#include "engine/core/Object.h"
#include "engine/ui/Shadow.h"
#include "meta/orders/OrderData.h"

void OrderButtonTitle::Set(const OrderData& data) {
    const ItemRarity* rarity = data.rarity.get();
    if (engine::Text* text = titleText.Get()) {
        const bool font = rarity != nullptr && !rarity->ItemCompleteFont().empty();
        // A font named F turns the title Box into <font="F">Box</font>; an empty font name leaves
        // the title plain.
        text->text = font ? "<font=\"" + rarity->ItemCompleteFont() + "\">" + data.title + "</font>"
                          : data.title;
        if (rarity != nullptr)
            text->color = rarity->BuildSlotProgressText();
    }
    if (rarity == nullptr)
        return;
    for (const engine::Ref<engine::Image>& background : titleBackgrounds) {
        engine::Image* image = background.Get();
        if (image == nullptr)
            continue;
        image->color = rarity->BuildSlotProgressBg();
        // The shadow is optional and takes the text's colour, not the background's.
        if (auto* shadow = image->GetComponent<engine::Shadow>())
            shadow->effectColor = rarity->BuildSlotProgressText();
    }
}
