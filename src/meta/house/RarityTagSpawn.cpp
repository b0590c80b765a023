#include "meta/house/RarityTagSpawn.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void RarityTagSpawn::Show(std::shared_ptr<ItemRarity> rarity, bool /*withTween*/,
                          float localScale) {
    if (isOn_)
        return;
    if (rarity != nullptr) {
        if (shownRarity == nullptr)
            shownRarity = std::move(rarity);
        gameObject().SetActive(true);
        const engine::Transform* parent = transform().parent();
        const float parentScale = parent != nullptr ? parent->localScale().x : 1.0f;
        const float scale = localScale / parentScale;
        transform().SetLocalScale({scale, scale, scale});
    }
    isOn_ = true;
}

void RarityTagSpawn::Hide(bool /*withTween*/) {
    if (!isOn_)
        return;
    gameObject().SetActive(false);
    isOn_ = false;
}
