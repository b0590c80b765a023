#pragma once
// The label floating over an item still missing from an open room: the
// rarity's tag colour on its body and the rarity's title the player reads.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

class ItemRarity;

class RarityTagRoom : public engine::Component {
  public:
    // Dresses the label for the rarity and hides it; null dresses nothing.
    void SetAndHide(const std::shared_ptr<ItemRarity>& rarity);
    // The pop-up particle plays only with the intro.
    void Show(bool withIntro);
    // Hides the label and its particle.
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }

    engine::Ref<engine::Object> introParticle;
    engine::Ref<engine::MeshRenderer> tagBody;
    engine::Ref<engine::Text> tagTitle;
};
