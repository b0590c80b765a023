/*
 * Dresses a label from a rarity by switching on one of two tags; only the standard tag is
 * coloured, while the title is written for both.
 */
#include "meta/house/RarityTag.h"

#include "data/db/ItemDB.h"
#include "data/items/ItemRarity.h"
#include "engine/core/Object.h"

void RarityTag::Set(const std::shared_ptr<ItemRarity>& rarity) {
    if (rarity == nullptr)
        return;
    // The pet rarity is recognised by being the database's own object, so without a database every
    // rarity gets the standard tag.
    const bool pet = itemDB != nullptr && rarity == itemDB->Pet();
    if (engine::MeshRenderer* petTag = tagPet.Get())
        petTag->gameObject().SetActive(pet);
    if (engine::MeshRenderer* stdTag = tagStd.Get()) {
        stdTag->gameObject().SetActive(!pet);
        if (auto material = stdTag->material())
            material->SetColor(rarity->TagBg());
    }
    if (engine::Text* title = tagTitle.Get())
        title->text = rarity->TitleCn();
}

bool RarityTag::ShowsPetTag() const {
    const engine::MeshRenderer* petTag = tagPet.Get();
    return petTag != nullptr && petTag->gameObject().activeSelf();
}
