#pragma once
// An order title dressed in its rarity's colours: the text in the rarity's
// font and progress text colour on backgrounds of its progress colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class OrderData;

class OrderButtonTitle : public engine::Component {
  public:
    OrderButtonTitle() = default;
    OrderButtonTitle(const OrderButtonTitle&) = default;

    // The title always; the look only for an order with a rarity. The font
    // is named in the text as a rich-text tag.
    void Set(const OrderData& data);

    // Authored.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    std::vector<engine::Ref<engine::Image>> titleBackgrounds;
};
