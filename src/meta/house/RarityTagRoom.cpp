/*
 * Colours and titles a room label from a rarity and switches it on and off together with its intro
 * particle.
 */
#include "meta/house/RarityTagRoom.h"

#include "data/items/ItemRarity.h"

void RarityTagRoom::SetAndHide(const std::shared_ptr<ItemRarity>& rarity) {
    if (rarity != nullptr) {
        if (engine::MeshRenderer* body = tagBody.Get()) {
            if (auto material = body->material())
                material->SetColor(rarity->TagBg());
        }
        if (engine::Text* title = tagTitle.Get())
            title->text = rarity->TitleCn();
    }
    // Hiding happens even for a null rarity, which leaves the earlier colour and title in place.
    Hide();
}

void RarityTagRoom::Show(bool withIntro) {
    gameObject().SetActive(true);
    if (engine::Object* particle = introParticle.Get())
        particle->SetActive(withIntro);
}

void RarityTagRoom::Hide() {
    gameObject().SetActive(false);
    if (engine::Object* particle = introParticle.Get())
        particle->SetActive(false);
}
